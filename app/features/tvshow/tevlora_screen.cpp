/*
 * Builds the page from a fixed top bar, a main area that is replaced as a whole, and three
 * overlays (scrim, drawer, remote button) placed by hand above the layout. Changes of files,
 * groups or channels in the controller are gathered by scheduleRebuild into one rebuild of the
 * main area and the drawer. A changed search text only moves the marks in the existing cards and
 * rows. Favourites live in the storage controller, and _updateFavorites carries them to the badge
 * and the hearts. Requests to the player leave through the function that sendFunction returns,
 * which does not refer to the page.
 */
#include "features/tvshow/tevlora_screen.h"

#include "core/helpers/icons.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/player/player_glyphs.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "features/tvshow/channel_card.h"
#include "features/tvshow/channel_rows.h"
#include "features/tvshow/highlighted_name.h"
#include "features/tvshow/tevlora_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_badge.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/overlay_sidebar.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kCellGap = 15;
// A cell 238 wide is 297 high: 238 / 0.8 is 297.5 and the fraction is dropped.
constexpr double kCellRatio = 0.8;  // width : height
constexpr int kGridPadding = 12;
constexpr char16_t kChevronLeft = 0xe5cb;
constexpr char16_t kChevronRight = 0xe5cc;

QLabel* textLabel(const QString& text, int px, const QColor& colour, bool bold, QWidget* parent) {
  auto* label = plainTextLabel(text, parent);
  QFont f = label->font();
  f.setPixelSize(px);
  f.setBold(bold);
  label->setFont(f);
  label->setStyleSheet(theme::css::label(colour));
  return label;
}

// A drawer row of one group: folder icon, name with the search marked, and the channel count.
class GroupRow final : public Pressable {
 public:
  // Selection is fixed at construction, so another open group shows only once the drawer has been
  // rebuilt with new rows.
  GroupRow(const QString& name, int count, bool selected, const QColor& accent, QWidget* parent)
      : Pressable(parent), m_selected(selected), m_accent(accent) {
    setAccessibleName(QStringLiteral("%1, %2 channels").arg(name).arg(count));
    setFixedHeight(48);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(12);
    auto* icon = new IconGlyph(selected ? media_glyphs::kFolderOpen : player_glyphs::kFolder,
                               selected ? accent : theme::whiteF(0.4), 22, this);
    // The icon and the count let the mouse through, so a press on them counts as a press on the
    // row.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    m_name = new HighlightedName(name, accent, 14, this);
    // The name takes all the width left over, which keeps the counts lined up at the right edge.
    row->addWidget(m_name, 1);
    auto* badge = plainTextLabel(QString::number(count), this);
    badge->setAlignment(Qt::AlignCenter);
    badge->setMinimumWidth(28);
    badge->setFixedHeight(20);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setStyleSheet(
        theme::css::badge(Qt::white, selected ? theme::tint(accent, 0.7) : theme::whiteF(0.1), 9) +
        QStringLiteral("padding: 1px 6px;"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
  }
  [[nodiscard]] HighlightedName* nameView() const { return m_name; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves 44 of the 48 pixels of height to the highlight, so those of neighbouring
    // rows do not touch.
    const QRectF box = QRectF(rect()).adjusted(4, 2, -4, -2);
    if (m_selected || isHovered()) {
      p.setPen(Qt::NoPen);
      // Selection wins over hover: the open group keeps its accent tint under the mouse.
      p.setBrush(m_selected ? theme::tint(m_accent, 0.18) : theme::whiteF(0.06));
      p.drawRoundedRect(box, 10, 10);
    }
    // Painted after the fill, which would otherwise cover the inner edge of the ring.
    paintFocusRing(p, box, 10, Qt::white);
  }

 private:
  bool m_selected;
  QColor m_accent;
  HighlightedName* m_name;
};

// The heart of the top bar with the number of favourite channels on a red round badge.
QWidget* favoritesBadge(const QColor& accent, std::function<void()> onPressed, QLabel** count,
                        QWidget* parent) {
  // The count label goes back to the caller through the out parameter, because its text is set
  // later by _updateFavorites. The box has no layout: the count is placed over the heart's upper
  // right corner and lets the mouse through, so a click on the number still reaches the heart.
  auto* box = new QWidget(parent);
  box->setFixedSize(48, 45);
  auto* heart = new ToolIconButton(media_glyphs::kFavorite, accent, QStringLiteral("Favorite channels"),
                                   std::move(onPressed), box);
  heart->move(2, 3);
  *count = plainTextLabel(QStringLiteral("0"), box);
  (*count)->setObjectName("favoriteCount");
  (*count)->setAlignment(Qt::AlignCenter);
  (*count)->setAttribute(Qt::WA_TransparentForMouseEvents);
  (*count)->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 9px; font-size: 10px; "
                                         "font-weight: bold; padding: 0 4px;")
                              .arg(theme::css::colour(theme::colour(theme::kRed))));
  (*count)->setGeometry(28, 0, 20, 18);
  return box;
}

}  // namespace

