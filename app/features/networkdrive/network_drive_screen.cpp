#include "features/networkdrive/network_drive_screen.h"

#include "core/commands/file_commands.h"
#include "core/helpers/player_path.h"
#include "core/helpers/responsive.h"
#include "data/my_storage_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_detail_screen.h"
#include "features/library/library_dialogs.h"
#include "features/networkdrive/app_common_menu.h"
#include "features/networkdrive/file_page_parts.h"
#include "features/networkdrive/network_drive_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/file_listing.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/glyphs.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/list_grid_switch.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kFloatingBottom = 110;

const file_page::EntryActions kEntryActions{&cmd::networkFilesIn, &AppCommonMenu::buildFileMenu,
                                            &AppCommonMenu::show};

int columnsFor(WidthClass width) {
  switch (width) {
    case WidthClass::Desktop:
      return 6;
    case WidthClass::Tablet:
      return 4;
    case WidthClass::Mobile:
      break;
  }
  return 2;
}

}  // namespace

NetworkDriveScreen::NetworkDriveScreen(const FilePageControllers& controllers, NetworkDriveController* drive,
                                       QWidget* parent)
    : QWidget(parent), m_c(controllers), m_drive(drive), m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("networkDriveScreen"));
  build();
  bind();
}

FileIcon NetworkDriveScreen::_getFileIcon(const QString& ext) {
  const QString key = fileIconKey(ext);
  const FileIcon picture = pictureIcon(key);
  if (picture.kind == FileIcon::Kind::Picture) return picture;
  static const QStringList video = {"mp4", "mkv", "mov", "avi"};
  static const QStringList music = {"mp3", "wav", "flac"};
  if (video.contains(key)) return {FileIcon::Kind::Video, {}};
  if (music.contains(key)) return {FileIcon::Kind::Music, {}};
  return {};
}

void NetworkDriveScreen::build() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QHBoxLayout* actions = nullptr;
  column->addWidget(
      file_page::appBar(QStringLiteral("Network Explorer"), m_accent, m_c.tablet, &actions, this));
  m_actions = new QWidget(this);
  auto* actionRow = new QHBoxLayout(m_actions);
  actionRow->setContentsMargins(0, 0, 0, 0);
  actionRow->setSpacing(8);
  actionRow->addWidget(file_page::remoteButton(m_accent, m_actions));
  actionRow->addWidget(file_page::playlistButton(m_accent, m_c.tablet, m_actions));
  actionRow->addWidget(_buildViewToggle());
  actions->addWidget(m_actions);

  column->addWidget(_buildBreadcrumb());
  m_area = new QStackedWidget(this);
  FileListingLook look;
  look.accent = m_accent;
  look.folderGlyph = glyphs::kFolder;
  m_listing = new FileListing(look, m_area);
  connect(m_listing, &FileListing::touched, this, &NetworkDriveScreen::_onItemAction);
  m_empty = _buildEmptyPanel();
  m_area->addWidget(m_listing);
  m_area->addWidget(m_empty);
  column->addWidget(m_area, 1);
  _buildFloatingToolBar();
}

QWidget* NetworkDriveScreen::_buildViewToggle() {
  QWidget* box = file_page::viewOptions(
      m_accent, true, [this](bool grid) { setGrid(grid); }, &m_listOption, &m_gridOption, m_actions);
  box->setObjectName(QStringLiteral("viewToggle"));
  return box;
}

