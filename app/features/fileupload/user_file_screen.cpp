/*
 * Shows the player's user files as a grid or list and swaps its controls between a wide and a
 * mobile layout. Each new listing from the upload controller is split into a root and entries,
 * which fill the view and are kept so that a later touch index can be resolved. Opening the root
 * sends a command through the link, and the page redraws when a new listing is observed. Layout
 * changes of every kind end in placeLayout(), which needs all the widgets from build().
 */
#include "features/fileupload/user_file_screen.h"

#include "core/commands/file_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/player_path.h"
#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "features/fileupload/file_glyphs.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/fileupload/user_file_popup_menu.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_dialogs.h"
#include "features/networkdrive/file_page_parts.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/file_listing.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kFloatingBottom = 100;

// The functions that make entries behave as user files: the folder command, the three-dot button
// and the touch menu. Drawing and touch handling share this one set, so both treat an entry alike.
const file_page::EntryActions kEntryActions{&cmd::userFilesIn, &UserFilePopupMenu::buildTrailingMenu,
                                            &UserFilePopupMenu::show};

// The empty view's emblem: the shared-folder icon on a round plate of the accent colour.
class Emblem final : public QWidget {
 public:
  Emblem(const QColor& accent, QWidget* parent) : QWidget(parent), m_accent(accent) {
    // The size fits the painting below: a 56 pixel icon drawn at 27 leaves 27 on the far side, 27
    // + 56 + 27 = 110.
    setFixedSize(110, 110);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::alpha(m_accent, 120), 2));
    p.setBrush(theme::tint(m_accent, 0.15));
    // The 2 pixel pen is centred on the outline, so half of it falls outside the ellipse; the
    // inset of 2 keeps the ring from being cut at the widget's edge.
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    p.drawPixmap(27, 27, icons::icon(file_glyphs::kFolderShared, m_accent, 56).pixmap(56, 56));
  }

 private:
  QColor m_accent;
};

}  // namespace

// The controller set is copied into the page, though the controllers it points to are not owned.
// build() comes first because bind() and the layout code use its widgets without null checks.
UserFileScreen::UserFileScreen(const FilePageControllers& controllers, FileUploadController* upload,
                               QWidget* parent)
    : QWidget(parent), m_c(controllers), m_upload(upload), m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("userFileScreen"));
  build();
  bind();
}

// Static, so that showListing() can pass it on as a plain function pointer.
FileIcon UserFileScreen::_getFileIcon(const QString& ext) { return pictureIcon(fileIconKey(ext)); }

void UserFileScreen::goToUpload() {
  if (m_c.tablet) m_c.tablet->setSelectedMenuIndex(PageId::FileUpload);
}

void UserFileScreen::build() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QHBoxLayout* actions = nullptr;
  column->addWidget(
      file_page::appBar(QStringLiteral("User File Explorer"), m_accent, m_c.tablet, &actions, this));
  // Hands back the list and grid buttons through the two out pointers; setGrid() later marks the
  // active one.
  m_viewOptions = file_page::viewOptions(
      m_accent, false, [this](bool grid) { setGrid(grid); }, &m_listOption, &m_gridOption, this);
  actions->addWidget(m_viewOptions);
  m_remote = file_page::remoteButton(m_accent, this);
  actions->addWidget(m_remote);
  auto* upload = new ToolIconButton(
      file_glyphs::kCloudUpload, m_accent, QStringLiteral("Upload"), [this] { goToUpload(); }, this);
  upload->setObjectName(QStringLiteral("uploadButton"));
  actions->addWidget(upload);

  column->addWidget(_buildBreadcrumb());
  // Must be created before _buildEmptyView(), which uses it as the parent.
  m_area = new QStackedWidget(this);
  FileListingLook look;
  look.accent = m_accent;
  look.folderGlyph = file_glyphs::kFolderShared;
  look.listFolderIcon = 35;
  look.listFileIcon = 24;
  look.gridFolderIcon = 45;
  look.gridFileIcon = 40;
  look.gridNameSize = 11;
  look.gridSpacing = 10;
  look.gridRatio = 0.9;
  look.bottomSpace = 100;
  m_listing = new FileListing(look, m_area);
  connect(m_listing, &FileListing::touched, this, &UserFileScreen::onTouched);
  m_empty = _buildEmptyView();
  m_area->addWidget(m_listing);
  m_area->addWidget(m_empty);
  column->addWidget(m_area, 1);

  QVBoxLayout* floating = nullptr;
  // The bar is a child of the page but not part of its column, so it floats over the listing and
  // has to be positioned by hand whenever the page changes size.
  m_floating = file_page::floatingBar(this, &floating);
  // The starting glyph and label offer the list, matching m_grid, which starts as true.
  m_floatingView = new ToolIconButton(
      media_glyphs::kViewList, m_accent, QStringLiteral("List view"), [this] { setGrid(!m_grid); },
      m_floating);
  m_floatingView->setObjectName(QStringLiteral("floatingViewButton"));
  floating->addWidget(m_floatingView);
  floating->addWidget(file_page::remoteButton(m_accent, m_floating));
  floating->addWidget(file_page::playlistButton(m_accent, m_c.tablet, m_floating));
}

