// The connection page and the player editors over the real controllers: tiles, tap to connect, logout
// before switching players, delete and edit, the PIN dialog, the version alert, the new-player rules,
// keyboard and screen-reader reach, and the whole road from an empty store to a connected player.
#include "login_fixture.h"

#include "core/commands/link_commands.h"
#include "core/life_cycle_controller.h"
#include "features/login/edit_server_screen.h"
#include "features/login/filled_button.h"
#include "features/login/login_screen.h"
#include "features/login/new_server_screen.h"
#include "features/login/player_editor_page.h"
#include "features/login/scan_pin_dialog.h"
#include "features/login/server_tile.h"
#include "features/login/version_alert_dialog.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/header_action_button.h"
#include "shared/widgets/mobile/mobile_login_appbar.h"
#include "shared/widgets/pressable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QGraphicsOpacityEffect>
#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Gives null when the dialog on top is of another type, so a QVERIFY on the result checks which
// dialog is open, and a comparison with nullptr checks that this kind is not.
template <typename T>
T* dialogOf() {
  return qobject_cast<T*>(Overlay::instance().topDialog());
}

// Searches the whole subtree by exact accessible name, hidden buttons included; the first match
// wins and no match gives null. Tests that care about visibility must ask for it separately.
QAbstractButton* buttonNamed(QWidget* root, const QString& name) {
  for (auto* b : root->findChildren<QAbstractButton*>()) {
    if (b->accessibleName() == name) return b;
  }
  return nullptr;
}

QLineEdit* fieldNamed(QWidget* root, const QString& name) {
  for (auto* e : root->findChildren<QLineEdit*>()) {
    if (e->accessibleName() == name) return e;
  }
  return nullptr;
}

// Puts text into a field the way assistive technology does: through the field's accessible interface.
bool setThroughAccessibility(QLineEdit* field, const QString& how, const QString& text) {
  // The interface is the one a screen reader would use, so the text arrives without key events and
  // any rule tied to typing alone would be bypassed.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
  if (!iface) return false;
  if (how == "set value") {
    iface->setText(QAccessible::Value, text);
  } else if (how == "insert") {
    if (!iface->editableTextInterface()) return false;
    // Inserting at the character count appends: what the field already holds stays in front of the
    // new text.
    iface->editableTextInterface()->insertText(iface->textInterface()->characterCount(), text);
  } else if (how == "replace") {
    if (!iface->editableTextInterface()) return false;
    // The range from 0 to the character count covers the whole field, so pre-filled text does not
    // survive.
    iface->editableTextInterface()->replaceText(0, iface->textInterface()->characterCount(), text);
  } else {
    // An unknown way fails instead of doing nothing, so a misspelt data row cannot pass unnoticed.
    return false;
  }
  return true;
}

// Checks hidden controls as well as visible ones. A QVERIFY that fails here returns from this
// helper only: the test is marked failed, but the calling test function runs on.
void checkReach(QWidget* root) {
  for (auto* b : root->findChildren<QAbstractButton*>()) {
    QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->metaObject()->className()));
    // TabFocus is one bit of the policy. StrongFocus contains it and passes; ClickFocus and
    // NoFocus do not, as the keyboard could not reach such a button.
    QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->accessibleName()));
  }
  for (auto* e : root->findChildren<QLineEdit*>()) {
    QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->placeholderText()));
    QVERIFY(e->focusPolicy() & Qt::TabFocus);
  }
}

}  // namespace

// Drives the screens through the fixture's link, storage, tablet state and discovery. Qt Test runs
// init and cleanup around each test function and each data row, so records, notices and menu state
// are set up anew for each row.
class TestLoginScreens : public QObject {
  Q_OBJECT
  LoginFixture f;

  // The page has no parent and is not shown, so it gets its size by hand and tests ask
  // isVisibleTo() rather than isVisible(). The unique_ptr destroys it when the test function
  // returns, before cleanup() takes the controllers away.
  std::unique_ptr<LoginScreen> page() {
    auto screen = std::make_unique<LoginScreen>(f.link(), f.storage, f.tablet, f.discovery());
    screen->resize(1000, 700);
    return screen;
  }

