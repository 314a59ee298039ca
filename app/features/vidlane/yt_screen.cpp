/*
 * Builds the search page and ties it to its controller: a search bar, a stack with the empty page,
 * the list and the grid, and selection tools both in the bar and in a floating panel. A submitted
 * search goes out as a command over the link, and so does a request for more when a view reports
 * its end. What is on show follows the controller's observable values, which bind connects to
 * showContent and showActions. Handlers change those values and leave the redrawing to the
 * observers.
 */
#include "features/vidlane/yt_screen.h"

#include "core/commands/vidlane_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/library/library_detail_screen.h"
#include "features/playlist/page_tools.h"
#include "features/remote/websocket_controller.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "features/vidlane/yt_controller.h"
#include "features/vidlane/yt_results_view.h"
#include "shared/theme/theme.h"
#include "shared/widgets/fade_stack.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/selection_tools.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace korvane {

namespace {

constexpr QRgb kBlueAccent = 0xFF448AFF;

// The page's own names for the clear button and the switch of its selection tools.
const SelectionToolNames kYtToolNames{QStringLiteral("cancelSelection"), QStringLiteral("viewSwitch")};

// The rounded panel of the mobile tool bar; tinted blue accent in selection mode.
class ToolBarPanel final : public QWidget {
 public:
  explicit ToolBarPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("ytFloatingBar")); }
  void setSelecting(bool on) {
    m_selecting = on;
    update();
  }

 protected:
  // Paints twice: a nearly opaque dark base first, then a thin tint with the border. The tint
  // alone, at 20 or 50 of 255, would let the results behind show through the tools.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue = QColor::fromRgba(kBlueAccent);
    QColor fill = m_selecting ? blue : QColor(255, 255, 255);
    fill.setAlpha(m_selecting ? 50 : 20);
    p.setBrush(QColor(16, 20, 28, 220));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(rect()), 24, 24);
    p.setBrush(fill);
    p.setPen(QPen(m_selecting ? blue : QColor(255, 255, 255, 40), 1));
    // The inset of half the pen width keeps the 1 wide border inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
  }

 private:
  bool m_selecting = false;
};

// Only an on-screen keyboard takes up an area; with none, the rectangle is empty and this gives
// false.
bool keyboardShown() {
  const QInputMethod* keyboard = QGuiApplication::inputMethod();
  return keyboard && keyboard->keyboardRectangle().height() > 0;
}

}  // namespace

YtScreen::YtScreen(YtController* yt, WebsocketController* link, MyStorageController* storage,
                   TabletMainController* tablet, QWidget* parent)
    : QWidget(parent), m_yt(yt), m_link(link), m_storage(storage), m_tablet(tablet) {
  setObjectName(QStringLiteral("ytScreen"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  // Built first because it creates the search field and the bar's tools, which bind and
  // showActions use without a null check.
  root->addWidget(_buildGlassAppBar());
  m_content = new FadeStack(400, this);
  m_empty = _buildEmptyState();
  m_list = new YtResultsView(YtResultsView::Layout::List, yt, storage);
  m_grid = new YtResultsView(YtResultsView::Layout::Grid, yt, storage);
  m_content->addWidget(m_empty);
  m_content->addWidget(m_list);
  m_content->addWidget(m_grid);
  root->addWidget(m_content, 1);
  // Both views report to the same handler, which decides whether a request is due.
  connect(m_list, &YtResultsView::nearEnd, this, &YtScreen::_loadMoreData);
  connect(m_grid, &YtResultsView::nearEnd, this, &YtScreen::_loadMoreData);

  // A child of the page but in no layout, so it floats over the results. showActions has to place
  // it.
  m_floating = new ToolBarPanel(this);
  auto* floating = new QVBoxLayout(m_floating);
  floating->setContentsMargins(6, 10, 6, 10);
  floating->addWidget(_buildActions(Qt::Vertical));
  m_floating->hide();
  // The panel gives way to the on-screen keyboard and comes back after it, so each change of the
  // keyboard's area runs the check again.
  connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
          &YtScreen::showActions);
  // Last, because the observers touch the views, the field and both tool sets, which must exist by
  // then.
  bind();
}

// ---- actions ----------------------------------------------------------------------------------------------

void YtScreen::_handleSearch(const QString& submitted) {
  if (submitted.isEmpty() || !m_yt) return;
  // Losing the focus also reaches the controller: the event filter sees the FocusOut and sets
  // searchFocusNode to false.
  m_field->clearFocus();
  if (QWidget* focused = QApplication::focusWidget(); focused && qobject_cast<QLineEdit*>(focused))
    focused->clearFocus();
  // _loadMoreData strips its text the same way, so the same input gives the same query in both
  // commands.
  const QString clean = LibraryDetailScreen::stripSearch(submitted);
  m_yt->lastQuery.set(clean);
  if (m_link) m_link->sendCommandToPlayer(cmd::ytSearch(clean, m_yt->scaffoldKey));
  // The selected rows belong to the results that this search is about to replace.
  m_yt->clearSelection();
}

void YtScreen::_loadMoreData() {
  if (!m_yt) return;
  const QString text = m_field->text();
  // nearEnd can fire many times during one scroll. Without the loading check each would ask for
  // another page, and without hasMore the requests would go on after the last one.
  if (text.isEmpty() || !m_yt->ytItems().hasMore || m_yt->isLoadingMore()) return;
  // The controller has the final say: the command is sent only if it accepts the start of a load.
  if (!m_yt->beginLoadMore()) return;
  if (m_link)
    m_link->sendCommandToPlayer(cmd::ytMore(LibraryDetailScreen::stripSearch(text), m_yt->scaffoldKey));
}

void YtScreen::_sendMultipleToPlaylist() {
  if (!m_yt || m_yt->selectedItems().isEmpty()) return;
  // A copy of the list, so the loop does not depend on the controller's selection staying
  // unchanged while commands are sent.
  const QList<YtRowPtr> rows = m_yt->selectedItems();
  for (const YtRowPtr& row : rows)
    if (m_link) m_link->sendCommandToPlayer(cmd::ytBulkAdd(*row));
  m_yt->clearSelection();
  Overlay::instance().showSnackBar(QStringLiteral("Vidlane"),
                                   QStringLiteral("Successfully added to playlist"));
}

// ---- building ---------------------------------------------------------------------------------------------

QWidget* YtScreen::_buildGlassAppBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("ytAppBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  row->addWidget(homeToolButton(m_tablet, theme::accentColour(), bar));
  row->addWidget(_buildSearchBox(bar), 1);
  // The wide layout's set of tools. A second, vertical set goes into the floating panel, and
  // showActions picks the one to show.
  m_barActions = _buildActions(Qt::Horizontal);
  row->addWidget(m_barActions);
  // The button's callback can outlive either controller. The guarded pointers turn null then, and
  // that half of the action is skipped.
  QPointer<TabletMainController> tablet(m_tablet);
  QPointer<WebsocketController> link(m_link);
  auto* download = new ToolIconButton(
      vidlane_glyphs::kCloudDownload, theme::accentColour(), QStringLiteral("Download queue"),
      [tablet, link] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::VidlaneDownloads);
        if (link) link->startYTDownloadTimer();
      },
      bar);
  download->setObjectName(QStringLiteral("downloadButton"));
  row->addWidget(download);
  return bar;
}