QWidget* NetworkDriveScreen::_buildFloatingToolBar() {
  QVBoxLayout* column = nullptr;
  m_floating = file_page::floatingBar(this, &column);

  // While library rows are selected, the bar also ends that selection or adds it to the queue.
  m_selection = new QWidget(m_floating);
  m_selection->setObjectName(QStringLiteral("librarySelection"));
  auto* selection = new QVBoxLayout(m_selection);
  selection->setContentsMargins(0, 0, 0, 0);
  selection->setSpacing(8);
  QPointer<LibraryDetailController> library(m_c.library);
  QPointer<WebsocketController> link(m_c.link);
  auto* clear = new ToolIconButton(
      media_glyphs::kClose, theme::colour(theme::kRedAccent), QStringLiteral("Clear selection"),
      [library] {
        if (library) library->clearSelection();
      },
      m_selection);
  clear->setObjectName(QStringLiteral("clearSelection"));
  m_selectionCount = new QLabel(m_selection);
  m_selectionCount->setObjectName(QStringLiteral("selectionCount"));
  m_selectionCount->setAlignment(Qt::AlignCenter);
  m_selectionCount->setStyleSheet(
      QStringLiteral("color: white; font-weight: 700; font-size: 15px; background: transparent;"));
  auto* add = new ToolIconButton(
      media_glyphs::kAddToQueue, m_accent, QStringLiteral("Add selection to the queue"),
      [link, library] { LibraryDetailScreen::multipleAddToPlaylist(link, library); }, m_selection);
  add->setObjectName(QStringLiteral("addSelection"));
  selection->addWidget(clear, 0, Qt::AlignCenter);
  selection->addWidget(m_selectionCount, 0, Qt::AlignCenter);
  selection->addWidget(add, 0, Qt::AlignCenter);
  selection->addWidget(barDivider(Qt::Horizontal, m_selection));
  column->addWidget(m_selection);

  m_floatingSwitch = new ListGridSwitch(Qt::Vertical, m_accent, m_floating);
  m_floatingSwitch->setObjectName(QStringLiteral("floatingViewSwitch"));
  m_floatingSwitch->setAccessibleName(QStringLiteral("List or grid view"));
  connect(m_floatingSwitch, &QAbstractButton::clicked, this, [this] { setGrid(!m_grid); });
  column->addWidget(m_floatingSwitch, 0, Qt::AlignCenter);
  column->addWidget(file_page::remoteButton(m_accent, m_floating), 0, Qt::AlignCenter);
  column->addWidget(file_page::playlistButton(m_accent, m_c.tablet, m_floating), 0, Qt::AlignCenter);
  return m_floating;
}

QWidget* NetworkDriveScreen::_buildBreadcrumb() {
  QHBoxLayout* row = nullptr;
  QWidget* bar = file_page::pathBar(this, &row);
  m_back = file_page::parentFolderButton(
      media_glyphs::kArrowBack, QStringLiteral("Back"), m_accent, m_c, [this] { return m_root; },
      &cmd::networkFilesAt, bar);
  m_back->setObjectName(QStringLiteral("backButton"));
  row->addWidget(m_back);
  auto* scroller = new QScrollArea(bar);
  KineticScroll::enable(scroller);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroller->setStyleSheet(theme::css::scrollArea({Qt::Horizontal, 4, {}, 2, 0}));
  scroller->viewport()->setAutoFillBackground(false);
  m_crumbs = new QWidget;
  m_crumbs->setObjectName(QStringLiteral("crumbs"));
  m_crumbRow = new QHBoxLayout(m_crumbs);
  m_crumbRow->setContentsMargins(0, 0, 0, 0);
  m_crumbRow->setSpacing(4);
  scroller->setWidget(m_crumbs);
  m_crumbs->setAutoFillBackground(false);  // setWidget turns it on
  row->addWidget(scroller, 1);
  return bar;
}

QWidget* NetworkDriveScreen::_buildEmptyPanel() {
  auto* panel = new QWidget(m_area);
  panel->setObjectName(QStringLiteral("emptyPanel"));
  auto* column = new QVBoxLayout(panel);
  column->addStretch(1);
  column->addWidget(new IconGlyph(media_glyphs::kFolderOpen, QColor(255, 255, 255, 90), 72, panel), 0,
                    Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("Folder is empty\n(OR)\nDrive Path မှာ သက်ဆိုင်ရာ ext hdd "
                                         "မတပ်ထားတာမျိုးလည်း ဖြစ်နိုင်ပါတယ်။"),
                          panel);
  text->setObjectName(QStringLiteral("emptyText"));
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  text->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,160); font-size: 14px; background: transparent;"));
  column->addWidget(text);
  column->addStretch(2);
  return panel;
}

void NetworkDriveScreen::bind() {
  if (m_drive) m_drive->networkFiles.observe(this, [this](const networkdrive::UserFiles&) { showListing(); });
  if (m_c.storage) {
    m_c.storage->watchedList.onChange(this, [this](const QStringList&) { showBadges(); });
    m_c.storage->watchedString.onChange(this, [this](const QString&) { showBadges(); });
    m_c.storage->settings.onChange(this, [this](const Settings&) { showBadges(); });
  }
  if (m_c.library) {
    m_c.library->highlightIndex.observe(this, [this](int index) { m_listing->setHighlight(index); });
    m_c.library->isSelectionMode.onChange(this, [this](bool) { showFloatingBar(); });
    m_c.library->selectedItems.onChange(this, [this](const MediaRows&) { showFloatingBar(); });
  }
  setGrid(true);
}

QString NetworkDriveScreen::badgeOf(const FileEntry& entry) const {
  if (entry.folder || !m_c.storage || !m_c.storage->settings().isMarkAsEnabled) return {};
  const bool watched = m_c.storage->checkWatchedItem(entry.fullPath);
  return watched ? m_c.storage->watchedString() : QString();
}

