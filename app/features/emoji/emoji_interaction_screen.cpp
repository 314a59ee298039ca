/*
 * Shows the transitions as cards beside or above a grid of emojis and sends the tapped emoji to
 * the player with the active transition. The constructor hands the transition records to the
 * interaction controller first, then builds the cards from what that controller returns. Taps on
 * cards and on the switch only change the controller's values; showState() then reads them back
 * into the widgets, so the look has one source. Resizes go through applyShape(), which turns the
 * same widgets between the two arrangements without building them again.
 */
#include "features/emoji/emoji_interaction_screen.h"

#include "core/commands/emoji_commands.h"
#include "data/my_storage_controller.h"
#include "features/emoji/emoji_card.h"
#include "features/emoji/interaction_controller.h"
#include "features/emoji/square_tile_grid.h"
#include "features/emoji/transition_card.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/plain_text_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace korvane {

namespace {

constexpr char16_t kSync = 0xe627;
constexpr char16_t kSyncDisabled = 0xe628;
const QColor kCardTint(0x00, 0xe5, 0xff);

// The area takes ownership of the content, which may therefore come without a parent. It stays out
// of the tab order, so Tab goes between the cards themselves.
QScrollArea* bareScrollArea(QWidget* content, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  KineticScroll::enable(area);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);
  area->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                     "QScrollBar { background: transparent; width: 4px; height: 4px; }"
                     "QScrollBar::handle { background: rgba(255,255,255,40); border-radius: 2px; }"
                     "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                     "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
  area->setWidget(content);
  return area;
}

}  // namespace

Json EmojiInteractionScreen::transitionRecords() {
  const std::pair<const char*, const char*> records[] = {
      {"fountain", "အောက်ခြေမှ အပေါ်သို့ ရေပန်းကဲ့သို့ လွင့်တက်ခြင်း။"},
      {"explosion", "မျက်နှာပြင်အလယ်မှ ပတ်ပတ်လည်သို့ ပြင်းထန်စွာ ပေါက်ကွဲထွက်ခြင်း။"},
      {"rain", "အပေါ်မှ အောက်သို့ မိုးရေစက်များကဲ့သို့ တန်းစီ၍ ကျလာခြင်း။"},
      {"snow", "အပေါ်မှ အောက်သို့ ဖြည်းညှင်းစွာ ဝဲလွင့်ကာ ကျဆင်းခြင်း။"},
      {"side_left", "ဘယ်ဘက်မှ ညာဘက်သို့ လေတိုက်သကဲ့သို့ လွင့်ထွက်ခြင်း။"},
      {"side_right", "ညာဘက်မှ ဘယ်ဘက်သို့ လွင့်ထွက်ခြင်း။"},
      {"wind", "သစ်ရွက်တွေအပေါ်က ကြွေကျလာသလိုမျိုး ဝဲပြီး အောက်ကို ကျခြင်း။"},
      {"floating", "အောက်ခြေမှ အပေါ်သို့ ပူဖောင်းများကဲ့သို့ အသာအယာ မြောတက်ခြင်း။"},
      {"fireworks", "အပေါ်စီးတွင် ပေါက်ကွဲပြီး အောက်သို့ ပြန်လည်ဖြာကျလာသည့် မီးရှူးမီးပန်းပုံစံ။"},
      {"wave", "ဘေးတိုက် လှိုင်းတံပိုးသဏ္ဌာန် တုန်ခါလျက် ဖြတ်သန်းသွားခြင်း။"},
  };
  Json list = Json::array();
  // Each pair becomes an object with two text fields, pushed in table order. The name is also what
  // a card's tap selects and what goes to the player, so a changed name changes the command.
  for (const auto& [name, description] : records)
    list.push_back(Json{{"name", name}, {"description", description}});
  return list;
}

