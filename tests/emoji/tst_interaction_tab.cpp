// The interaction tab against the fake player: the ten transitions set at each build, the 32 emojis and
// their code points, what a tap sends with and without auto-cycling, the tap rules of the cards and the
// switch, portrait and landscape by the tab's own shape, and keyboard reach.
#include "../equalizer/page_fixture.h"
#include "../support/finger_drag.h"

#include "features/emoji/emoji_card.h"
#include "features/emoji/emoji_interaction_screen.h"
#include "features/emoji/interaction_controller.h"
#include "features/emoji/square_tile_grid.h"
#include "features/emoji/transition_card.h"

#include <QScrollArea>

#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

const QStringList kTransitions = {"fountain",   "explosion", "rain",     "snow",      "side_left",
                                  "side_right", "wind",      "floating", "fireworks", "wave"};

QString interaction(const QString& type, const QString& icon) {
  return QStringLiteral("{'interaction': {'type': '%1', 'icon': '%2'}}").arg(type, icon);
}

}  // namespace

class TestInteractionTab : public QObject {
  Q_OBJECT
  PageFixture p;
  std::unique_ptr<EmojiInteractionScreen> tab;

  InteractionController* controller() { return Registry::instance().find<InteractionController>(); }
  void open(QSize size = {700, 900}) {
    tab = std::make_unique<EmojiInteractionScreen>(controller(), p.f.link(), p.f.storage);
    QVERIFY(showActive(tab.get(), size));
  }
  EmojiCard* emoji(const QString& text) { return named<EmojiCard>(tab.get(), text); }
  TransitionCard* card(const QString& label) { return named<TransitionCard>(tab.get(), label); }
  void tapEmoji(const QString& text) { QTest::mouseClick(emoji(text), Qt::LeftButton); }

 private slots:
  void init() { QVERIFY(p.setUp()); }
  void cleanup() {
    tab.reset();
    p.tearDown();
  }

  void everyBuildSetsTheTenTransitions() {
    controller()->setTransitions(Json::array({Json{{"name", "old"}, {"description", ""}}}));
    controller()->selectedTransition.set("snow");
    controller()->cycleCounter = 4;
    open();
    QStringList names;
    for (const TransitionInfo& t : controller()->transitions()) names << t.name;
    QCOMPARE(names, kTransitions);
    QCOMPARE(controller()->transitions().at(5).description, QString::fromUtf8("ညာဘက်မှ ဘယ်ဘက်သို့ လွင့်ထွက်ခြင်း။"));
    QCOMPARE(controller()->selectedTransition(), QString("snow"));  // the choice and the turn stay
    QCOMPARE(controller()->cycleCounter, 4);
    QCOMPARE(tab->transitionCards().size(), 10);
    QCOMPARE(tab->transitionCards().at(4)->accessibleName(), QString("SIDE LEFT"));
  }

  void theEmojisAndTheirCodePoints() {
    const QList<QList<char32_t>> expected = {
        {0x2764, 0xFE0F}, {0x1F496}, {0x2728},  {0x1F525}, {0x1F44D}, {0x1F4AF}, {0x1F44F}, {0x1F64C},
        {0x1F606},        {0x1F923}, {0x1F970}, {0x1F62E}, {0x1F649}, {0x1F444}, {0x1F62D}, {0x1F60E},
        {0x1F339},        {0x1F37B}, {0x1F389}, {0x1F388}, {0x1F3A4}, {0x1F3B5}, {0x1F483}, {0x1F57A},
        {0x1F929},        {0x1F4A5}, {0x1F918}, {0x1F4AA}, {0x1F308}, {0x1F340}, {0x1F315}, {0x1F366}};
    const QStringList texts = EmojiInteractionScreen::emojiTexts();
    QCOMPARE(texts.size(), 32);
    for (int i = 0; i < 32; ++i) {
      QList<char32_t> codes;
      for (uint c : texts[i].toUcs4()) codes << char32_t(c);
      QCOMPARE(codes, expected[i]);
    }
    open();
    QCOMPARE(tab->emojiCards().size(), 32);
    QCOMPARE(tab->emojiCards().first()->emoji(), texts.first());
  }

  void aTapSendsTheSelectedTransition() {
    open();
    tapEmoji(QString::fromUtf8("🔥"));
    QCOMPARE(p.flushed(), QStringList{interaction("rain", QString::fromUtf8("🔥"))});
  }