// The order matters. The top bar creates the search field that the observers use, and the scrim,
// drawer and remote button must exist before _buildMain, which ends by raising them. The
// controllers may be absent; the page then shows its empty state and a count of 0.
TevloraScreen::TevloraScreen(TevloraController* tevlora, const ChannelMenuControllers& controllers,
                             QWidget* parent)
    : QWidget(parent), m_tevlora(tevlora), m_c(controllers), m_accent(theme::accentColour()) {
  setObjectName("TevloraScreen");
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 0);
  column->setSpacing(10);
  column->addWidget(_buildTopBar());
  // Holds one widget at a time, m_main, which _buildMain exchanges.
  m_mainLayout = new QVBoxLayout;
  m_mainLayout->setContentsMargins(0, 0, 0, 0);
  column->addLayout(m_mainLayout, 1);

  m_scrim = new QWidget(this);
  m_scrim->setAccessibleName(QStringLiteral("Close the channel groups"));
  m_scrim->setStyleSheet(theme::css::fill(theme::black(90)));
  m_scrim->setAttribute(Qt::WA_StyledBackground);
  // A press on the scrim arrives in eventFilter, which closes the drawer.
  m_scrim->installEventFilter(this);
  m_scrim->hide();
  m_drawerBody = new QWidget;
  m_drawer = new OverlaySidebar(m_drawerBody, drawerWidthFor(width()), this);
  m_drawer->setObjectName("channelDrawer");
  m_drawer->setAccessibleName(QStringLiteral("Channel groups"));
  // Hidden explicitly, so that showing the page does not show the drawer along with it.
  m_drawer->hide();

  m_remote = new ToolIconButton(
      media_glyphs::kSettingsRemote, theme::colour(theme::kOrangeAccent), QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, this);
  m_remote->setFilled(true);
  m_remote->setFixedSize(52, 52);

  if (m_tevlora) {
    // One user action may change several of these values, so they share one queue instead of each
    // rebuilding the page.
    const auto queue = [this] { scheduleRebuild(); };
    m_tevlora->channelsByGroup.onChange(this, [queue](const Json&) { queue(); });
    m_tevlora->groupNames.onChange(this, [queue](const QStringList&) { queue(); });
    m_tevlora->groupIndex.onChange(this, [queue](int) { queue(); });
    m_tevlora->channelFiles.onChange(this, [queue](const Json&) { queue(); });
    m_tevlora->fileIndex.onChange(this, [queue](int) { queue(); });
    // Marking the new text in place spares a rebuild on each typed letter and keeps the scroll
    // position.
    m_tevlora->searchText.onChange(this, [this](const QString& query) {
      for (ChannelCard* card : std::as_const(m_cards)) card->setQuery(query);
      for (auto* row : m_drawerBody->findChildren<HighlightedName*>()) row->setQuery(query);
    });
    // Brings in text set elsewhere. While the user types, the field already holds the same text
    // and the comparison ends the round trip. For other changes the blocker keeps setText from
    // emitting textChanged, which would start another search.
    m_tevlora->searchController.observe(this, [this](const QString& text) {
      if (m_search->text() == text) return;
      const QSignalBlocker block(m_search);
      m_search->setText(text);
    });
  }
  if (m_c.storage)
    m_c.storage->favChannels.onChange(this, [this](const QStringList&) { _updateFavorites(); });
  // The first build runs directly instead of through the queue, so the page has its content before
  // it is first shown.
  _buildMain();
  _buildDrawer();
  _updateFavorites();
  _placeOverlays();
}

// The bounds belong to the wider layout: 599 gives 2 columns, 600 gives 3 and 1000 gives 5.
int TevloraScreen::columnCountFor(int width) { return width < 600 ? 2 : width < 1000 ? 3 : 5; }

// The fraction is dropped: a screen of 599 gives a drawer of 479, while 600 already gives the
// fixed 280.
int TevloraScreen::drawerWidthFor(int width) { return width < 600 ? int(width * 0.8) : 280; }

