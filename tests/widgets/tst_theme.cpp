// The theme's accent follows the stored theme colour live: parts of the main screen that are already on
// screen repaint in the new colour when the settings change, and go back to the default with the store.
#include "app_fixture.h"

#include "shared/theme/theme.h"
#include "shared/widgets/drawer_menu.h"
#include "shared/widgets/hud_global_header.h"
#include "shell/shell_layout.h"
#include "shell/shell_sources.h"
#include "shell/tablet_bottom_bar.h"

#include "shared/widgets/toggle_divider/horizontal_toggle_button.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

enum class Part { BottomBar, BarToggle, DrawerRow, Header };

constexpr QRgb kPink = 0xFFFF4081;

// Opaque pixels within a few steps of colour on every channel.
int pixelsNear(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 200 && std::abs(c.red() - colour.red()) <= 20 &&
          std::abs(c.green() - colour.green()) <= 20 && std::abs(c.blue() - colour.blue()) <= 20)
        ++n;
    }
  }
  return n;
}

}  // namespace

class TestTheme : public QObject {
  Q_OBJECT
  AppFixture app;
  std::unique_ptr<QWidget> window;

  // The part as the main screen builds it, on screen; returns what to picture.
  QWidget* build(Part part) {
    window = std::make_unique<QWidget>();
    window->resize(1280, 720);
    QWidget* shown = nullptr;
    switch (part) {
      case Part::BottomBar:
        app.tablet->isBottomBarShown.set(true);
        shown = new TabletBottomBar(window.get());
        shown->setGeometry(0, 0, 1280, TabletBottomBar::kHeight);
        break;
      case Part::BarToggle: {
        auto* shell = new ShellLayout(window.get());
        shell->setGeometry(window->rect());
        shown = shell->barToggle();
        break;
      }
      case Part::DrawerRow:
        app.tablet->setSelectedMenuIndex(0);  // lights "Home"
        shown = new DrawerMenu(DrawerRow::Form::Row, drawerMenuSource(), window.get());
        shown->setGeometry(0, 0, 300, 600);
        break;
      case Part::Header:
        shown = new HudGlobalHeader(hudHeaderSource(), window.get());
        shown->setGeometry(0, 0, 1280, ShellLayout::kHeaderHeight);
        break;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return shown;
  }

  void setThemeColour(quint32 argb) {
    app.storage->settings.edit().primarythemecolor = argb;
    app.storage->settings.refresh();
  }

 private slots:
  void init() {
    AppFixture::resetApp(1.0);
    app.startServices();
  }
  void cleanup() {
    window.reset();
    app.stopApp();
  }

  void accentFollowsTheThemeColour_data() {
    QTest::addColumn<Part>("part");
    QTest::newRow("bottom bar") << Part::BottomBar;
    QTest::newRow("bar toggle") << Part::BarToggle;
    QTest::newRow("lit drawer row") << Part::DrawerRow;
    QTest::newRow("header") << Part::Header;
  }
  void accentFollowsTheThemeColour() {
    QFETCH(Part, part);
    const QColor cyan = QColor::fromRgba(theme::kDefaultAccent);
    const QColor pink = QColor::fromRgba(kPink);
    QCOMPARE(theme::accentColour(), cyan);
    QWidget* shown = build(part);
    QVERIFY(shown);
    QVERIFY(pixelsNear(shown->grab().toImage(), cyan) > 0);
    QCOMPARE(pixelsNear(shown->grab().toImage(), pink), 0);

    setThemeColour(kPink);
    QCOMPARE(theme::accentColour(), pink);
    // The same widget, not a new one, now shows the new colour and none of the old.
    QTRY_VERIFY(pixelsNear(shown->grab().toImage(), pink) > 0);
    QCOMPARE(pixelsNear(shown->grab().toImage(), cyan), 0);

    setThemeColour(theme::kDefaultAccent);
    QTRY_VERIFY(pixelsNear(shown->grab().toImage(), cyan) > 0);
    QCOMPARE(pixelsNear(shown->grab().toImage(), pink), 0);
  }

  void accentIsTheDefaultOnceTheStoreIsGone() {
    setThemeColour(kPink);
    QCOMPARE(theme::accentColour(), QColor::fromRgba(kPink));
    app.stopApp();
    QCOMPARE(theme::accentColour(), QColor::fromRgba(theme::kDefaultAccent));
  }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