QWidget* YtScreen::_buildSearchBox(QWidget* parent) {
  m_field = new QLineEdit(parent);
  m_field->setObjectName(QStringLiteral("ytSearchField"));
  m_field->setAccessibleName(QStringLiteral("Vidlane Video Search"));
  m_field->setPlaceholderText(QStringLiteral("Vidlane Video Search..."));
  m_field->setFixedHeight(45);
  m_field->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgba(255,255,255,0.08);"
                                        " border: 1px solid rgba(255,255,255,0.12); border-radius: 22px;"
                                        " padding: 0 12px 0 16px; font-size: 14px; }"
                                        "QLineEdit:focus { border-color: %1; }")
                             .arg(theme::accentColour().name()));
  auto* search =
      m_field->addAction(icons::icon(icons::kSearch, theme::accentColour(), 22), QLineEdit::TrailingPosition);
  search->setText(QStringLiteral("Search"));
  // The icon and the Return key take the same path, so both end in _handleSearch with the field's
  // full text.
  connect(search, &QAction::triggered, this, [this] { _handleSearch(m_field->text()); });
  connect(m_field, &QLineEdit::returnPressed, this, [this] { _handleSearch(m_field->text()); });
  // Every edit is stored in the controller, from where bind fills the field when the page is built
  // again.
  connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (m_yt) m_yt->searchController.set(text);
  });
  // Needed for the focus changes, which eventFilter passes on to the controller.
  m_field->installEventFilter(this);
  return m_field;
}

QWidget* YtScreen::_buildActions(Qt::Orientation orientation) {
  // Called once for each orientation. The group's suffix keeps the object names of the two sets
  // apart, and showActions finds the buttons by those names.
  const ToolGroup group =
      toolGroup(orientation, QStringLiteral("ytBarActions"), QStringLiteral("ytFloatingActions"), this);
  const bool row = group.isRow();
  // The callbacks hold a guarded pointer, as the controller may be gone by the time a button is
  // pressed.
  QPointer<YtController> yt(m_yt);
  SelectionTools tools;
  tools.names = kYtToolNames;
  tools.clearGlyph = media_glyphs::kCancel;
  tools.clearColour = QColor::fromRgba(theme::kRedAccent);
  tools.clearLabel = QStringLiteral("Cancel selection");
  tools.onClear = [yt] {
    if (yt) yt->clearSelection();
  };
  tools.addGlyph = media_glyphs::kPlaylistAdd;
  tools.addColour = row ? theme::accentColour() : QColor::fromRgba(kBlueAccent);
  tools.onAdd = [this] { _sendMultipleToPlaylist(); };
  tools.switchColour = theme::accentColour();
  tools.switchLabel = QStringLiteral("List or grid");
  tools.onSwitch = [yt] {
    // Only flips the value; the observer in bind then swaps the view and updates the tools.
    if (yt) yt->isGridView.set(!yt->isGridView());
  };
  addSelectionTools(group, tools);
  // The vertical set gets no divider.
  if (row) group.addDivider(QStringLiteral("switchDivider"));
  addRemoteAndQueueButtons(group.layout, m_tablet, theme::accentColour(), group.box, group.suffix);
  return group.box;
}

