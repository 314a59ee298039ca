/*
 * Puts together the message box, a row of tabs with one page each and a strip of quick reactions
 * floating over the right side, and turns taps into commands for the player. The field and the
 * message controller keep the same text in both directions, so sending reads the controller and
 * clearing it clears the field. New lists from the player rebuild the rows and tiles. The tab bar
 * and the page stack share one index, so a tab and its page must be added in the same order.
 * Swipes are read by an event filter on the application, limited to the pages.
 */
#include "features/emoji/emoji_screen.h"

#include "core/commands/emoji_commands.h"
#include "core/helpers/haptics.h"
#include "core/helpers/icons.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/emoji/emoji_interaction_screen.h"
#include "features/emoji/emoji_message_controller.h"
#include "features/emoji/emoji_tile.h"
#include "features/emoji/interaction_controller.h"
#include "features/emoji/message_row.h"
#include "features/emoji/square_tile_grid.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/thumb_image_cache.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace korvane {

Q_LOGGING_CATEGORY(lcEmoji, "korvane.emoji")

namespace {

constexpr char16_t kSend = 0xe163;
constexpr char16_t kEmojiFace = 0xea22;
constexpr char16_t kChatBubble = 0xe0ca;
constexpr char16_t kEmojiOutline = 0xe24e;
constexpr char16_t kPanTool = 0xe925;
constexpr char16_t kStar = 0xe838;
constexpr char16_t kSmile = 0xe815;
// The strip's width and its distances from the right and bottom edges. The pages derive their
// right margin from the first two: 75 + 5 + 8 = 88 px, which keeps their content out from under
// the strip.
constexpr int kQuickWidth = 75;
constexpr int kQuickRight = 5;
constexpr int kQuickBottom = 60;
constexpr qreal kSwipeDistance = 80;
constexpr int kEmojiCacheWidth = 300;

// Returned without a parent; adding it to the page stack gives it one. With the horizontal bar off
// the content follows the width of the view and only grows downwards.
QScrollArea* verticalScroll(QWidget* content) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setFocusPolicy(Qt::NoFocus);
  area->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                     "QScrollBar:vertical { background: transparent; width: 4px; }"
                     "QScrollBar::handle:vertical { background: rgba(255,255,255,40); border-radius: 2px; }"
                     "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                     "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
  area->setWidget(content);
  return area;
}

// The text at a position of a player's entry: a text as it is, a number as written; nothing otherwise.
std::optional<QString> entryText(const Json& entry, size_t position) {
  // The size is checked before the index, since reading past the end of a constant JSON array is
  // undefined: position 1 needs at least two elements.
  if (!entry.is_array() || entry.size() <= position) return std::nullopt;
  const Json& v = entry[position];
  if (v.is_string() || v.is_number()) return textForm(v);
  return std::nullopt;
}

}  // namespace

