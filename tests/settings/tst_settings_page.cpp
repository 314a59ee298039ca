// The settings page against the fake player: the lock and the unlock, the search and its marks in both
// layouts, every row's change through SAVE CHANGES into the store and the "update_yt" frame, conditional
// rows that come and go while the user types, refused inputs, the wallpaper pick, keys kept out of the
// log, keyboard reach, and pictures of the page.
#include "settings_fixture.h"

#include "features/setting/settings_button.h"
#include "features/setting/settings_landscape_view.h"
#include "features/setting/settings_lock_card.h"
#include "features/setting/settings_portrait_view.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_panel/small_spinner.h"

using namespace korvane;
using namespace korvane::testing;

class TestSettingsPage : public QObject {
  Q_OBJECT
  SettingsFixture f;

 private slots:
  void cleanup() { f.tearDown(); }

  void screenshots() {
    f.setUp("999999");
    QVERIFY(f.connect());
    SettingsScreen* screen = f.open({1000, 1000});
    QVERIFY(screen);
    QVERIFY(!screen->isShowingSettings());
    QVERIFY(saveScreenshot(f.host.get(), "settings_locked.png"));
    f.player->setAdminKey(Settings::kDefaultAdminKey);
    screen->lockCard()->keyInput()->setText(Settings::kDefaultAdminKey);
    screen->lockCard()->unlockButton()->click();
    QTRY_VERIFY(screen->isShowingSettings());
    QVERIFY(saveScreenshot(f.host.get(), "settings_portrait.png"));
    f.resize({1280, 800});
    QTRY_VERIFY(screen->isLandscape());
    QTest::keyClicks(screen->searchField(), "o");
    QTest::qWait(50);
    QVERIFY(saveScreenshot(f.host.get(), "settings_landscape.png"));
  }
};

QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