 private slots:
  void init() { f.setUp(); }
  void cleanup() { f.tearDown(); }

  void emptyStoreShowsGuideCardsAndScanButton() {
    auto screen = page();
    QVERIFY(screen->isShowingEmptyState());
    QVERIFY(buttonNamed(screen.get(), "Quick Connect via QR"));
    QVERIFY(buttonNamed(screen.get(), "Add Local Player Manually"));
    QVERIFY(screen->scanButton()->isVisibleTo(screen.get()));
    buttonNamed(screen.get(), "Add Local Player Manually")->click();
    // The button opens nothing itself: it moves the tablet's menu index, and 101 is the index the
    // new-player test also sets before it builds the editor.
    QCOMPARE(f.tablet->selectedMenuIndex(), 101);
    checkReach(screen.get());
  }

  // The page's app bar: add always, QR pairing only while not connected, home only on a phone-wide
  // window while connected; nothing at all while no player is saved. The page has no second copy.
  void appbarFollowsTheLinkAndTheWidth_data() {
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing saved") << false << false << 420 << QStringList{};
    QTest::newRow("saved, link down, phone")
        << true << false << 420 << QStringList{"Add player", "Scan QR code"};
    QTest::newRow("saved, link down, tablet")
        << true << false << 900 << QStringList{"Add player", "Scan QR code"};
    QTest::newRow("connected, phone") << true << true << 420 << QStringList{"Back", "Add player"};
    QTest::newRow("connected, tablet") << true << true << 900 << QStringList{"Add player"};
  }
  void appbarFollowsTheLinkAndTheWidth() {
    QFETCH(bool, saved);
    QFETCH(bool, connected);
    QFETCH(int, width);
    QFETCH(QStringList, shown);
    if (saved) {
      ServerItemPtr r = f.addRecord("Fake", "127.0.0.5", QString::number(f.first->wsPort()));
      if (connected) {
        // The record must be the current server before onCheckAndConnect() runs, as the call
        // itself names no player. The link is up before the page is built, so the bar has to read
        // the state it finds, not wait for a change.
        f.link()->currentServer.set(r);
        f.link()->onCheckAndConnect(true);
        QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 5000);
      }
    }
    QWidget window;
    window.resize(width, 700);
    // The window owns the page through the parent pointer, so the page is not deleted by hand.
    auto* screen = new LoginScreen(f.link(), f.storage, f.tablet, f.discovery(), &window);
    screen->resize(width, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* bar = screen->findChild<MobileLoginAppbar*>();
    QVERIFY(bar);
    // The comparison is retried to give the bar time to settle after the window appears. With no
    // player saved its height must come down to 0, not merely lose its buttons.
    QTRY_COMPARE(bar->height(), saved ? MobileLoginAppbar::kHeight : 0);
    QStringList visible;
    // The order back, add, QR is also the order of the names in the data rows; changing one means
    // changing the other.
    for (auto* b : {bar->backButton(), bar->addButton(), bar->qrButton()}) {
      if (b->isVisibleTo(&window)) visible << b->accessibleName();
    }
    QCOMPARE(visible, shown);
    // With players saved the guide cards are gone, and no other control of the page adds or pairs.
    for (auto* b : screen->findChildren<QAbstractButton*>()) {
      // The bar's own buttons were compared above, so only the rest of the page is searched for
      // duplicates.
      if (!b->isVisibleTo(&window) || bar->isAncestorOf(b)) continue;
      const QString name = b->accessibleName();
      // With nothing saved the guide cards are allowed to show, so the check bites only in the
      // rows with a saved player.
      QVERIFY2(!saved || (name != "Add Local Player Manually" && name != "Quick Connect via QR"),
               qPrintable(name));
    }
    // Each click overwrites the same menu index, so each result is compared before the next button
    // is pressed.
    if (shown.contains("Scan QR code")) {
      bar->qrButton()->click();
      QCOMPARE(f.tablet->selectedMenuIndex(), 103);
    }
    if (shown.contains("Back")) {
      bar->backButton()->click();
      QCOMPARE(f.tablet->selectedMenuIndex(), 0);
    }
    if (saved) {
      bar->addButton()->click();
      QCOMPARE(f.tablet->selectedMenuIndex(), 101);
    }
  }