// Makes the row with the root button, the current path and the up button. Their texts, colours and
// visibility wait for showListing().
QWidget* UserFileScreen::_buildBreadcrumb() {
  QHBoxLayout* row = nullptr;
  QWidget* bar = file_page::pathBar(this, &row);
  m_rootButton = new ToolIconButton(
      file_glyphs::kFolderShared, m_accent, QStringLiteral("Root storage"),
      [this] {
        // "." asks the player for the root folder; the page itself changes once the new listing
        // arrives.
        if (m_c.link) m_c.link->sendCommandToPlayer(cmd::userFilesAt(QStringLiteral(".")));
      },
      bar);
  m_rootButton->setObjectName(QStringLiteral("rootButton"));
  m_rootButton->setCircular(true);
  row->addWidget(m_rootButton);
  m_rootLabel = plainTextLabel(QString(), bar);
  m_rootLabel->setObjectName(QStringLiteral("rootLabel"));
  // An explicit minimum overrides the label's own, which would be the full text width, so a deep
  // path cannot force the page wider.
  m_rootLabel->setMinimumWidth(40);
  row->addWidget(m_rootLabel, 1);
  // The root is fetched through a lambda at the time of the press. A copy taken here would stay at
  // the empty string m_root holds during build().
  m_up = file_page::parentFolderButton(
      file_glyphs::kMoveLeft, QStringLiteral("Up one folder"), m_accent, m_c, [this] { return m_root; },
      &cmd::userFilesAt, bar);
  m_up->setObjectName(QStringLiteral("upButton"));
  m_up->setCircular(true);
  row->addWidget(m_up);
  return bar;
}

QWidget* UserFileScreen::_buildEmptyView() {
  auto* view = new QWidget(m_area);
  view->setObjectName(QStringLiteral("emptyView"));
  auto* column = new QVBoxLayout(view);
  column->setSpacing(14);
  // One part of the spare height goes above and two parts below, at the end of the column. With
  // 300 pixels to spare the group starts 100 down, above the centre.
  column->addStretch(1);
  column->addWidget(new Emblem(m_accent, view), 0, Qt::AlignHCenter);
  auto* title = new QLabel(QStringLiteral("Folder is Empty"), view);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 19px; font-weight: 700; background: transparent;"));
  column->addWidget(title, 0, Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("ဤ Folder ထဲတွင် မည်သည့်ဖိုင်မှ မရှိသေးပါ။ ဖိုင်အသစ်များ Upload တင်ပြီး "
                                         "စမ်းသပ်ကြည့်ပါ။"),
                          view);
  text->setObjectName(QStringLiteral("emptyText"));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  text->setFixedWidth(250);
  // A wrapped label under a centring alignment gets only its one-line height; the Myanmar font's own
  // metrics leave room for its marks.
  text->setStyleSheet(QStringLiteral("color: rgba(255,255,255,97); background: transparent;"));
  text->setFont(myanmarFont(13));
  // Measured last, because the height depends on the text, the wrapping and the font set above.
  text->setMinimumHeight(text->heightForWidth(250));
  column->addWidget(text, 0, Qt::AlignHCenter);
  auto* go = new QPushButton(icons::icon(file_glyphs::kCloudUpload, m_accent, 20),
                             QStringLiteral("Go to Upload"), view);
  go->setObjectName(QStringLiteral("goToUpload"));
  go->setCursor(Qt::PointingHandCursor);
  go->setFocusPolicy(Qt::StrongFocus);
  go->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 10px; padding: 10px 20px;"
                     " background: transparent; font-size: 14px; }"
                     "QPushButton:focus, QPushButton:hover { background: rgba(255,255,255,0.10); }")
          .arg(m_accent.name()));
  connect(go, &QPushButton::clicked, this, &UserFileScreen::goToUpload);
  column->addWidget(go, 0, Qt::AlignHCenter);
  column->addStretch(2);
  return view;
}