QStringList EmojiInteractionScreen::emojiTexts() {
  static const char32_t codes[][2] = {
      {0x2764, 0xFE0F}, {0x1F496, 0}, {0x2728, 0},  {0x1F525, 0}, {0x1F44D, 0}, {0x1F4AF, 0}, {0x1F44F, 0},
      {0x1F64C, 0},     {0x1F606, 0}, {0x1F923, 0}, {0x1F970, 0}, {0x1F62E, 0}, {0x1F649, 0}, {0x1F444, 0},
      {0x1F62D, 0},     {0x1F60E, 0}, {0x1F339, 0}, {0x1F37B, 0}, {0x1F389, 0}, {0x1F388, 0}, {0x1F3A4, 0},
      {0x1F3B5, 0},     {0x1F483, 0}, {0x1F57A, 0}, {0x1F929, 0}, {0x1F4A5, 0}, {0x1F918, 0}, {0x1F4AA, 0},
      {0x1F308, 0},     {0x1F340, 0}, {0x1F315, 0}, {0x1F366, 0}};
  QStringList out;
  // A second value of 0 means one code point. Passing length 2 then would put a null character
  // into the text; the heart needs both, since U+FE0F asks for its colour form.
  for (const auto& c : codes) out << QString::fromUcs4(c, c[1] ? 2 : 1);
  return out;
}

EmojiInteractionScreen::EmojiInteractionScreen(InteractionController* interaction, WebsocketController* link,
                                               MyStorageController* storage, QWidget* parent)
    : QWidget(parent), m_interaction(interaction), m_link(link) {
  Q_UNUSED(storage);  // the theme follows its colour
  m_accent = theme::accentColour();
  // Every build offers the ten transitions again; the choice and the turn order stay.
  if (m_interaction) m_interaction->setTransitions(transitionRecords());

  m_outer = new QBoxLayout(QBoxLayout::TopToBottom, this);
  m_outer->setContentsMargins(10, 8, 10, 8);
  m_outer->setSpacing(10);
  m_column = new QWidget(this);
  auto* columnLayout = new QVBoxLayout(m_column);
  columnLayout->setContentsMargins(0, 0, 0, 0);
  columnLayout->setSpacing(8);
  columnLayout->addWidget(_buildTransitionHeader());
  // Comes after setTransitions(), whose records it reads back, and after m_column, which becomes
  // the parent of m_listScroll; it returns nothing and leaves its result in the members.
  _buildTransitionList();
  columnLayout->addWidget(m_listScroll, 1);
  m_divider = new QWidget(this);
  m_divider->setFixedWidth(1);
  m_divider->setStyleSheet(QStringLiteral("background: rgba(255,255,255,30);"));
  m_outer->addWidget(m_column);
  m_outer->addWidget(m_divider);
  m_outer->addWidget(_buildEmojiGrid(), 1);

  // Subscribed only now that the switch and the cards exist, because showState() uses them without
  // a check.
  if (m_interaction) {
    m_interaction->isAutoCycle.observe(this, [this](bool) { showState(); });
    m_interaction->selectedTransition.onChange(this, [this](const QString&) { showState(); });
  }
  // A starting arrangement before the first resize; m_portrait is already true here, and only
  // m_shapeChosen makes this call go through.
  applyShape(true);
}

QWidget* EmojiInteractionScreen::_buildTransitionHeader() {
  auto* header = new QWidget(m_column);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(4, 0, 0, 0);
  auto* title = plainTextLabel(QStringLiteral("ANIMATION"), header);
  title->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,200); background: transparent; font-size: 12px;"
                     " font-weight: 800; letter-spacing: 2px;"));
  row->addWidget(title);
  row->addStretch(1);
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(36, 36);
  look.iconSize = 20;
  look.iconColour = QColor(255, 255, 255, 90);
  look.fill = QColor(255, 255, 255, 8);
  look.border = QColor(255, 255, 255, 25);
  QColor litFill = m_accent;
  litFill.setAlphaF(0.2);
  look.litFill = litFill;
  look.litBorder = m_accent;
  look.litIconColour = m_accent;
  look.litFadeMs = 200;
  m_switch = new ControlButton(
      kSyncDisabled, {}, look,
      [this] {
        // Flips auto-cycling; the turn order goes on where it was.
        if (m_interaction) m_interaction->isAutoCycle.set(!m_interaction->isAutoCycle());
      },
      header);
  m_switch->setSpokenName(QStringLiteral("Auto cycle"));
  row->addWidget(m_switch);
  return header;
}