// Without a link the command is dropped silently.
SendFunction TevloraScreen::sendFunction() const {
  // The search may fire after this page is gone: the send holds the link only.
  return [link = m_c.link](const QString& command) {
    if (link) link->sendCommandToPlayer(command);
  };
}

// Besides returning the bar, this fills m_search and m_badgeCount, which other methods rely on.
QWidget* TevloraScreen::_buildTopBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  row->addWidget(new ToolIconButton(
      icons::kHome, m_accent, QStringLiteral("Home"),
      [this] {
        if (m_c.tablet) m_c.tablet->selectedMenuIndex.set(toIndex(PageId::Home));
      },
      bar));
  row->addWidget(new ToolIconButton(
      icons::kMenu, theme::colour(theme::kIconWhite), QStringLiteral("Channel groups"),
      [this] { openDrawer(); }, bar));
  auto* box = new QWidget(bar);
  box->setObjectName("channelSearchBox");
  box->setAttribute(Qt::WA_StyledBackground);
  box->setFixedHeight(45);
  box->setStyleSheet(
      theme::css::frame(QStringLiteral("#channelSearchBox"), theme::whiteF(0.08), theme::whiteF(0.12), 22));
  auto* inner = new QHBoxLayout(box);
  inner->setContentsMargins(14, 0, 14, 0);
  inner->setSpacing(8);
  auto* glass = new IconGlyph(icons::kSearch, theme::whiteF(0.6), 20, box);
  inner->addWidget(glass);
  m_search = new QLineEdit(box);
  m_search->setObjectName("channelSearch");
  m_search->setPlaceholderText(QStringLiteral("Search channels..."));
  m_search->setAccessibleName(QStringLiteral("Search channels"));
  m_search->setFrame(false);
  m_search->setStyleSheet(
      QStringLiteral("QLineEdit { background: transparent; color: white; font-size: 13px; }"));
  // Set before textChanged is connected, so restoring the earlier search does not send a new one.
  if (m_tevlora) m_search->setText(m_tevlora->searchController());
  connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The controller gets the text before the search starts, so its observer finds the field and
    // the stored text equal.
    if (m_tevlora) m_tevlora->searchController.set(text);
    onSearch(text);
  });
  inner->addWidget(m_search, 1);
  row->addWidget(box, 1);
  row->addWidget(favoritesBadge(
      m_accent,
      [this] {
        if (m_c.tablet) m_c.tablet->selectedMenuIndex.set(toIndex(PageId::TvFavorites));
      },
      &m_badgeCount, bar));
  return bar;
}

// Serves both the main area and the drawer's group list, so two of these views can exist at the
// same time.
QWidget* TevloraScreen::_buildEmptyState(QWidget* parent) {
  auto* view = new QWidget(parent);
  view->setObjectName("channelsEmpty");
  auto* column = new QVBoxLayout(view);
  column->setAlignment(Qt::AlignCenter);
  column->setSpacing(12);
  auto* glow =
      new IconBadge(player_glyphs::kTvOff, theme::whiteF(0.5), theme::tint(m_accent, 0.12), 96, view);
  column->addWidget(glow, 0, Qt::AlignHCenter);
  auto* title = textLabel(QStringLiteral("No Channels Found"), 18, Qt::white, true, view);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  auto* line = textLabel(QStringLiteral("Try a different search or check your connection"), 13,
                         theme::whiteF(0.6), false, view);
  line->setAlignment(Qt::AlignCenter);
  column->addWidget(line);
  auto* refresh =
      new QPushButton(icons::icon(icons::kRefresh, m_accent, 18), QStringLiteral("REFRESH"), view);
  refresh->setAccessibleName(QStringLiteral("REFRESH"));
  refresh->setCursor(Qt::PointingHandCursor);
  refresh->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1; "
                     "border-radius: 10px; padding: 8px 18px; font-weight: bold; }"
                     "QPushButton:focus { border: 2px solid white; }")
          .arg(theme::css::colour(m_accent)));
  connect(refresh, &QPushButton::clicked, this, [this] { _handleRefresh(); });
  column->addWidget(refresh, 0, Qt::AlignHCenter);
  return view;
}