QWidget* YtScreen::_buildEmptyState() {
  auto* empty = new QWidget;
  empty->setObjectName(QStringLiteral("ytEmpty"));
  auto* column = new QVBoxLayout(empty);
  column->addStretch(1);
  column->addWidget(new IconGlyph(vidlane_glyphs::kPlayCircleOutline, QColor(255, 255, 255, 60), 96, empty),
                    0, Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("Search Vidlane Videos"), empty);
  text->setStyleSheet(
      QStringLiteral("color: #9E9E9E; font-size: 18px; font-weight: 700; background: transparent;"));
  column->addWidget(text, 0, Qt::AlignHCenter);
  // One part of the free space goes above and two below, so the hint sits higher than the middle:
  // of 300 spare, 100 is above it.
  column->addStretch(2);
  return empty;
}

// ---- binding ----------------------------------------------------------------------------------------------

void YtScreen::bind() {
  if (!m_yt) return;
  {
    // Filling the field would emit textChanged and write the text straight back to the controller.
    // The blocker ends with this block, so later edits are reported.
    const QSignalBlocker quiet(m_field);
    m_field->setText(m_yt->searchController());
  }
  m_yt->ytItems.observe(this, [this](const YtItems&) { showContent(); });
  // The switch changes the view and the look of its own button, so both updates are needed.
  m_yt->isGridView.onChange(this, [this](bool) {
    showContent();
    showActions();
  });
  m_yt->isSelectionMode.onChange(this, [this](bool) { showActions(); });
  // The number of selected rows decides whether the add button is enabled.
  m_yt->selectedItems.onChange(this, [this](const auto&) { showActions(); });
  if (m_storage) m_storage->settings.onChange(this, [this](const auto&) { showActions(); });
  // The handlers above wait for a change, so the first state of the tools has to be set here.
  showActions();
}

// Goes by the widget the stack has as current; anything but the list or the grid counts as empty.
QString YtScreen::contentState() const {
  QWidget* shown = m_content->currentWidget();
  return shown == m_list   ? QStringLiteral("list")
         : shown == m_grid ? QStringLiteral("grid")
                           : QStringLiteral("empty");
}

void YtScreen::showContent() {
  if (!m_yt) return;
  const bool empty = m_yt->ytItems().result.isEmpty();
  YtResultsView* view = m_yt->isGridView() ? m_grid : m_list;
  // Only the view about to be shown is brought up to date. The other may hold old tiles until a
  // switch brings it here, so the sync must come before showView.
  if (!empty) view->sync();
  m_content->showView(empty ? m_empty : static_cast<QWidget*>(view));
}

void YtScreen::showActions() {
  if (!m_yt) return;
  // Worked out anew on each call, because the width class can change with any resize.
  m_mobile = Responsive::classOf(this) == WidthClass::Mobile;
  const bool selecting = m_yt->isSelectionMode();
  const int selected = int(m_yt->selectedItems().size());
  // Both sets are updated although at most one is on show, so the other is already right when the
  // width class changes. The empty suffix is the bar's set.
  for (const QString& suffix : {QString(), QStringLiteral("Floating")}) {
    showSelectionTools(this, suffix, selecting, selected, m_yt->isGridView(), kYtToolNames);
    if (auto* add = findChild<QWidget*>(QStringLiteral("addSelection") + suffix))
      add->setEnabled(selected > 0);
  }
  m_barActions->setVisible(!m_mobile);
  static_cast<ToolBarPanel*>(m_floating)->setSelecting(selecting);
  // Shown only in the mobile layout, and not while the on-screen keyboard takes up space.
  m_floating->setVisible(m_mobile && !keyboardShown());
  if (m_floating->isVisible()) {
    // The tools shown depend on the mode, so the size must be settled before the corner is
    // computed from it. A panel of 56x200 on a page of 400x800 goes to x = 400 - 56 - 16 = 328 and
    // y = 800 - 200 - 110 = 490.
    m_floating->adjustSize();
    m_floating->move(width() - m_floating->width() - 16, height() - m_floating->height() - 110);
    // The panel and the content are siblings; raising it keeps it above the results.
    m_floating->raise();
  }
}

bool YtScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_field && m_yt && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    m_yt->searchFocusNode.set(event->type() == QEvent::FocusIn);
  // The event is only observed, not consumed, so the field still handles its own focus change.
  return QWidget::eventFilter(watched, event);
}

void YtScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new size can change the width class and moves the corner the panel is tied to.
  showActions();
}

}  // namespace korvane