void NetworkDriveScreen::showListing() {
  const Json& listing = m_drive->networkFiles().getnetworkfiles;
  m_root = listingRoot(listing);
  m_entries = networkEntries(listing);
  file_page::showEntries(
      m_listing, m_area, m_empty, m_c, m_root, m_entries, &_getFileIcon,
      [this](const FileEntry& entry) { return badgeOf(entry); }, kEntryActions);
  showCrumbs();
}

void NetworkDriveScreen::showBadges() {
  QStringList badges;
  for (const FileEntry& entry : m_entries) badges << badgeOf(entry);
  m_listing->setBadges(badges);
}

void NetworkDriveScreen::showCrumbs() {
  // A crumb pressed from the keyboard is rebuilt with the answer: the keyboard goes on in the listing.
  QWidget* focused = QApplication::focusWidget();
  if (focused && m_crumbs->isAncestorOf(focused)) {
    if (m_listing->count() > 0)
      m_listing->tile(0)->setFocus(Qt::OtherFocusReason);
    else
      m_back->setFocus(Qt::OtherFocusReason);
  }
  while (QLayoutItem* item = m_crumbRow->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const bool top = PlayerPath::isTopLevel(m_root);
  file_page::showActive(m_back, !top, m_accent);
  const auto crumb = [this](const QString& label, bool current, std::function<void()> go,
                            char16_t glyph = 0) {
    QWidget* w = nullptr;
    if (current) {
      auto* shown = plainTextLabel(label, m_crumbs);
      shown->setStyleSheet(
          QStringLiteral("color: white; font-weight: 700; font-size: 14px; background: transparent;"));
      shown->setAccessibleName(label);
      w = shown;
    } else {
      auto* b = new QPushButton(label, m_crumbs);
      b->setFlat(true);
      b->setCursor(Qt::PointingHandCursor);
      b->setFocusPolicy(Qt::StrongFocus);
      b->setAccessibleName(label);
      b->setStyleSheet(QStringLiteral(
          "QPushButton { color: rgba(255,255,255,140); font-size: 14px; border: none; padding: 4px 6px;"
          " border-radius: 8px; background: transparent; }"
          "QPushButton:focus, QPushButton:hover { background: rgba(255,255,255,0.12); }"));
      connect(b, &QPushButton::clicked, this, std::move(go));
      w = b;
    }
    w->setObjectName(QStringLiteral("crumb"));
    if (glyph) {
      m_crumbRow->addWidget(
          new IconGlyph(glyph, current ? m_accent : QColor(255, 255, 255, 140), 20, m_crumbs));
    }
    m_crumbRow->addWidget(w);
  };
  crumb(
      QStringLiteral("Network"), top,
      [this] {
        if (m_c.link) m_c.link->sendCommandToPlayer(cmd::networkFilesAt(QStringLiteral(".")));
      },
      glyphs::kStorage);
  const QList<PlayerPath::Crumb> crumbs = PlayerPath::crumbs(m_root);
  for (int k = 0; k < int(crumbs.size()); ++k) {
    m_crumbRow->addWidget(
        new IconGlyph(media_glyphs::kArrowForwardIos, QColor(255, 255, 255, 90), 14, m_crumbs));
    const QString path = crumbs[k].path;
    crumb(crumbs[k].label, k == int(crumbs.size()) - 1, [this, path] {
      if (m_c.link) m_c.link->sendCommandToPlayer(cmd::networkFilesAt(path));
    });
  }
  m_crumbRow->addStretch(1);
}

void NetworkDriveScreen::setGrid(bool grid) {
  m_grid = grid;
  file_page::showViewOptions(m_listOption, m_gridOption, grid, m_accent);
  m_floatingSwitch->setGrid(grid);
  placeLayout();
}

void NetworkDriveScreen::_onItemAction(int index, QPoint globalPos) {
  file_page::touchEntry(m_c, this, m_root, m_entries, index, globalPos, kEntryActions);
}

void NetworkDriveScreen::showFloatingBar() {
  const bool selecting = m_c.library && m_c.library->isSelectionMode();
  m_selection->setVisible(selecting);
  m_selectionCount->setText(m_c.library ? QString::number(m_c.library->selectedItems().size()) : QString());
  m_floating->setTinted(selecting);
  m_floating->setVisible(m_mobile);
  if (m_mobile) file_page::placeFloatingBar(m_floating, this, kFloatingBottom);
}

void NetworkDriveScreen::placeLayout() {
  const WidthClass width = Responsive::classOf(this);
  m_mobile = width == WidthClass::Mobile;
  m_actions->setVisible(!m_mobile);
  m_listing->setGrid(m_grid, columnsFor(width));
  showFloatingBar();
}

void NetworkDriveScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLayout();
}

}  // namespace korvane