// Replaces the whole main area with either the empty state or a new grid of cards for the rows
// from shownChannels. Scroll position and card widgets do not survive it.
void TevloraScreen::_buildMain() {
  // Cleared before any value is read, so a change that arrives during the build queues another
  // one.
  m_rebuildQueued = false;
  // The cards go away with the old grid; the list must not keep pointers to them.
  m_cards.clear();
  if (m_main) {
    m_mainLayout->removeWidget(m_main);
    // Deferred deletion keeps the old widgets alive until control is back in the event loop, so a
    // handler of theirs that is still running can finish.
    m_main->deleteLater();
  }
  // A layout call still waiting in a timer, or a resize, tests m_grid and must not find the old
  // one. With the empty state it stays null.
  m_scroll = nullptr;
  m_grid = nullptr;
  m_gridHost = nullptr;
  // No real column count is 0, so the next _layoutGrid places every card.
  m_columns = 0;
  const bool hasFiles = m_tevlora && m_tevlora->hasFileAt(0);
  const QList<QStringList> rows = m_tevlora ? m_tevlora->shownChannels() : QList<QStringList>();
  // This looks at all groups together: an open group without channels gives an empty grid, not the
  // empty state.
  const bool hasChannels =
      m_tevlora && !m_tevlora->groupNames().isEmpty() && !m_tevlora->channelsByGroup().empty();
  if (!hasFiles || !hasChannels) {
    m_main = _buildEmptyState(this);
  } else {
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("channelGridScroll");
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(theme::css::scrollArea({}));
    m_gridHost = new QWidget;
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setContentsMargins(kGridPadding, 4, kGridPadding, 20);
    m_grid->setSpacing(kCellGap);
    // Without the alignment a short list would be spread over the whole height and width.
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    const QString query = m_tevlora->searchText();
    for (const QStringList& row : rows) {
      auto* card = new ChannelCard(row, m_accent, m_gridHost);
      card->setQuery(query);
      // The row is captured by value, because the handlers run long after the loop and its list
      // are gone.
      connect(card, &ChannelCard::menuRequested, this, [this, row](QPoint at) { _showPop(at, row); });
      connect(card, &ChannelCard::favoriteToggled, this, [this, row] { _toggleFavorite(row); });
      m_cards << card;
    }
    m_scroll->setWidget(m_gridHost);
    m_main = m_scroll;
    // Laid out at once, and again from the event loop in case the page's width has changed by
    // then.
    _layoutGrid();
    QTimer::singleShot(0, this, [this] { _layoutGrid(); });
  }
  m_mainLayout->addWidget(m_main);
  // The new cards have not been told yet which of them are favourites.
  _updateFavorites();
  // A new child lies above its older siblings: the open drawer and its scrim go back on top.
  _raiseOverlays();
}

void TevloraScreen::_raiseOverlays() {
  // Each raise goes above the one before, which leaves the drawer over the scrim and the scrim
  // over the remote button.
  m_remote->raise();
  if (m_scrim->isVisible()) m_scrim->raise();
  if (m_drawer->isVisible()) m_drawer->raise();
}

// Sizes the cards to fill the width and moves them to other cells only when the column count has
// changed. Safe to call at any time; without a grid it does nothing.
void TevloraScreen::_layoutGrid() {
  if (!m_grid) return;
  const int columns = _getResponsiveColumnCount();
  // The page's width less its margins, the grid's padding and the scroll bar: known before the scroll
  // area has been laid out.
  const int inner = std::max(0, width() - 24 - 2 * kGridPadding - 8);
  // At a width of 800 there are 3 columns: inner is 800 - 24 - 24 - 8 = 744, and (744 - 2 * 15) /
  // 3 gives cells of 238. On very narrow pages the cells stop shrinking at 40.
  const int cell = std::max(40, (inner - kCellGap * (columns - 1)) / columns);
  // The cards leave their old cells first, so that none is held by the grid twice.
  if (columns != m_columns)
    for (ChannelCard* card : std::as_const(m_cards)) m_grid->removeWidget(card);
  for (int i = 0; i < m_cards.size(); ++i) {
    m_cards[i]->setFixedSize(cell, int(cell / kCellRatio));
    // With 3 columns, card 4 lands in row 1, column 1, both counted from 0.
    if (columns != m_columns) m_grid->addWidget(m_cards[i], i / columns, i % columns);
  }
  m_columns = columns;
}