EmojiScreen::EmojiScreen(EmojiMessageController* messages, WebsocketController* link,
                         MyStorageController* storage, TabletMainController* tablet,
                         InteractionController* interaction, ServerDataController* data, QWidget* parent)
    : QWidget(parent), m_messages(messages), m_link(link), m_tablet(tablet), m_interaction(interaction) {
  setObjectName(QStringLiteral("EmojiScreen"));
  m_accent = theme::accentColour();
  // Read once: a change of the feature map shows at the next build of the page.
  m_hasInteraction = data && data->isGranted("ar");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 6, 8, 6);
  column->setSpacing(6);
  column->addWidget(_buildAppBar());

  m_tabs = new QTabBar(this);
  m_tabs->setAccessibleName(QStringLiteral("Emoji page tabs"));
  m_tabs->setExpanding(true);
  // In a narrow window the tabs share the width and elide their titles, instead of tiny scroll arrows.
  m_tabs->setUsesScrollButtons(false);
  m_tabs->setElideMode(Qt::ElideRight);
  m_tabs->setDrawBase(false);
  m_tabs->setDocumentMode(true);
  m_tabs->setIconSize(QSize(18, 18));
  m_tabs->setStyleSheet(
      QStringLiteral("QTabBar::tab { color: rgba(255,255,255,150); background: transparent; padding: 8px "
                     "16px; border: none;"
                     " border-bottom: 2px solid transparent; font-weight: 700; letter-spacing: 1px; }"
                     "QTabBar::tab:selected { color: %1; border-bottom: 2px solid %1; }"
                     "QTabBar::tab:focus { background: rgba(255,255,255,18); }")
          .arg(m_accent.name()));
  m_pages = new QStackedWidget(this);
  // Added first because isInteractionCurrent() tests for index 0; without this tab, index 0 is the
  // messages page.
  if (m_hasInteraction) {
    m_tabs->addTab(icons::icon(kEmojiFace, m_accent, 18), QStringLiteral("Interaction"));
    m_interactionTab = new EmojiInteractionScreen(m_interaction, m_link, storage, m_pages);
    // The quick-reaction strip lies over the page's right side: the grid's last column stays clear of it.
    if (QLayout* tab = m_interactionTab->layout()) tab->setContentsMargins(10, 8, kQuickWidth + kQuickRight + 8, 8);
    m_pages->addWidget(m_interactionTab);
  }
  m_tabs->addTab(icons::icon(kChatBubble, m_accent, 18), QStringLiteral("MESSAGES"));
  m_pages->addWidget(_buildMessageList());
  m_tabs->addTab(icons::icon(kEmojiOutline, m_accent, 18), QStringLiteral("EMOJIS"));
  m_pages->addWidget(_buildEmojiGrid());
  connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
  column->addWidget(m_tabs);
  column->addWidget(m_pages, 1);
  showTab(0);

  // A child of the screen but not of its layout, so it can lie over the pages; resizeEvent()
  // places it.
  m_quick = _buildVerticalQuickActions();

  if (m_messages) {
    m_messages->emojiMessage.observe(this, [this](const EmojiMessageModel& model) {
      showMessages(model.message);
      showEmojis(model.emoji);
    });
    m_messages->messageController.observe(this, [this](const QString& text) {
      // Typing writes to the controller, which calls back here with the same text. Setting it
      // again would move the cursor to the end, so an equal text is left alone.
      if (m_field->text() == text) return;
      // Quiet while the text is set, or textChanged would write it straight back to the
      // controller.
      const QSignalBlocker quiet(m_field);
      m_field->setText(text);
    });
  }
  // On the application, because a press on a row or tile goes to that widget and would not reach a
  // filter on the page itself.
  qApp->installEventFilter(this);
}

// ---- building ------------------------------------------------------------------------------------------

QWidget* EmojiScreen::_buildAppBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(10);
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(40, 40);
  look.iconSize = 24;
  look.iconColour = m_accent;
  look.fill = QColor(255, 255, 255, 12);
  auto* home = new ControlButton(
      icons::kHome, {}, look,
      [this] {
        if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
      },
      bar);
  home->setSpokenName(QStringLiteral("Home"));
  row->addWidget(home);
  row->addWidget(_buildGlassInput(), 1);
  return bar;
}

QWidget* EmojiScreen::_buildGlassInput() {
  auto* glass = new QFrame;
  glass->setObjectName(QStringLiteral("glassInput"));
  glass->setStyleSheet(
      QStringLiteral("#glassInput { background: rgba(255,255,255,22); border: 1px solid "
                     "rgba(255,255,255,40); border-radius: 22px; }"));
  auto* row = new QHBoxLayout(glass);
  row->setContentsMargins(16, 2, 4, 2);
  row->setSpacing(4);
  m_field = new QLineEdit(glass);
  m_field->setPlaceholderText(QStringLiteral("Enter Message..."));
  m_field->setAccessibleName(QStringLiteral("Message"));
  m_field->setFrame(false);
  m_field->setStyleSheet(
      QStringLiteral("QLineEdit { background: transparent; color: white; font-size: 15px; border: none;"
                     " selection-background-color: %1; }")
          .arg(m_accent.name()));
  // The keyboard's enter key sends nothing: only the send button does.
  connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (m_messages) m_messages->messageController.set(text);
  });
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(38, 38);
  look.iconSize = 20;
  look.iconColour = m_accent;
  look.fill = Qt::transparent;
  look.border = Qt::transparent;
  m_send = new ControlButton(
      kSend, {}, look, [this] { _handleSend(); }, glass);
  m_send->setSpokenName(QStringLiteral("Send"));
  row->addWidget(m_field, 1);
  row->addWidget(m_send);
  glass->setFixedHeight(46);
  return glass;
}

QWidget* EmojiScreen::_buildMessageList() {
  m_messageList = new QWidget;
  m_messageColumn = new QVBoxLayout(m_messageList);
  m_messageColumn->setContentsMargins(6, 8, kQuickWidth + kQuickRight + 8, 8);
  m_messageColumn->setSpacing(8);
  // Takes the free height below the rows and stays the last item; showMessages() counts on it.
  m_messageColumn->addStretch(1);
  return verticalScroll(m_messageList);
}