void EmojiInteractionScreen::_buildTransitionList() {
  auto* content = new QWidget;
  m_list = new QBoxLayout(QBoxLayout::LeftToRight, content);
  m_list->setContentsMargins(0, 0, 0, 0);
  m_list->setSpacing(8);
  // With no controller there are no cards, and the header and the grid are still built.
  const QList<TransitionInfo> transitions =
      m_interaction ? m_interaction->transitions() : QList<TransitionInfo>();
  for (const TransitionInfo& t : transitions) {
    auto* card = new TransitionCard(t.name, t.description, m_accent, content);
    // The name is copied into the handler because t refers to a list that is gone once this method
    // returns.
    connect(card, &TransitionCard::clicked, this, [this, name = t.name] {
      // Choosing a transition ends auto-cycling; nothing goes to the player.
      if (!m_interaction) return;
      // Auto-cycling goes off before the name is set, so what reacts to the new selection already
      // reads the flag as off.
      if (m_interaction->isAutoCycle()) m_interaction->isAutoCycle.set(false);
      m_interaction->selectedTransition.set(name);
    });
    // The previous card is read before this one is appended; with last() taken afterwards a card
    // would be chained to itself.
    if (!m_cards.isEmpty()) setTabOrder(m_cards.last(), card);
    m_cards.append(card);
    m_list->addWidget(card);
  }
  // The stretch takes the space left over, so a few cards stay together at the start of the strip
  // instead of spreading out.
  m_list->addStretch(1);
  m_listScroll = bareScrollArea(content, m_column);
}

QWidget* EmojiInteractionScreen::_buildEmojiGrid() {
  m_grid = new SquareTileGrid({0, 100}, 10);
  QList<QWidget*> tiles;
  for (const QString& emoji : emojiTexts()) {
    auto* card = new EmojiCard(emoji, kCardTint);
    connect(card, &EmojiCard::clicked, this, [this, emoji] { _sendInteraction(emoji); });
    m_emojis.append(card);
    tiles.append(card);
  }
  m_grid->setTiles(tiles);
  return bareScrollArea(m_grid, this);
}

void EmojiInteractionScreen::_sendInteraction(const QString& emoji) {
  // Both are checked before the transition is asked for, so a missing link does not use up a turn.
  if (!m_interaction || !m_link) return;
  // With auto-cycling on this takes the next turn, also when the link then drops the command.
  const QString transition = m_interaction->getActiveTransition();
  m_link->sendCommandToPlayer(cmd::interaction(transition, emoji, cmd::Source::Player));
}

void EmojiInteractionScreen::showState() {
  const bool autoCycle = m_interaction && m_interaction->isAutoCycle();
  const QString selected = m_interaction ? m_interaction->selectedTransition() : QString();
  for (TransitionCard* card : std::as_const(m_cards)) card->setState(card->name() == selected, autoCycle);
  m_switch->setLit(autoCycle);
  m_switch->setGlyph(autoCycle ? kSync : kSyncDisabled);
  m_switch->setAccessibleDescription(autoCycle ? QStringLiteral("on") : QStringLiteral("off"));
}

void EmojiInteractionScreen::applyShape(bool portrait) {
  // Resizes come in long runs; only one that crosses from one shape to the other goes on. The
  // first call passes whatever the shape, since m_portrait starts with a value nothing was laid
  // out for.
  if (m_shapeChosen && portrait == m_portrait) return;
  m_shapeChosen = true;
  m_portrait = portrait;
  for (TransitionCard* card : std::as_const(m_cards))
    card->setShape(portrait ? TransitionCard::Shape::Portrait : TransitionCard::Shape::Landscape);
  // The cards run along the strip or down the column, and scrolling is allowed only in that
  // direction.
  m_list->setDirection(portrait ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  m_listScroll->setHorizontalScrollBarPolicy(portrait ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  m_listScroll->setVerticalScrollBarPolicy(portrait ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  m_outer->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  m_divider->setVisible(!portrait);
  if (portrait) {
    // Undoes both ends of setFixedWidth() from landscape; with the width left at 200 the strip
    // would not span the page.
    m_column->setMinimumWidth(0);
    m_column->setMaximumWidth(QWIDGETSIZE_MAX);
    // The strip keeps 105 px and the column no more than it needs, so the emoji grid gets the
    // remaining height.
    m_listScroll->setFixedHeight(kStripHeight);
    m_column->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  } else {
    m_column->setFixedWidth(kColumnWidth);
    m_listScroll->setMinimumHeight(0);
    m_listScroll->setMaximumHeight(QWIDGETSIZE_MAX);
    m_column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  m_grid->setColumns({0, portrait ? 100 : 90});
}

void EmojiInteractionScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Equal sides count as portrait: 600 by 600 is portrait, 601 by 600 landscape.
  applyShape(width() <= height());
}

}  // namespace korvane