// Without a file the header stays blank but keeps its height, so the group list below starts at
// the same place.
QWidget* TevloraScreen::_buildDrawerHeader(QWidget* parent) {
  auto* header = new QWidget(parent);
  header->setFixedHeight(100);
  if (!m_tevlora || !m_tevlora->hasFileAt(0)) return header;
  const int index = m_tevlora->fileIndex();
  const int count = int(m_tevlora->channelFiles().size());
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(8, 16, 8, 8);
  // The step is handed to _moveFile. At either end of the file list the arrow is greyed and
  // disabled instead of wrapping around.
  const auto arrow = [this, header](char16_t glyph, const QString& name, bool enabled, int step) {
    auto* b = new ToolIconButton(
        glyph, enabled ? theme::colour(theme::kOrangeAccent) : theme::whiteF(0.2), name,
        [this, step] { _moveFile(step); }, header);
    b->setEnabled(enabled);
    return b;
  };
  row->addWidget(arrow(kChevronLeft, QStringLiteral("Previous channel file"), index > 0, -1));
  auto* middle = new QVBoxLayout;
  middle->setSpacing(6);
  // std::clamp needs an upper bound of at least 0, so count must be 1 or more here; the check for
  // a first file comes before for that reason.
  const Json& entry = m_tevlora->channelFiles()[size_t(std::clamp(index, 0, count - 1))];
  // An entry without a file name is titled "Playlist".
  const bool named = entry.is_object() && entry.contains("filename");
  const QString name = named ? m_tevlora->fileNameAt(index) : QStringLiteral("Playlist");
  auto* title = textLabel(name, 15, Qt::white, true, header);
  title->setObjectName("channelFileName");
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumWidth(0);
  // The ignored width hint keeps a long file name from widening the drawer.
  title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  middle->addWidget(title);
  auto* chip = plainTextLabel(QStringLiteral("%1 / %2").arg(index + 1).arg(count), header);
  chip->setObjectName("channelFileChip");
  chip->setAlignment(Qt::AlignCenter);
  chip->setStyleSheet(
      QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 10px; "
                     "font-size: 11px; font-weight: bold;")
          .arg(theme::css::colour(m_accent), theme::css::colour(theme::tint(m_accent, 0.15))));
  middle->addWidget(chip, 0, Qt::AlignHCenter);
  row->addLayout(middle, 1);
  row->addWidget(arrow(kChevronRight, QStringLiteral("Next channel file"), index < count - 1, 1));
  return header;
}

QWidget* TevloraScreen::_buildGroupList(QWidget* parent) {
  if (!m_tevlora || m_tevlora->groupNames().isEmpty()) return _buildEmptyState(parent);
  auto* scroll = new QScrollArea(parent);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(theme::css::scrollArea({}));
  auto* list = new QWidget;
  auto* rows = new QVBoxLayout(list);
  rows->setContentsMargins(4, 0, 4, 12);
  rows->setSpacing(2);
  const QStringList groups = m_tevlora->groupNames();
  const int selected = m_tevlora->shownGroupIndex();
  // The position in groupNames is what a click hands to _selectGroup, so the rows must keep that
  // order.
  for (int i = 0; i < groups.size(); ++i) {
    auto* row =
        new GroupRow(groups[i], int(m_tevlora->channelsOf(groups[i]).size()), i == selected, m_accent, list);
    // New rows start with the current search, or its marks would vanish with each rebuild.
    row->nameView()->setQuery(m_tevlora->searchText());
    connect(row, &QAbstractButton::clicked, this, [this, i] { _selectGroup(i); });
    rows->addWidget(row);
  }
  // Keeps a few rows together at the top.
  rows->addStretch(1);
  scroll->setWidget(list);
  return scroll;
}

// Replaces the contents only; the body widget stays, because the sidebar was built around it.
void TevloraScreen::_buildDrawer() {
  // Asked before the children go, since the focused row is about to be deleted.
  const bool hadFocus = m_drawerBody->isAncestorOf(focusWidget());
  // Deleting at once would change the list of children while the loop walks it.
  for (QObject* child : m_drawerBody->children())
    if (child->isWidgetType()) child->deleteLater();
  // A widget takes a new layout only after the old one is gone. On the first call there is none,
  // and deleting null does nothing.
  delete m_drawerBody->layout();
  auto* column = new QVBoxLayout(m_drawerBody);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(_buildDrawerHeader(m_drawerBody));
  column->addWidget(_buildGroupList(m_drawerBody), 1);
  // The focus stays inside the open drawer although the row that had it is gone.
  if (hadFocus) m_drawer->setFocus();
}

// Several changes within one pass of the event loop lead to a single rebuild; _buildMain clears
// the flag. The timer is bound to the page and does not fire once the page is destroyed.
void TevloraScreen::scheduleRebuild() {
  if (m_rebuildQueued) return;
  m_rebuildQueued = true;
  QTimer::singleShot(0, this, [this] {
    _buildMain();
    _buildDrawer();
  });
}