// Subscribes to the listing and to the library's highlight index, each only if its controller is
// present. The closing setGrid() brings buttons, glyph and columns into line with the grid view.
void UserFileScreen::bind() {
  if (m_upload) m_upload->userFiles.observe(this, [this](const fileupload::UserFiles&) { showListing(); });
  if (m_c.library)
    m_c.library->highlightIndex.observe(this, [this](int index) { m_listing->setHighlight(index); });
  setGrid(true);
}

// Runs from the userFiles observer alone, which is why m_upload is used without a check.
void UserFileScreen::showListing() {
  const Json& listing = m_upload->userFiles().getuserfiles;
  // Root and entries are replaced together, before drawing, so that the index of a touched item
  // refers to the entries on screen.
  m_root = listingRoot(listing);
  m_entries = userEntries(listing);
  file_page::showEntries(m_listing, m_area, m_empty, m_c, m_root, m_entries, &_getFileIcon, {},
                         kEntryActions);

  // At the top level there is nowhere to go up to: the up button is hidden, the root button is
  // dimmed and the label reads "Root Storage" in place of the path.
  const bool top = PlayerPath::isTopLevel(m_root);
  m_rootButton->setColour(top ? QColor(255, 255, 255, 97) : m_accent);
  m_rootLabel->setText(top ? QStringLiteral("Root Storage") : m_root);
  m_rootLabel->setStyleSheet(
      top ? QStringLiteral("color: rgba(255,255,255,97); font-size: 14px; background: transparent;")
          : QStringLiteral("color: rgba(255,255,255,178); font-size: 14px; background: transparent;"));
  m_up->setVisible(!top);
  placeLayout();
}

void UserFileScreen::onTouched(int index, QPoint globalPos) {
  file_page::touchEntry(m_c, this, m_root, m_entries, index, globalPos, kEntryActions);
}

void UserFileScreen::setGrid(bool grid) {
  m_grid = grid;
  file_page::showViewOptions(m_listOption, m_gridOption, grid, m_accent);
  // The mobile view button shows the other layout, the one a tap leads to.
  m_floatingView->setGlyph(grid ? media_glyphs::kViewList : media_glyphs::kGridView);
  m_floatingView->setLabel(grid ? QStringLiteral("List view") : QStringLiteral("Grid view"));
  placeLayout();
}

// Applies width class and view mode together. Mobile width hides the app bar's view and remote
// buttons, shows the floating bar and uses 3 grid columns; wider pages do the reverse with 5. The
// class is worked out anew on each call, so callers need not track it.
void UserFileScreen::placeLayout() {
  m_mobile = Responsive::classOf(this) == WidthClass::Mobile;
  m_viewOptions->setVisible(!m_mobile);
  m_remote->setVisible(!m_mobile);
  m_listing->setGrid(m_grid, m_mobile ? 3 : 5);
  m_floating->setVisible(m_mobile);
  // A hidden bar needs no position; it is placed when a resize brings the page back to mobile
  // width.
  if (m_mobile) file_page::placeFloatingBar(m_floating, this, kFloatingBottom);
}

void UserFileScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLayout();
}

}  // namespace korvane