  void tilesShowStatus_data() {
    QTest::addColumn<bool>("matched");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("status");
    QTest::newRow("active") << true << true << "Active";
    QTest::newRow("same network") << true << false << "Same Network";
    QTest::newRow("other network") << false << false << "Different Network";
  }
  void tilesShowStatus() {
    QFETCH(bool, matched);
    QFETCH(bool, online);
    QFETCH(QString, status);
    ServerItemPtr r = f.addRecord("P", "127.0.0.5", "8091", matched);
    // The flag is set before the page exists, so the tile takes it up when it is built and no
    // refresh is needed.
    r->isServerOnline = online;
    auto screen = page();
    QCOMPARE(screen->tiles().size(), 1);
    ServerTile* tile = screen->tiles().first();
    QCOMPARE(tile->statusText(), status);
    QCOMPARE(tile->accessibleName(), QString("P"));
    // Only a faint tile carries an opacity effect (it would render the tile again at every repaint).
    auto* faint = qobject_cast<QGraphicsOpacityEffect*>(tile->graphicsEffect());
    // A matched tile must have no effect at all; an effect with opacity 1.0 would fail here too.
    QCOMPARE(faint != nullptr, !matched);
    if (faint) QCOMPARE(faint->opacity(), 0.45);
    tile->click();
    // Only a player in the device's network can be tapped.
    QCOMPARE(f.link()->currentServer().get() == r.get(), matched);
    checkReach(screen.get());
  }