QWidget* EmojiScreen::_buildEmojiGrid() {
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(6, 8, kQuickWidth + kQuickRight + 8, 8);
  m_grid = new SquareTileGrid({3, 0}, 10, holder);
  layout->addWidget(m_grid);
  layout->addStretch(1);
  return verticalScroll(holder);
}

QWidget* EmojiScreen::_buildVerticalQuickActions() {
  auto* strip = new QFrame(this);
  strip->setObjectName(QStringLiteral("quickActions"));
  strip->setStyleSheet(
      QStringLiteral("#quickActions { background: rgba(20,26,34,200); border: 1px solid "
                     "rgba(255,255,255,40); border-radius: 18px; }"
                     "#quickDivider { background: rgba(255,255,255,30); }"));
  auto* column = new QVBoxLayout(strip);
  column->setContentsMargins(4, 8, 4, 8);
  column->setSpacing(4);
  const struct {
    char16_t glyph;
    const char* label;
    const char* word;
  } reactions[] = {{kPanTool, "Clap", "clap"}, {kStar, "Wow", "wow"}, {kSmile, "Haha", "haha"}};
  QWidget* previous = nullptr;
  for (const auto& r : reactions) {
    if (previous) {
      auto* divider = new QWidget(strip);
      divider->setObjectName(QStringLiteral("quickDivider"));
      divider->setAttribute(Qt::WA_StyledBackground);
      divider->setFixedHeight(1);
      column->addWidget(divider);
    }
    ControlButton* button =
        _quickVerticalBtn(r.glyph, QString::fromLatin1(r.label), QString::fromLatin1(r.word));
    // Comes before setTabOrder(), which needs both widgets in the same window.
    button->setParent(strip);
    column->addWidget(button, 0, Qt::AlignHCenter);
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  strip->setFixedWidth(kQuickWidth);
  // No outer layout sizes the strip, so it takes its height from its own content here;
  // placeQuickActions() reads that height.
  strip->adjustSize();
  strip->raise();
  return strip;
}

ControlButton* EmojiScreen::_quickVerticalBtn(char16_t glyph, const QString& label, const QString& word) {
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Rounded;
  look.arrangement = ControlButton::Arrangement::IconAboveText;
  look.size = QSize(62, 56);
  look.iconSize = 22;
  look.fontPx = 11;
  look.bold = true;
  look.iconColour = m_accent;
  look.textColour = QColor(255, 255, 255, 210);
  look.fill = Qt::transparent;
  look.border = Qt::transparent;
  return new ControlButton(glyph, label, look, [this, word] { _handleQuickReaction(word); });
}

// ---- showing -------------------------------------------------------------------------------------------

void EmojiScreen::showMessages(const Json& messages) {
  // The layout drops deleted widgets by itself, but m_rows would keep dangling pointers, and the
  // tab order below starts from its last element: hence the clear().
  qDeleteAll(m_rows);
  m_rows.clear();
  int skipped = 0;
  for (const Json& entry : messages) {
    // Position 1 holds the text: [7, "Hello"] gives a row "Hello", while [7] or [7, null] is
    // counted and left out.
    const std::optional<QString> text = entryText(entry, 1);
    if (!text) {
      ++skipped;
      continue;
    }
    auto* row = new MessageRow(*text, m_messageList);
    connect(row, &MessageRow::clicked, this, [this, message = *text] {
      if (m_link) m_link->sendCommandToPlayer(cmd::sendMessage(message, cmd::Source::Player));
    });
    // Before the closing stretch: with only the stretch there the index is 1 - 1 = 0, with two
    // rows it is 3 - 1 = 2, so rows keep the player's order.
    m_messageColumn->insertWidget(m_messageColumn->count() - 1, row);
    if (!m_rows.isEmpty()) setTabOrder(m_rows.last(), row);
    m_rows.append(row);
  }
  if (skipped) qCWarning(lcEmoji) << skipped << "prepared message(s) without a text at position 1; not shown";
}

void EmojiScreen::showEmojis(const Json& emojis) {
  QList<QWidget*> tiles;
  int skipped = 0;
  for (const Json& entry : emojis) {
    // Only a missing id drops an entry. The picture at position 2 is optional: if it is absent or
    // not a text, the tile is made all the same with an empty picture text.
    const std::optional<QString> id = entryText(entry, 0);
    if (!id) {
      ++skipped;
      continue;
    }
    // Decoded at first draw, once for the run, within the cache's bounds; no picture: a placeholder.
    const QString base64 =
        entry.size() > 2 && entry[2].is_string() ? toQString(entry[2].get<std::string>()) : QString();
    auto* tile = new EmojiTile(
        *id, ThumbImageCache::providerFor(base64, QStringLiteral("emoji:") + *id, kEmojiCacheWidth));
    connect(tile, &EmojiTile::clicked, this, [this, id = *id] {
      if (m_link) m_link->sendCommandToPlayer(cmd::emojiId(id));
    });
    tiles.append(tile);
  }
  m_grid->setTiles(tiles);
  if (skipped) qCWarning(lcEmoji) << skipped << "emoji(s) without an id at position 0; not shown";
}

QStringList EmojiScreen::tabTitles() const {
  QStringList out;
  for (int i = 0; i < m_tabs->count(); ++i) out << m_tabs->tabText(i);
  return out;
}

void EmojiScreen::showTab(int index) {
  // Both are set, as the bar sends no signal when it is already on this index; otherwise the
  // second call finds the page in place.
  m_tabs->setCurrentIndex(index);
  m_pages->setCurrentIndex(index);
}

bool EmojiScreen::isInteractionCurrent() const { return m_hasInteraction && m_tabs->currentIndex() == 0; }

void EmojiScreen::placeQuickActions() {
  if (!m_quick) return;
  // In an 800 px wide page the left edge is at 800 - 5 - 75 = 720. Measured from the page's own
  // size, so a resize has to run this again.
  m_quick->move(width() - kQuickRight - m_quick->width(), height() - kQuickBottom - m_quick->height());
  m_quick->raise();
}

void EmojiScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeQuickActions();
}

