// The glass panel kit, the strip toggles and the backdrop blur, driven as real widgets.
#include "core/helpers/icons.h"
#include "core/helpers/observable.h"
#include "core/helpers/registry.h"
#include "shared/widgets/accent_text_button.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/glass_panel/glass_home_button.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_panel/glass_panel_empty_state.h"
#include "shared/widgets/glass_panel/glass_panel_header.h"
#include "shared/widgets/glass_panel/glass_panel_loading_state.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/label_paint_cache.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"
#include "shared/widgets/overlay_sidebar.h"
#include "shared/widgets/search_box.h"
#include "shared/widgets/slide_in_panel.h"
#include "shared/widgets/toggle_divider/horizontal_toggle_button.h"
#include "shared/widgets/toggle_divider/vertical_toggle_button.h"
#include "shell/tabletmain_controller.h"

#include <QAccessible>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace korvane;

namespace {

// A plain widget filled with one colour, to stand behind or beside glass.
class Swatch : public QWidget {
 public:
  // The swatch paints itself in its paint event, so it appears in a window grab and in the
  // backdrop behind glass like any other widget. Siblings stack in the order they are made, so a
  // swatch lies below or above the glass depending on when it was constructed.
  Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) {}

 protected:
  // The temporary painter lives until the end of the statement, so it is already closed when the
  // paint event returns.
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

 private:
  QColor m_colour;
};

// A label the paint cache leaves alone (another class), drawn by QLabel's own painting every time.
class UncachedLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// Each value is one way a label's look can change after a copy of it was kept. A new value also
// needs a case in change() and a row in labelCopyLooksLikeTheLabel_data().
enum class LabelChange { Text, Colour, Font, Disabled, Size };

// Applied to the cached and the plain label alike, so any difference between the two afterwards
// comes from the cache and not from the change.
void change(QLabel* label, LabelChange what) {
  switch (what) {
    case LabelChange::Text:
      label->setText(QStringLiteral("Second line of text"));
      break;
    case LabelChange::Colour:
      label->setStyleSheet(QStringLiteral("color: #ff4080;"));
      break;
    case LabelChange::Font: {
      QFont font = label->font();
      font.setPixelSize(21);
      font.setBold(true);
      label->setFont(font);
      break;
    }
    case LabelChange::Disabled:
      label->setEnabled(false);
      break;
    case LabelChange::Size:
      // Narrower than the 240 by 30 the label started with, but taller. Both sizes fit in the 240
      // by 40 area that is compared, so what the old size leaves behind shows up as well.
      label->resize(120, 40);
      break;
  }
}

enum class Strip { Vertical, Horizontal };
enum class Input { Mouse, Space, Return };