  void tapConnectsToTheVeryRecord() {
    ServerItemPtr r = f.addRecord("Fake", "127.0.0.5", QString::number(f.first->wsPort()));
    auto screen = page();
    screen->tiles().first()->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 5000);
    // Comparing the raw pointers proves that the link holds the same object as the store's list. A
    // copy with equal fields would fail, and later changes to the record would miss it.
    QCOMPARE(f.link()->currentServer().get(), r.get());
    QCOMPARE(f.storage->serverList().currentServerIndex, 0);
  }

  void choosingAnotherPlayerLogsOutFirst() {
    ServerItemPtr a = f.addRecord("A", "127.0.0.5", QString::number(f.first->wsPort()));
    // Both records use the first player's port: the two fake players listen on the same port
    // number and differ only in address.
    ServerItemPtr b = f.addRecord("B", "127.0.0.6", QString::number(f.first->wsPort()));
    auto screen = page();
    screen->tapTile(0);
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected() && f.first->clientCount() == 1, 5000);
    screen->tapTile(1);
    // isConnected() may still be true from the first link right after the tap, so the second
    // player's own client count is what proves the switch.
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected() && f.second->clientCount() == 1, 5000);
    // The first player must lose its client as well; otherwise the switch would have left two
    // links open.
    QTRY_COMPARE(f.first->clientCount(), 0);
    QCOMPARE(f.link()->currentServer().get(), b.get());
    QCOMPARE(f.storage->serverList().currentServerIndex, 1);
  }

  void versionWarningAlertsBeforeConnecting() {
    ServerItemPtr r = f.addRecord("Old", "127.0.0.5", QString::number(f.first->wsPort()));
    r->hasVersionWarning = true;
    r->versionNo = 20260915;
    auto screen = page();
    ServerTile* tile = screen->tiles().first();
    QVERIFY(tile->warningButton()->isVisibleTo(tile));
    tile->click();
    auto* alert = dialogOf<VersionAlertDialog>();
    QVERIFY(alert);
    // That nothing happens cannot be waited for as an event, so the test leaves a wrong connect
    // some time to start before it looks.
    QTest::qWait(100);
    QVERIFY(!f.link()->isConnecting() && !f.link()->isConnected());
    // The button is found by object name, so its visible label can change without touching the
    // test.
    auto* ok = alert->findChild<FilledButton*>("version_alert_ok");
    QVERIFY(ok);
    ok->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 5000);
  }

  // Only the alert's button connects a player with a version warning: neither a retry of a failed
  // connect, nor the reconnect of its lost link, nor the connect on a return to the app runs behind it.
  void onlyTheAlertConnectsAWarnedPlayer_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("start-up connect failed") << "failed";
    QTest::newRow("its link was lost") << "lost";
    QTest::newRow("return to the app") << "resumed";
  }
  void onlyTheAlertConnectsAWarnedPlayer() {
    QFETCH(QString, before);
    ServerItemPtr r = f.addRecord("Old", "127.0.0.5", QString::number(f.first->wsPort()));
    r->hasVersionWarning = true;
    r->versionNo = 20260915;
    f.link()->currentServer.set(r);
    if (before == "failed") {
      // The spy is attached before the connect starts, so a report that comes early is still
      // counted.
      QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
      f.first->setRefuseUpgrade(true);
      f.link()->onCheckAndConnect(false);
      QVERIFY(reports.wait(8000));
      // The player accepts connections again from here on. A retry left running would therefore
      // succeed and be caught by the checks below, instead of failing unseen.
      f.first->setRefuseUpgrade(false);
    } else if (before == "lost") {
      f.link()->onCheckAndConnect(false);
      QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 5000);
      QSignalSpy lost(f.link(), &WebsocketController::linkLost);
      f.first->dropClients();
      QVERIFY(lost.wait());
      // The old client must be gone from the player's count first, so that the later comparison
      // with 0 speaks only of new connections.
      QTRY_COMPARE(f.first->clientCount(), 0);
    }
    auto screen = page();
    screen->tiles().first()->click();
    auto* alert = dialogOf<VersionAlertDialog>();
    QVERIFY(alert);
    if (before == "resumed") {
      // The life-cycle controller has to exist before the state signals are emitted below,
      // otherwise nothing would react and the row would pass without testing anything.
      Registry::instance().lazyPut<LifeCycleController>();
      QVERIFY(Registry::instance().find<LifeCycleController>());
      // The application's signal is emitted by hand, first inactive and then active, to play
      // leaving the app and coming back while the alert is open.
      emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
      emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }
    // The wait grows with the test timings: with a backoff second of 50 ms, for example, it lasts
    // 400 ms.
    QTest::qWait(Timings::current().backoffSecondMs * 8);  // past the first reconnect delays
    QVERIFY(!f.link()->isConnecting() && !f.link()->isConnected());
    QCOMPARE(f.first->clientCount(), 0);
    auto* ok = alert->findChild<FilledButton*>("version_alert_ok");
    QVERIFY(ok);
    ok->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 5000);
    QCOMPARE(f.link()->currentServer().get(), r.get());
  }

  void warningButtonFollowsVersion_data() {
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<bool>("alert");
    // The three rows place the limit: 20260915 alerts, 20260916 does not, and a record with no
    // number at all counts as old.
    QTest::newRow("old") << QVariant(20260915) << true;
    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("current") << QVariant(20260916) << false;
  }
  void warningButtonFollowsVersion() {
    QFETCH(QVariant, number);
    QFETCH(bool, alert);
    ServerItemPtr r = f.addRecord("P", "127.0.0.5", "8091");
    // The warning flag is set in all three rows, so only the version number can make the
    // difference in what the button does.
    r->hasVersionWarning = true;
    if (number.isValid()) r->versionNo = number.toLongLong();
    auto screen = page();
    screen->tiles().first()->warningButton()->click();
    QCOMPARE(dialogOf<VersionAlertDialog>() != nullptr, alert);
  }

  void deleteKeepsTheCurrentPlayer_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("expected");
    // With C current at index 2, removing A moves C to index 1, so the stored index must drop by
    // one to keep pointing at C.
    QTest::newRow("before current") << 2 << 0 << 1;
    // Removing the current player leaves no choice, stored as -1; the neighbour that slides into
    // its place is not taken over.
    QTest::newRow("the current") << 1 << 1 << -1;
    QTest::newRow("after current") << 0 << 2 << 0;
    QTest::newRow("none chosen") << -1 << 1 << -1;
  }
  void deleteKeepsTheCurrentPlayer() {
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, expected);
    // The three records share address and port, so the name is the only thing that tells which one
    // survived.
    for (const QString name : {"A", "B", "C"}) f.addRecord(name, "127.0.0.9", "8091");
    f.storage->serverList.edit().currentServerIndex = current;
    // The name is read before the delete, because the same index may mean another player
    // afterwards. It stays empty where no current player is left to compare.
    const QString kept = current >= 0 && current != removed ? f.servers().at(current)->serverName : QString();
    auto screen = page();
    screen->showDeleteConfirmDialog(removed);
    QDialog* dialog = Overlay::instance().topDialog();
    QVERIFY(dialog);
    buttonNamed(dialog, "Delete")->click();
    QCOMPARE(f.servers().size(), 2);
    QCOMPARE(f.storage->serverList().currentServerIndex, expected);
    if (expected >= 0) QCOMPARE(f.servers().at(expected)->serverName, kept);
    QCOMPARE(screen->tiles().size(), 2);
  }

  void deletingTheOnlyPlayerShowsTheEmptyState() {
    f.addRecord("Only", "127.0.0.9", "8091");
    auto screen = page();
    QVERIFY(!screen->isShowingEmptyState());
    screen->showDeleteConfirmDialog(0);
    buttonNamed(Overlay::instance().topDialog(), "Delete")->click();
    QVERIFY(screen->isShowingEmptyState());
  }

  void pinDialog_data() {
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("notice");  // empty: accepted
    QTest::addColumn<QString>("port");
    // In base 36, u is 30 and w is 32, so 3uw is 3*1296 + 30*36 + 32 = 5000. Upper and lower case
    // give the same port.
    QTest::newRow("3UW") << "3UW"
                         << ""
                         << "5000";
    QTest::newRow("3uw") << "3uw"
                         << ""
                         << "5000";
    // A blank PIN is accepted and means port 5000, not the stored 1234.
    QTest::newRow("blank") << ""
                           << ""
                           << "5000";
    // A PIN shorter than three characters is accepted: 2*36 + 8 = 80.
    QTest::newRow("28") << "28"
                        << ""
                        << "80";
    QTest::newRow("inner space") << "3 w"
                                 << "Decoding Error"
                                 << "";
    QTest::newRow("bad character") << "3u!"
                                   << "Decoding Error"
                                   << "";
    // The digits are valid but decode to 0, which is no port, so this ends in the same error as a
    // character that cannot be read.
    QTest::newRow("zero port") << "000"
                               << "Decoding Error"
                               << "";
  }
  void pinDialog() {
    QFETCH(QString, pin);
    QFETCH(QString, notice);
    QFETCH(QString, port);
    f.wifi->setAddress(QString());  // the scan after a good PIN ends at once
    // 1234 is none of the ports the rows expect, so an accepted PIN shows as a change of the
    // setting and a rejected one as no change.
    f.storage->settings.edit().tvmodePort = "1234";
    auto screen = page();
    screen->scanButton()->click();
    auto* dialog = dialogOf<ScanPinDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Secure Scan"));
    // y is 34 and a is 10, so 34*36 + 10 = 1234.
    QCOMPARE(dialog->field()->text(), QString("ya"));  // 1234 in base 36
    dialog->field()->setText(pin);
    // The count is taken just before the click, so a scan shows as exactly one address query more.
    const int queries = f.wifi->addressQueries();
    dialog->startButton()->click();
    if (notice.isEmpty()) {
      QVERIFY(!Overlay::instance().isDialogOpen());
      QCOMPARE(f.storage->settings().tvmodePort, port);
      QTRY_COMPARE(f.wifi->addressQueries(), queries + 1);  // a scan started
    } else {
      // A rejected PIN leaves the dialog open, so the user can correct it in place.
      QVERIFY(Overlay::instance().isDialogOpen());
      QCOMPARE(Overlay::instance().notices().back().title, notice);
      QCOMPARE(Overlay::instance().notices().back().style, NoticeStyle::Error);
      QCOMPARE(f.storage->settings().tvmodePort, QString("1234"));
    }
  }

  void pinOfAFourCharacterStoredPortIsInvalid() {
    // Three base-36 characters reach only 46655 (zzz), so 50000 needs four: 46656 + 2*1296 + 20*36
    // + 32, written 12kw. The dialog shows it but refuses it on its length.
    f.storage->settings.edit().tvmodePort = "50000";
    auto screen = page();
    screen->showScanPortDialog();
    auto* dialog = dialogOf<ScanPinDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->field()->text(), QString("12kw"));
    dialog->startButton()->click();
    QCOMPARE(Overlay::instance().notices().back().title, QString("Invalid PIN"));
    QCOMPARE(Overlay::instance().notices().back().message,
             QString("The connection PIN must be exactly 3 characters."));
    QVERIFY(Overlay::instance().isDialogOpen());
    QCOMPARE(f.storage->settings().tvmodePort, QString("50000"));
  }

  void scanButtonIsBusyWhileScanning() {
    auto screen = page();
    // The scan is started on the controller, not through the button, so the button has to follow
    // the controller's state.
    f.discovery()->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
    QVERIFY(screen->scanButton()->isBusy());
    QCOMPARE(screen->scanButton()->accessibleName(), QString("Scanning Network..."));
    // Both ways to the PIN dialog, the button and the direct call, must do nothing during a scan.
    screen->scanButton()->click();
    screen->showScanPortDialog();
    QVERIFY(!Overlay::instance().isDialogOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!f.discovery()->isScanning(), 15000);
    QCOMPARE(screen->scanButton()->accessibleName(), QString("Scan Network"));
    // A single info request at the player proves that the attempts above did not start a second
    // scan.
    QCOMPARE(LoginFixture::infoRequests(*f.first), 1);
  }

  void newPlayer_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<QString>("notice");
    // A port of blanks counts as none and is stored as 8091.
    QTest::newRow("empty port") << "Den"
                                << "127.0.0.5"
                                << " " << 2 << "8091"
                                << "Connecting to Den...";
    // Address and port together identify a player. The saved record is connected under its own
    // name, and the typed name Other is dropped.
    QTest::newRow("same address and port") << "Other"
                                           << "127.0.0.9"
                                           << "8091" << 1 << "8091"
                                           << "Connecting to Saved...";
    // Another port on a known address makes a second record, so two players on one computer can
    // both be saved.
    QTest::newRow("same address, other port") << "Other"
                                              << "127.0.0.9"
                                              << "9000" << 2 << "9000"
                                              << "Connecting to Other...";
  }
  void newPlayer() {
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(int, count);
    QFETCH(QString, storedPort);
    QFETCH(QString, notice);
    f.addRecord("Saved", "127.0.0.9", "8091", false);
    f.tablet->setSelectedMenuIndex(101);
    NewServerScreen screen(f.link(), f.storage, f.tablet);
    // The suggested name counts on from the one saved player; with an empty store it is Local
    // Player 1.
    QCOMPARE(f.tablet->newServerNameField(), QString("Local Player 2"));
    checkReach(&screen);
    // The model's fields are set after the screen is built, because the screen fills in its own
    // suggestions first.
    f.tablet->newServerNameField.set(name);
    f.tablet->newServerIpField.set(ip);
    f.tablet->newServerPortField.set(port);
    screen.page()->saveButton()->click();
    QCOMPARE(f.servers().size(), count);
    ServerItemPtr current = f.link()->currentServer();
    // The link's current server must be an entry of the stored list, whether it was just added or
    // already there.
    QVERIFY(f.servers().contains(current));
    QCOMPARE(current->serverPort, storedPort);
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
    QCOMPARE(Overlay::instance().notices().back().message, notice);
    QVERIFY(f.tablet->newServerIpField().isEmpty());
    // After saving, the address field is emptied but the port field keeps the stored port, which
    // is 8091 even when blanks were typed.
    QCOMPARE(f.tablet->newServerPortField(), storedPort);
  }

  void newPlayerNeedsNameAndAddress() {
    QWidget host;
    host.setObjectName("host");
    host.setStyleSheet("#host { background: #0b0f14; }");
    auto* page = new NewServerScreen(f.link(), f.storage, f.tablet, &host);
    NewServerScreen& screen = *page;
    host.resize(1000, 700);
    page->resize(1000, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The picture shows the page as it opens: the pre-filled name and port in their fields.
    QTRY_COMPARE(fieldNamed(page, "Local Player Name")->text(), QString("Local Player 1"));
    QTRY_COMPARE(fieldNamed(page, "Port Number")->text(), QString("8091"));
    // The picture is written only when the variable names a folder; an ordinary run skips this,
    // and a picture that cannot be saved fails the test.
    if (const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR"); !dir.isEmpty()) {
      QDir().mkpath(dir);
      QVERIFY(host.grab().save(dir + "/new_player_page.png"));
    }
    // Blanks alone count as a missing name. The address is valid, so the name must be what stops
    // the save.
    f.tablet->newServerNameField.set("  ");
    f.tablet->newServerIpField.set("127.0.0.5");
    screen.page()->saveButton()->click();
    QCOMPARE(Overlay::instance().notices().back().title, QString("Missing Info"));
    QVERIFY(f.servers().isEmpty());
  }

  void addressFieldTakesOnlyDigitsAndDots() {
    NewServerScreen screen(f.link(), f.storage, f.tablet);
    QLineEdit* ip = nullptr;
    for (auto* e : screen.findChildren<QLineEdit*>()) {
      if (e->accessibleName() == "IP Address") ip = e;
    }
    QVERIFY(ip);
    ip->setFocus();
    // The letters a and x are dropped one by one as they are typed, which leaves 127.0.0.5.
    QTest::keyClicks(ip, "12a7.0x.0.5");
    QCOMPARE(ip->text(), QString("127.0.0.5"));
    QCOMPARE(f.tablet->newServerIpField(), QString("127.0.0.5"));
  }

  // Screen readers, voice control and UI automation set a field's text without typing it.
  void textSetByAssistiveTechnologyReachesTheModel_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("set value") << "set value";
    QTest::newRow("insert text") << "insert";
    QTest::newRow("replace text") << "replace";
  }
  void textSetByAssistiveTechnologyReachesTheModel() {
    QFETCH(QString, how);
    // The address starts out empty, so inserting at the end and replacing everything lead to the
    // same text.
    f.tablet->newServerIpField.set(QString());
    NewServerScreen screen(f.link(), f.storage, f.tablet);
    QLineEdit* ip = fieldNamed(&screen, "IP Address");
    QLineEdit* name = fieldNamed(&screen, "Local Player Name");
    QVERIFY(ip && name);
    // The model never holds the dropped letter, not even for a moment.
    QSignalSpy ipChanges(f.tablet->newServerIpField.notifier(), &ObservableNotifier::changed);
    QVERIFY(setThroughAccessibility(ip, how, "127.0.0.5x"));
    // The name field opens with a suggestion, so its text is replaced in all rows; an insert would
    // append Den to the suggested name.
    QVERIFY(setThroughAccessibility(name, "replace", "Den"));
    // The address rule holds for text that was not typed as well.
    QCOMPARE(ip->text(), QString("127.0.0.5"));
    QCOMPARE(f.tablet->newServerIpField(), QString("127.0.0.5"));
    // One change means the model went straight from empty to the filtered address. Storing the raw
    // text first and correcting it afterwards would count two.
    QCOMPARE(ipChanges.count(), 1);
    QCOMPARE(f.tablet->newServerNameField(), QString("Den"));
    screen.page()->saveButton()->click();
    QVERIFY(!f.noticeTitles().contains("Missing Info"));
    QCOMPARE(f.servers().size(), 1);
    QCOMPARE(f.servers().first()->serverIP, QString("127.0.0.5"));
    QCOMPARE(f.servers().first()->serverName, QString("Den"));
  }

  void editPlayer() {
    ServerItemPtr r = f.addRecord("Old", "127.0.0.5", "8091");
    r->isServerOnline = true;
    r->versionNo = 1;
    r->hasVersionWarning = true;
    auto screen = page();
    screen->editPlayer(0);
    QCOMPARE(f.tablet->selectedMenuIndex(), 102);
    // The editor is built after editPlayer(0), which chooses the record the editor works on.
    EditServerScreen editor(f.storage, f.tablet);
    checkReach(&editor);
    f.tablet->editServerNameField.set(" New ");
    f.tablet->editServerPortField.set("");
    editor.page()->saveButton()->click();
    QCOMPARE(r->serverName, QString("New"));
    // An edited port may stay empty, unlike a new player's, where a blank port becomes 8091.
    QCOMPARE(r->serverPort, QString(""));
    QVERIFY(r->isServerOnline && r->isMatched);
    // Saving an edit forgets the version number and its warning, while the online and in-network
    // flags checked above are kept.
    QVERIFY(!r->hasVersionWarning && !r->versionNo);
    QCOMPARE(Overlay::instance().notices().back().title, QString("Updated"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
  }

  void editingAPlayerThatIsGoneIsAnError() {
    ServerItemPtr r = f.addRecord("Old", "127.0.0.5", "8091");
    auto screen = page();
    screen->editPlayer(0);
    // The record is chosen first and removed afterwards, so the editor is left with a target the
    // list no longer has.
    f.storage->serverList.edit().servers.clear();
    f.storage->serverList.refresh();
    EditServerScreen editor(f.storage, f.tablet);
    editor.page()->saveButton()->click();
    // Saving must not bring the removed player back as a new record.
    QVERIFY(f.servers().isEmpty());
    QCOMPARE(Overlay::instance().notices().back().style, NoticeStyle::Error);
    QVERIFY(Overlay::instance().notices().back().title != "Updated");
  }

  void wholeRoadFromEmptyStoreToConnected() {
    QVERIFY(f.servers().isEmpty());
    QWidget host;
    host.setObjectName("host");
    host.setStyleSheet("#host { background: #0b0f14; }");
    auto* screen = new LoginScreen(f.link(), f.storage, f.tablet, f.discovery(), &host);
    host.resize(1000, 700);
    screen->resize(1000, 700);
    host.show();
    // Opening the page scans by itself.
    QTRY_VERIFY(f.discovery()->isScanning());
    QTRY_VERIFY_WITH_TIMEOUT(!f.discovery()->isScanning(), 15000);
    QCOMPARE(screen->tiles().size(), 2);
    QVERIFY(!screen->isShowingEmptyState());
    // The picture shows both found players as reachable.
    for (ServerTile* t : screen->tiles()) QTRY_COMPARE(t->statusText(), QString("Active"));
    const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      QDir().mkpath(dir);
      QVERIFY(host.grab().save(dir + "/login_page.png"));
    }
    // The tile is looked up by address, so the test does not depend on the order in which the scan
    // stored the two players.
    ServerTile* tile = nullptr;
    for (ServerTile* t : screen->tiles()) {
      if (t->record()->serverIP == "127.0.0.5") tile = t;
    }
    QVERIFY(tile);
    // A real mouse click at the tile's centre goes through press and release handling, which
    // click() in the other tests skips.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 5000);
    QCOMPARE(f.link()->currentServer().get(), tile->record().get());
    QCOMPARE(f.link()->currentServer()->serverName, tile->record()->serverName);
    const QStringList expected = cmd::initialRequests(f.storage->settings().adminKey, QString());
    // The opening requests may arrive after isConnected() turns true, so the test waits until at
    // least as many frames as expected are there.
    QTRY_VERIFY(f.first->receivedTextFrames().size() >= expected.size());
    // Only the first frames are compared, content and order, so further traffic after the opening
    // requests does not disturb the result.
    QCOMPARE(f.first->receivedTextFrames().mid(0, expected.size()), expected);
    QCOMPARE(f.second->clientCount(), 0);
  }
};

// Widgets need a QApplication, which QTEST_MAIN creates before it runs the tests. The moc output
// is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestLoginScreens)
#include "tst_login_screens.moc"