  void autoCycleTakesTurns() {
    open();
    QTest::mouseClick(tab->autoCycleSwitch(), Qt::LeftButton);
    QVERIFY(controller()->isAutoCycle());
    QVERIFY(tab->autoCycleSwitch()->isLit());
    for (TransitionCard* c : tab->transitionCards()) QVERIFY(c->isHighlighted());
    const QString heart = EmojiInteractionScreen::emojiTexts().first();
    QStringList sent;
    for (int i = 0; i < 11; ++i) {
      tapEmoji(heart);
      QCOMPARE(controller()->selectedTransition(), kTransitions[i % 10]);
      sent << interaction(kTransitions[i % 10], heart);
    }
    QCOMPARE(p.flushed(), sent);
  }

  void autoCycleOffAndOnAgain() {
    open();
    const QString star = QString::fromUtf8("✨");
    QTest::mouseClick(tab->autoCycleSwitch(), Qt::LeftButton);
    for (int i = 0; i < 3; ++i) tapEmoji(star);
    QTest::mouseClick(tab->autoCycleSwitch(), Qt::LeftButton);
    QVERIFY(!controller()->isAutoCycle());
    QCOMPARE(controller()->selectedTransition(), QString("rain"));
    QVERIFY(card("RAIN")->isHighlighted());
    QVERIFY(!card("SNOW")->isHighlighted());
    QCOMPARE(p.flushed().size(), 3);
    p.f.player->clearRecords();
    tapEmoji(star);
    QTest::mouseClick(tab->autoCycleSwitch(), Qt::LeftButton);  // on again: the counter was not reset
    tapEmoji(star);
    QCOMPARE(p.flushed(), QStringList({interaction("rain", star), interaction("snow", star)}));
  }

  void aTransitionCardEndsAutoCycleAndSendsNothing() {
    open();
    controller()->isAutoCycle.set(true);
    testing::bringIntoView(card("SIDE LEFT"));
    QTest::mouseClick(card("SIDE LEFT"), Qt::LeftButton);
    QVERIFY(!controller()->isAutoCycle());
    QCOMPARE(controller()->selectedTransition(), QString("side_left"));
    QVERIFY(card("SIDE LEFT")->isHighlighted());
    QVERIFY(!card("RAIN")->isHighlighted());
    QCOMPARE(card("SIDE LEFT")->markGlyph(), char16_t(0xe837));
    QCOMPARE(card("RAIN")->markGlyph(), char16_t(0xe836));
    QVERIFY(p.flushed().isEmpty());
  }

  void portraitAndLandscapeByTheTabsShape_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("portrait");
    QTest::newRow("square is portrait") << QSize(700, 700) << true;
    QTest::newRow("tall") << QSize(600, 900) << true;
    QTest::newRow("wide") << QSize(1100, 700) << false;
  }
  void portraitAndLandscapeByTheTabsShape() {
    QFETCH(QSize, size);
    QFETCH(bool, portrait);
    open(size);
    QCOMPARE(tab->isPortrait(), portrait);
    TransitionCard* sideRight = card("SIDE RIGHT");
    QCOMPARE(sideRight->isDescriptionShown(), portrait);
    auto* strip = qobject_cast<QScrollArea*>(sideRight->parentWidget()->parentWidget()->parentWidget());
    QVERIFY(strip);
    if (portrait) {
      QCOMPARE(strip->height(), EmojiInteractionScreen::kStripHeight);
      QCOMPARE(sideRight->width(), TransitionCard::kPortraitWidth);
    } else {
      QCOMPARE(strip->parentWidget()->width(), EmojiInteractionScreen::kColumnWidth);
    }
    SquareTileGrid* grid = tab->emojiGrid();
    const int limit = portrait ? 100 : 90;
    QVERIFY(grid->tileSize(grid->width()) <= limit);
    const int n = grid->columnCount(grid->width());
    if (n > 1) QVERIFY((grid->width() - (n - 2) * 10) / (n - 1) > limit);  // as many columns as fit
    QCOMPARE(tab->emojiCards().at(1)->width(), grid->tileSize(grid->width()));
    QCOMPARE(tab->emojiCards().at(1)->height(), tab->emojiCards().at(1)->width());
  }

  void everyControlNamedAndReachedByTab() {
    open({700, 900});
    const QList<QWidget*> controls = shownControls(tab.get());
    QCOMPARE(controls.size(), 1 + 10 + 32);
    const QList<QWidget*> reached = tabWalk(tab->autoCycleSwitch());
    for (QWidget* c : controls) {
      QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());
      QVERIFY2(reached.contains(c), qPrintable(c->accessibleName()));
    }
    // Space on a focused card selects it.
    card("WIND")->setFocus();
    QTest::keyClick(card("WIND"), Qt::Key_Space);
    QCOMPARE(controller()->selectedTransition(), QString("wind"));
  }
};

QTEST_MAIN(TestInteractionTab)
#include "tst_interaction_tab.moc"