// The toggle writes to the flag it is given, so the flag must outlive the toggle. The tests
// declare the flag first for that reason: locals are destroyed in reverse order.
std::unique_ptr<HudToggleButton> makeToggle(Strip strip, Observable<bool>& flag) {
  const QColor accent = Qt::cyan;
  if (strip == Strip::Vertical) {
    auto toggle = std::make_unique<VerticalHudToggleButton>(accent, flag);
    toggle->resize(25, 600);
    return toggle;
  }
  auto toggle = std::make_unique<HorizontalHudToggleButton>(accent, flag);
  toggle->resize(900, 25);
  return toggle;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data runs once
// for each row that the partner adds.
class TestGlassKit : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every test and every data row, so a controller registered by one run cannot be
  // found by the next.
  void init() { Registry::instance().reset(); }

  void togglesFlipTheirFlag_data() {
    QTest::addColumn<Strip>("strip");
    QTest::addColumn<Input>("input");
    // Only the mouse rows use this column. The key rows carry false just to fill it, as a key
    // press has no position.
    QTest::addColumn<bool>("awayFromKnob");
    QTest::newRow("vertical, tap on knob") << Strip::Vertical << Input::Mouse << false;
    QTest::newRow("vertical, tap on empty strip") << Strip::Vertical << Input::Mouse << true;
    QTest::newRow("vertical, space") << Strip::Vertical << Input::Space << false;
    QTest::newRow("vertical, return") << Strip::Vertical << Input::Return << false;
    QTest::newRow("horizontal, tap on knob") << Strip::Horizontal << Input::Mouse << false;
    QTest::newRow("horizontal, tap on empty strip") << Strip::Horizontal << Input::Mouse << true;
    QTest::newRow("horizontal, space") << Strip::Horizontal << Input::Space << false;
    QTest::newRow("horizontal, return") << Strip::Horizontal << Input::Return << false;
  }
  void togglesFlipTheirFlag() {
    QFETCH(Strip, strip);
    QFETCH(Input, input);
    QFETCH(bool, awayFromKnob);
    // Starts true, so the first input must give false. Three inputs in a row prove that the toggle
    // turns the flag both ways instead of setting it once.
    Observable<bool> flag(true);
    auto toggle = makeToggle(strip, flag);
    toggle->show();
    QVERIFY(QTest::qWaitForWindowExposed(toggle.get()));
    QVERIFY(!toggle->accessibleName().isEmpty());
    QVERIFY(toggle->focusPolicy() & Qt::TabFocus);
    // In the 25 by 600 vertical strip the centre is (12, 299), while (3, 3) lies in the top left
    // corner. The whole strip must react, not just its middle.
    const QPoint where = awayFromKnob ? QPoint(3, 3) : toggle->rect().center();
    for (bool expected : {false, true, false}) {
      switch (input) {
        case Input::Mouse:
          QTest::mouseClick(toggle.get(), Qt::LeftButton, {}, where);
          break;
        case Input::Space:
          QTest::keyClick(toggle.get(), Qt::Key_Space);
          break;
        case Input::Return:
          QTest::keyClick(toggle.get(), Qt::Key_Return);
          break;
      }
      QCOMPARE(flag.get(), expected);
    }
  }

  void stripRepaintsShowTheNewAccent_data() {
    QTest::addColumn<Strip>("strip");
    QTest::newRow("vertical") << Strip::Vertical;
    QTest::newRow("horizontal") << Strip::Horizontal;
  }
  void stripRepaintsShowTheNewAccent() {
    QFETCH(Strip, strip);
    Observable<bool> flag(true);
    auto toggle = makeToggle(strip, flag);
    // This second toggle is first painted after its accent has changed, so it cannot hold a
    // picture in the old colour. It shares the flag with the first one, which leaves the accent
    // history as the only difference between them.
    auto fresh = makeToggle(strip, flag);
    const QImage cyan = toggle->grab().toImage();
    toggle->setAccent(Qt::magenta);
    fresh->setAccent(Qt::magenta);
    const QImage magenta = toggle->grab().toImage();
    // Without this check the comparison below would also pass if neither toggle took on the new
    // accent.
    QVERIFY(magenta != cyan);
    QCOMPARE(magenta, fresh->grab().toImage());
  }

  // A label repainted from its kept copy looks as QLabel draws it, also after a change of what it shows.
  void labelCopyLooksLikeTheLabel_data() {
    QTest::addColumn<LabelChange>("what");
    QTest::newRow("text") << LabelChange::Text;
    QTest::newRow("colour") << LabelChange::Colour;
    QTest::newRow("font") << LabelChange::Font;
    QTest::newRow("disabled") << LabelChange::Disabled;
    QTest::newRow("size") << LabelChange::Size;
  }
  void labelCopyLooksLikeTheLabel() {
    QFETCH(LabelChange, what);
    LabelPaintCache::install();
    QWidget window;
    window.resize(300, 100);
    auto* cached = new QLabel(QStringLiteral("First line"), &window);
    auto* plain = new UncachedLabel(QStringLiteral("First line"), &window);
    // The casts give both list entries the same type, which the braced list needs before the loop
    // can deduce what it holds.
    for (QLabel* label : {static_cast<QLabel*>(cached), static_cast<QLabel*>(plain)}) {
      QPalette palette = label->palette();
      // The active and inactive groups get the same colour, so the picture does not depend on
      // whether the window has the focus. The disabled group is left alone, so disabling the label
      // still changes its look.
      palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0x40c0ff));
      palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x40c0ff));
      label->setPalette(palette);
      label->resize(240, 30);
    }
    // The cached label stays at the top and grows to at most 40 high, so the two compared areas,
    // rows 0 to 39 and 50 to 89, do not overlap.
    plain->move(0, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(LabelPaintCache::covers(cached));
    QVERIFY(!LabelPaintCache::covers(plain));
    // What the window really shows (a grab would have the labels paint themselves), once a label that
    // changed has painted itself and made its copy.
    const auto shown = [&window](const QLabel* label) {
      // The first repaint lets a changed label paint itself, the event loop then gives the cache
      // its turn to make the copy, and the second repaint draws from that copy. With a single
      // repaint the test could compare two labels that both painted themselves.
      window.repaint();
      QCoreApplication::processEvents();
      window.repaint();
      // The area has a fixed size instead of the label's own, so pictures taken before and after a
      // resize can be compared.
      return window.screen()->grabWindow(window.winId(), label->x(), label->y(), 240, 40).toImage();
    };
    QCOMPARE(shown(cached), shown(plain));
    const QImage before = shown(cached);
    change(cached, what);
    change(plain, what);
    const QImage after = shown(cached);
    // Shows that the change is visible at all. Otherwise an outdated copy could pass unnoticed.
    QVERIFY(after != before);
    QCOMPARE(after, shown(plain));
  }

  // A label that shrinks to nothing between its paint and its copy is left to paint itself.
  void labelShrunkBeforeItsCopyIsLeftAlone() {
    LabelPaintCache::install();
    QWidget window;
    window.resize(300, 100);
    auto* label = new QLabel(QStringLiteral("First line"), &window);
    label->resize(240, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Let the first paint and its copy finish before warnings count as failures, so that only the
    // shrinking below is judged.
    window.repaint();
    QCoreApplication::processEvents();
    // From here a matching warning fails the test. This is the real check, as the test compares no
    // pictures: a painter opened on an empty pixmap prints such a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter::begin|inactive painter")));
    // The new text makes the kept copy outdated, so the next repaint has to go through the label's
    // own painting and ask for a new copy.
    label->setText(QStringLiteral("Second line"));
    label->repaint();  // paints itself; its copy is made after this paint
    label->resize(0, 0);
    QCoreApplication::processEvents();
    // Back at full size, the label goes through another paint and another turn of the event loop,
    // so a warning that comes late is caught too.
    label->resize(240, 30);
    window.repaint();
    QCoreApplication::processEvents();
  }

  void slideInPanelKeepsNoEffectOnceIn() {
    QWidget page;
    page.resize(800, 500);
    auto* panel = new SlideInPanel(&page);
    panel->setContent(new QLabel(QStringLiteral("Keys")));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The moving glass is a child of the panel and is found by its object name, so renaming that
    // object breaks this test.
    auto* glass = page.findChild<QWidget*>(QStringLiteral("slideInPanel"));
    QVERIFY(glass);
    // No events are processed before the next check, so the effect has to be in place when
    // setWanted returns, not at the first frame of the animation.
    panel->setWanted(true);
    QVERIFY(glass->graphicsEffect());  // it fades in
    // At rest the right edge of the glass meets the page's: in the 800 wide page, glass 300 wide
    // would stand at x 500. Position and effect are awaited together because the effect may go
    // slightly after the last move.
    QTRY_VERIFY(glass->isVisible() && glass->pos().x() == page.width() - glass->width() &&
                !glass->graphicsEffect());
    panel->setWanted(false);
    QVERIFY(glass->graphicsEffect());  // and out
    QTRY_VERIFY(!glass->isVisible());
    // Checked without waiting, so the effect must already be gone when the glass is seen to be
    // hidden.
    QVERIFY(!glass->graphicsEffect());
  }

  void toggleRunsGivenActionInsteadOfFlipping() {
    Observable<bool> flag(false);
    int taps = 0;
    // With a third argument the tap runs that action and leaves the flag to it. The action here
    // only counts, so the flag must still be false at the end.
    VerticalHudToggleButton toggle(Qt::cyan, flag, [&] { ++taps; });
    toggle.resize(25, 400);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(2, 390));
    QCOMPARE(taps, 1);
    QCOMPARE(flag.get(), false);
  }

  // Angles are in degrees and grow clockwise, as in Qt's painting: 0 points right, 90 down, 180
  // left and 270 up.
  void arrowTurnsWithTheFlag_data() {
    QTest::addColumn<Strip>("strip");
    QTest::addColumn<double>("whenTrue");
    QTest::addColumn<double>("whenFalse");
    QTest::newRow("vertical: right, left") << Strip::Vertical << 0.0 << 180.0;
    QTest::newRow("horizontal: down, up") << Strip::Horizontal << 90.0 << 270.0;
  }
  void arrowTurnsWithTheFlag() {
    QFETCH(Strip, strip);
    QFETCH(double, whenTrue);
    QFETCH(double, whenFalse);
    Observable<bool> flag(true);
    auto toggle = makeToggle(strip, flag);
    // A new toggle stands at the angle of its flag straight away, without turning there first.
    QCOMPARE(toggle->arrowRotation(), whenTrue);
    flag.set(false);
    // The target follows the flag at once, while the drawn angle takes time to catch up. Code that
    // needs the final direction should therefore read the target.
    QCOMPARE(toggle->targetRotation(), whenFalse);
    // Half a turn's time is enough for the arrow to have left its starting angle. The final angle
    // then gets three times the turn's length, which leaves room for a slow machine.
    QTest::qWait(HudToggleButton::kTurnMs / 2);
    QVERIFY(toggle->arrowRotation() != whenTrue);
    QTRY_COMPARE_WITH_TIMEOUT(toggle->arrowRotation(), whenFalse, HudToggleButton::kTurnMs * 3);
  }

  // Whether the button is enabled follows from whether it has a handler, both at construction and
  // when the handler is replaced later.
  void iconButtonNeedsAHandler() {
    int presses = 0;
    GlassIconButton idle(new SmallSpinner(Qt::white), {}, QStringLiteral("Refresh"));
    idle.show();
    QVERIFY(!idle.isEnabled());
    QTest::mouseClick(&idle, Qt::LeftButton);
    QTest::keyClick(&idle, Qt::Key_Return);
    QCOMPARE(presses, 0);

    GlassIconButton live(
        icons::kRefresh, Qt::white, [&] { ++presses; }, QStringLiteral("Refresh"));
    live.show();
    QVERIFY(live.isEnabled());
    QCOMPARE(live.accessibleName(), QStringLiteral("Refresh"));
    QTest::mouseClick(&live, Qt::LeftButton);
    QTest::keyClick(&live, Qt::Key_Return);
    QTest::keyClick(&live, Qt::Key_Space);
    // One click, one Return and one Space make three presses, so each way of pressing counts
    // exactly once.
    QCOMPARE(presses, 3);
    // Taking the handler away from a working button must disable it again.
    live.setOnPressed({});
    QVERIFY(!live.isEnabled());
  }

  void homeButtonOfAnyHeaderOpensHome_data() {
    QTest::addColumn<int>("actions");
    QTest::newRow("no actions") << 0;
    QTest::newRow("two actions") << 2;
  }
  void homeButtonOfAnyHeaderOpensHome() {
    QFETCH(int, actions);
    // The header is not handed this controller, so the home button has to reach it through the
    // registry.
    auto* main = Registry::instance().putPermanent(new TabletMainController);
    // Starts far from 0, so the index of 0 checked at the end can only come from the press.
    main->setSelectedMenuIndex(999);
    QList<QWidget*> views;
    for (int i = 0; i < actions; ++i)
      views << new GlassIconButton(
          icons::kRefresh, Qt::white, [] {}, "Action");
    GlassPanelHeader header(icons::kWifi, Qt::cyan, QColor(0, 188, 212, 50), "Wi-Fi", "Networks", views);
    header.resize(600, 64);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    GlassHomeButton* home = header.homeButton();
    QCOMPARE(home->accessibleName(), QStringLiteral("Home"));
    QVERIFY(home->isEnabled());
    // The actions stand 8 apart, and 8 before the home button; without actions the home button ends the row.
    const int homeLeft = home->geometry().left();
    if (actions > 0) {
      // QRect::right() is the last column inside the rectangle, hence the extra 1. A button at 400
      // that is 40 wide has its right at 439, and a neighbour at 448 gives 448 - 439 - 1 = 8.
      QCOMPARE(views[1]->geometry().left() - views[0]->geometry().right() - 1, 8);
      QCOMPARE(homeLeft - views.last()->geometry().right() - 1, 8);
    }
    // For a header 600 wide this is column 599, so no margin is left after the home button.
    QCOMPARE(home->geometry().right(), header.rect().right());
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(main->selectedMenuIndex.get(), 0);
    QCOMPARE(main->lastMenuIndex.get(), 0);
  }

  void emptyStateButtonRunsItsAction() {
    int retries = 0;
    GlassPanelEmptyState empty(
        icons::kWifiOff, "No networks found", Qt::cyan, "Scan again", [&] { ++retries; }, icons::kRefresh);
    empty.resize(400, 300);
    empty.show();
    QCOMPARE(empty.button()->accessibleName(), QStringLiteral("Scan again"));
    QTest::mouseClick(empty.button(), Qt::LeftButton);
    // Key_Enter is the key on the number pad, a different code from Key_Return, and the button
    // must accept it too.
    QTest::keyClick(empty.button(), Qt::Key_Enter);
    QCOMPARE(retries, 2);
  }

  void cardMarginKeepsTheBoxInside_data() {
    QTest::addColumn<bool>("panelLook");
    QTest::addColumn<int>("margin");
    QTest::newRow("editor: edge to edge") << false << 0;
    QTest::newRow("panel: 16 free on every side") << true << 16;
  }
  void cardMarginKeepsTheBoxInside() {
    QFETCH(bool, panelLook);
    QFETCH(int, margin);
    QWidget window;
    window.resize(400, 300);
    // Made before the card, so it lies below it and shows wherever the card paints nothing.
    new Swatch(Qt::red, &window);
    window.findChild<Swatch*>()->setGeometry(window.rect());
    auto* child = new QLabel("content");
    GlassCard* card = panelLook ? GlassCard::panel(child, &window) : GlassCard::editor(child, &window);
    card->setGeometry(50, 50, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // For the panel look, the 300 by 200 card with 16 free on each side leaves a box at (16, 16)
    // of 268 by 168. The editor's box is the whole card.
    QCOMPARE(card->boxRect(), card->rect().adjusted(margin, margin, -margin, -margin));
    const QImage shot = window.grab().toImage();
    // Inside the margin the background shows untouched; at the box's corner the rounding leaves it too.
    if (margin > 0) QCOMPARE(shot.pixelColor(50 + margin / 2, 150), QColor(Qt::red));
    // For the panel this is pixel (66, 66), the box's own top left corner. It stays red only if
    // the blur and the tint are clipped to the rounded shape.
    QCOMPARE(shot.pixelColor(50 + margin, 50 + margin), QColor(Qt::red));
    QVERIFY(child->geometry().left() >= margin);
  }

  void blurShowsWhatLiesBehind() {
    QWidget window;
    window.resize(400, 300);
    auto* black = new Swatch(Qt::black, &window);
    black->setGeometry(window.rect());
    auto* red = new Swatch(Qt::red, &window);  // stacked below the card
    // Red covers columns 100 to 299 and the card 50 to 349, so both red edges lie behind the glass
    // with black on either side.
    red->setGeometry(100, 0, 200, 300);
    auto* card = new GlassCard(new QWidget, std::nullopt, 10, 8, 0.0, 0.0, 0.0, &window);
    card->setGeometry(50, 50, 300, 200);
    auto* above = new Swatch(Qt::green, &window);  // stacked above: covers, never blurred in
    above->setGeometry(0, 0, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    const QColor middle = shot.pixelColor(200, 150);  // far from the red edges: red
    QVERIFY2(middle.red() > 200 && middle.green() < 40, qPrintable(middle.name()));
    // Half of what surrounds this column is red and half is black, so a blurred red lands near
    // 127. A sharp backdrop would give about 0 or 255, both outside the accepted range.
    const QColor edge = shot.pixelColor(100, 150);  // at the red edge: a blend of red and black
    QVERIFY2(edge.red() > 60 && edge.red() < 200, qPrintable(edge.name()));
    const QColor left = shot.pixelColor(60, 150);  // over black, past the blur's reach
    QVERIFY2(left.red() < 40 && left.green() < 40, qPrintable(left.name()));
  }

  void blurIsCachedUntilTheBackgroundChanges() {
    QWidget window;
    window.resize(500, 400);
    auto* back = new Swatch(Qt::darkBlue, &window);
    back->setGeometry(window.rect());
    auto* holder = new QWidget(&window);
    holder->setGeometry(0, 0, 500, 400);
    auto* sidebar = new OverlaySidebar(new QWidget, 300, holder);
    sidebar->setGeometry(0, 0, 300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BackdropBlur* blur = sidebar->backdrop();
    // The first grab comes with a paint that may arrive after the window is exposed. Later counts
    // are compared with this one, so the number of grabs made during start-up does not matter.
    QTRY_VERIFY(blur->grabCount() >= 1);
    const int first = blur->grabCount();
    // repaint() paints at once, where update() would merge the five calls into one paint and prove
    // much less.
    for (int i = 0; i < 5; ++i) sidebar->repaint();
    QCOMPARE(blur->grabCount(), first);  // reused

    // Invalidating only marks the copy as outdated for this test's purpose; the count is read
    // after the repaint that needs a new one.
    blur->invalidate();
    sidebar->repaint();
    QCOMPARE(blur->grabCount(), first + 1);

    // A new width changes the area behind the glass, so the old copy no longer fits even though
    // the background is the same.
    sidebar->setSidebarWidth(280);
    sidebar->repaint();
    QCOMPARE(blur->grabCount(), first + 2);

    // Called on the window, this must reach the sidebar's backdrop two levels down, inside the
    // holder.
    BackdropBlur::invalidateWithin(&window);
    sidebar->repaint();
    QCOMPARE(blur->grabCount(), first + 3);
  }

  // An ancestor slides the sidebar across the window (the frames of a slide): the glass shows the part of
  // the backdrop behind each new place from one whole-window copy, and grabs its exact area once more
  // when it has come to rest.
  void slidingGlassGrabsOnceAndAgainAtRest() {
    QWidget window;
    window.resize(600, 400);
    auto* back = new Swatch(Qt::black, &window);
    back->setGeometry(window.rect());
    auto* red = new Swatch(Qt::red, &window);
    red->setGeometry(300, 0, 300, 400);
    auto* holder = new QWidget(&window);
    holder->setGeometry(0, 0, 600, 400);
    auto* sidebar = new OverlaySidebar(new QWidget, 200, holder);
    sidebar->setGeometry(0, 0, 200, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BackdropBlur* blur = sidebar->backdrop();
    QTRY_VERIFY(blur->grabCount() >= 1);
    const int before = blur->grabCount();

    // These are 38 steps with no event loop between them, so a timer cannot fire and add the grab
    // at rest to the count of the slide.
    for (int x = 10; x <= 380; x += 10) {
      holder->move(x, 0);
      sidebar->repaint();
    }
    QVERIFY2(blur->grabCount() <= before + 1, qPrintable(QString::number(blur->grabCount() - before)));
    // Over the red half now: the copy shows what lies behind the new place, under the sidebar's tint.
    QColor middle = window.grab().toImage().pixelColor(380 + 100, 200);
    // The sidebar now covers columns 380 to 579, all within the red half from 300 to 599. The
    // pixel at 480 is its middle, well away from the black. A copy that had not followed the move
    // would be dark here.
    QVERIFY2(middle.red() > 120 && middle.green() < 40, qPrintable(middle.name()));

    // Read after the window grab above, since that paints the sidebar as well. Waiting then runs
    // the event loop, which the grab at rest depends on.
    const int slid = blur->grabCount();
    QTRY_COMPARE(blur->grabCount(), slid + 1);  // at rest: the exact area again
    sidebar->repaint();
    QCOMPARE(blur->grabCount(), slid + 1);
    middle = window.grab().toImage().pixelColor(380 + 100, 200);
    QVERIFY2(middle.red() > 120 && middle.green() < 40, qPrintable(middle.name()));
  }

  // Text set through the accessibility interface is an edit like typing; the box's own showText is not.
  void searchBoxReportsTextSetThroughAccessibility() {
    SearchBox box(QStringLiteral("Search"), Qt::cyan);
    QSignalSpy edits(&box, &SearchBox::textEdited);
    box.showText(QStringLiteral("from the model"));
    QCOMPARE(edits.count(), 0);
    auto* field = box.findChild<QLineEdit*>();
    QVERIFY(field);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
    QVERIFY(access);
    access->setText(QAccessible::Value, QStringLiteral("aung"));
    // The whole text arrives as one edit, not as one signal per letter.
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.first().first().toString(), QStringLiteral("aung"));
  }

  void spinnersStopWhenHidden() {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* small = new SmallSpinner(Qt::white, 16);
    auto* centred = new CenteredLoadingIndicator;
    auto* loading = new GlassPanelLoadingState(Qt::cyan, "Loading...");
    row->addWidget(small);
    row->addWidget(centred);
    row->addWidget(loading);
    QCOMPARE(small->size(), QSize(16, 16));
    QCOMPARE(small->strokeWidth(), 2.0);
    const QList<CircularProgress*> all{small, centred->indicator(), loading->indicator()};
    // Built but not shown yet, so nothing may be running.
    for (auto* spinner : all) QVERIFY(!spinner->isAnimating());
    window.show();
    // Checked with no event loop in between, so the animation has to start from the show itself.
    // Hiding the window must stop it just as directly, although the spinners inside were not
    // hidden one by one.
    for (auto* spinner : all) QVERIFY(spinner->isAnimating());
    window.hide();
    for (auto* spinner : all) QVERIFY(!spinner->isAnimating());
    window.show();
    // Hiding one spinner in a visible window stops that one alone; its neighbours keep turning.
    small->hide();
    QVERIFY(!small->isAnimating());
    QVERIFY(centred->indicator()->isAnimating());
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below must stay,
// because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestGlassKit)
#include "tst_glass_kit.moc"