// Favourites are matched by the entry that favoriteEntryOf makes from a row, the same form
// _toggleFavorite stores. Both must use it, or hearts and list would disagree.
void TevloraScreen::_updateFavorites() {
  const QStringList favourites = m_c.storage ? m_c.storage->favChannels() : QStringList();
  if (m_badgeCount) m_badgeCount->setText(QString::number(favourites.size()));
  for (ChannelCard* card : std::as_const(m_cards))
    card->setFavorite(favourites.contains(channel_rows::favoriteEntryOf(card->row())));
}

void TevloraScreen::_toggleFavorite(const QStringList& row) {
  if (!m_c.storage) return;
  const QString entry = channel_rows::favoriteEntryOf(row);
  QStringList& list = m_c.storage->favChannels.edit();
  // removeOne reports whether the entry was there, so one call both tests and removes; an entry
  // not found is added at the end.
  if (!list.removeOne(entry)) list.append(entry);
  m_c.storage->favChannels.refresh();
  _saveFavChannelslist();
}

void TevloraScreen::_saveFavChannelslist() {
  if (m_c.storage) m_c.storage->saveFavChList(m_c.storage->favChannels());
}

void TevloraScreen::_showPop(QPoint position, const QStringList& row) {
  ChannelPopupMenu::show(this, m_c, row, position);
}

void TevloraScreen::onSearch(const QString& text) {
  if (m_tevlora) m_tevlora->search(text, sendFunction());
}

void TevloraScreen::_moveFile(int step) {
  if (m_tevlora) m_tevlora->moveFile(step, sendFunction());
}

void TevloraScreen::_handleRefresh() {
  if (m_tevlora) m_tevlora->refreshFiles(sendFunction());
}

// The clicked row is not deleted under its own signal, because the rebuild that follows the new
// index waits for the event loop.
void TevloraScreen::_selectGroup(int index) {
  if (!m_tevlora) return;
  m_tevlora->groupIndex.set(index);
  m_tevlora->refreshChannels();
  closeDrawer();
}

void TevloraScreen::openDrawer() {
  // Both are shown before the raise, which skips hidden widgets.
  m_scrim->show();
  m_drawer->show();
  _raiseOverlays();
  // A fallback for the next line: if no button is found, or the one found is disabled like the
  // left arrow at the first file, the focus remains on the drawer.
  m_drawer->setFocus();
  if (auto* first = m_drawerBody->findChild<QAbstractButton*>()) first->setFocus();
}

void TevloraScreen::closeDrawer() {
  m_drawer->hide();
  m_scrim->hide();
}

// Also false while the page itself is hidden, because visibility in Qt depends on the parents too.
bool TevloraScreen::isDrawerOpen() const { return m_drawer->isVisible(); }

QWidget* TevloraScreen::drawer() const { return m_drawer; }

// The overlays belong to no layout, so each resize must place them again. On a page of 500 by 800
// the drawer is 400 wide and the remote button sits at 428, 728, which is 20 from the right and
// bottom edges. From a width of 600 on, the button is hidden.
void TevloraScreen::_placeOverlays() {
  m_scrim->setGeometry(rect());
  m_drawer->setSidebarWidth(drawerWidthFor(width()));
  m_drawer->setGeometry(0, 0, drawerWidthFor(width()), height());
  m_remote->setVisible(width() < 600);
  m_remote->move(width() - m_remote->width() - 20, height() - m_remote->height() - 20);
  _raiseOverlays();
}

void TevloraScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  _placeOverlays();
  // The cards follow from the event loop, after this resize has been handled.
  if (m_grid) QTimer::singleShot(0, this, [this] { _layoutGrid(); });
}

void TevloraScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show of a screen object gets past this; showing the same object again sends
  // nothing.
  if (m_searchedOnce) return;
  m_searchedOnce = true;
  // Every visit asks the player again, once the page has been drawn.
  QTimer::singleShot(0, this, [this] { onSearch(m_tevlora ? m_tevlora->searchText() : QString()); });
}

bool TevloraScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_scrim && event->type() == QEvent::MouseButtonPress) {
    closeDrawer();
    // The press ends here, so it cannot also act on what lies beneath the scrim.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TevloraScreen::keyPressEvent(QKeyEvent* event) {
  // Escape is taken only while the drawer is open; otherwise it goes on to the base class like the
  // other keys.
  if (event->key() == Qt::Key_Escape && isDrawerOpen()) {
    closeDrawer();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace korvane