// Sees a left press and its release on the pages, remembers where the press began and judges the
// whole way only at the release. Everything except a completed swipe returns false, so the widgets
// get their events as usual.
bool EmojiScreen::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The quick reactions are not inside m_pages, so a press on them starts no swipe.
  if (!widget || !(widget == m_pages || m_pages->isAncestorOf(widget))) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  if (type == QEvent::MouseButtonPress) {
    m_swiping = true;
    // Global, since a widget's own coordinates would shift if the list scrolls under the finger.
    m_swipeFrom = mouse->globalPosition();
    return false;
  }
  if (!m_swiping) return false;
  // Cleared before the tests, so a press is judged once, also when the release comes by a second
  // time for a parent widget.
  m_swiping = false;
  const QPointF d = mouse->globalPosition() - m_swipeFrom;
  // At least 80 px sideways, and at least twice as far sideways as up or down: (-100, 30) passes,
  // (-100, 60) fails since 100 < 120, and (60, 0) is too short.
  if (std::abs(d.x()) < kSwipeDistance || std::abs(d.x()) < 2 * std::abs(d.y())) return false;
  const int next = m_tabs->currentIndex() + (d.x() < 0 ? 1 : -1);
  // No wrapping round: beyond the first or last tab the release goes on to the widget as a normal
  // one.
  if (next < 0 || next >= m_tabs->count()) return false;
  // A swipe is no tap: the control it started on is not pressed.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
  showTab(next);
  // Swallows the release, so the widget it was meant for sends no click; that is also why the
  // button had to be lifted by hand.
  return true;
}

// ---- actions
// -----------------------------------------------------------------------------------------------

void EmojiScreen::_handleSend() {
  if (!m_messages || !m_link) return;
  const QString text = m_messages->messageController();
  if (text.isEmpty()) return;  // blanks only are not empty: they go as they are
  // Asking for the active transition takes a turn when auto-cycling, just as a tap on an emoji
  // does. With the tab current but no interaction controller, the text goes out as a plain message
  // below.
  if (isInteractionCurrent() && m_interaction) {
    // An interaction keeps the text, for another turn.
    m_link->sendCommandToPlayer(
        cmd::interaction(m_interaction->getActiveTransition(), text, cmd::Source::User));
    return;
  }
  // The text goes only once the link has taken it: offline it stays for the user to send again.
  if (m_link->sendCommandToPlayer(cmd::sendMessage(text, cmd::Source::User)))
    m_messages->messageController.set({});
}

void EmojiScreen::_handleQuickReaction(const QString& word) {
  Haptics::instance().lightImpact();
  if (m_link) m_link->sendCommandToPlayer(cmd::sendMessage(word, cmd::Source::Player));
}

}  // namespace korvane
