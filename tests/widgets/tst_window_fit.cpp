// Every dialog, sheet and panel opened over a phone-sized window lies inside it, with every button on
// screen (sideways, at least, where a body scrolls) and no text wider than its box; the remote panel
// also inside a 1280x800 window on a larger screen. A press on the window outside such a
// dialog still closes it, and the panel's buttons are found from the application's accessible root.
#include "app_fixture.h"

#include "core/helpers/overlay.h"
#include "core/network_precheck.h"
#include "features/admin/custom_time_sheet.h"
#include "features/artists/confirm_playlist_dialog.h"
#include "features/library/library_dialogs.h"
#include "features/login/delete_player_dialog.h"
#include "features/login/login_screen.h"
#include "features/login/scan_pin_dialog.h"
#include "features/login/server_tile.h"
#include "features/login/version_alert_dialog.h"
#include "features/networkdrive/app_common_menu.h"
#include "features/remote/connection_failed_dialog.h"
#include "features/remote/remote_control_dialog.h"
#include "features/setting/add_keyword_dialog.h"
#include "features/setting/theme_color_dialog.h"
#include "network_guard_app.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/confirm_poweroff.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_reminder_card.h"
#include "shared/widgets/item_menu_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace korvane;
using namespace korvane::testing;

namespace {

using Opener = std::function<QWidget*(QWidget* window)>;

// For openers whose call does not hand back the dialog it shows: they ask the overlay for the
// topmost one straight afterwards.
QDialog* topDialog() { return Overlay::instance().topDialog(); }

// Returns the dialog it was given, so that an opener can create, open and return it in one
// expression.
QDialog* opened(QDialog* dialog) {
  Overlay::instance().openDialog(dialog);
  return dialog;
}

// Far wider than a phone window when set on one line, so a dialog that neither wraps nor shortens
// it is caught by the checks in cuts().
const QString kLongTitle = QStringLiteral(
    "A very long song title that goes on and on - Live at the stadium (remastered, extended edition)");

// Maps a name to a function that opens one thing over the window and returns the widget to
// measure. Nothing opens until the function is called. The names are also the test data of the
// tests below, so renaming one means changing those rows too: value() on an unknown name gives an
// empty function, and calling that throws. A new entry is picked up by fitsTheWindow at both phone
// sizes.
QMap<QString, Opener> openers() {
  // The lambdas capture this by value, because they run after openers() has returned.
  const QColor accent = theme::accentColour();
  QMap<QString, Opener> o;
  o["remote panel"] = [](QWidget*) {
    RemoteControlDialog::showPanel();
    return topDialog();
  };
  o["power-off confirmation"] = [](QWidget* window) {
    confirmPoerOff(window, [] {});
    return topDialog();
  };
  o["play now"] = [accent](QWidget*) { return opened(new PlayNowConfirmDialog(kLongTitle, accent, [] {})); };
  o["question"] = [accent](QWidget*) {
    return opened(new QuestionDialog({QStringLiteral("Remove from Queue?"), kLongTitle, QStringLiteral("Cancel"),
                                      QStringLiteral("Remove")},
                                     accent, true, [] {}));
  };
  o["remove file"] = [](QWidget*) { return opened(new RemoveFileDialog([](bool) {})); };
  o["connection failed"] = [accent](QWidget*) {
    return opened(new ConnectionFailedDialog(QStringLiteral("Connection Failed"),
                                             QStringLiteral("• Check the Wi-Fi.\n• Check the player PC.\n") +
                                                 kLongTitle,
                                             accent));
  };
  o["version alert"] = [accent](QWidget*) { return opened(new VersionAlertDialog(accent, [] {})); };
  o["delete player"] = [](QWidget*) { return opened(new DeletePlayerDialog([] {})); };
  o["scan pin"] = [accent](QWidget*) {
    return opened(new ScanPinDialog(QString(), accent, nullptr, [](const QString&) {}));
  };
  o["confirm playlist"] = [accent](QWidget* window) {
    return opened(new ConfirmPlaylistDialog(12, accent, window->width(), [] {}));
  };
  o["add keyword"] = [accent](QWidget*) { return opened(new AddKeywordDialog(accent, [](const QString&) {})); };
  o["theme colour"] = [accent](QWidget*) { return opened(new ThemeColorDialog(accent.rgb(), accent, [](QRgb) {})); };
  o["session reminder"] = [](QWidget*) { return opened(GlassReminderCard::dialog(kLongTitle)); };
  o["custom time sheet"] = [accent](QWidget*) {
    auto* sheet = new CustomTimeSheet(true, accent, [](int, int) {});
    Overlay::instance().openBottomSheet(sheet, Overlay::Dismiss::OnTapOutside);
    return sheet;
  };
  o["item menu"] = [](QWidget* window) {
    QList<MenuEntry> entries;
    for (const char* value : {"playnow", "addtoqueue", "favorite", "remove"}) entries.append({value, value, {}});
    auto* menu = new ItemMenuPanel(entries, window);
    // The menu is anchored 40 pixels from the right edge. In a 320 wide window that is x = 280, so
    // a menu that simply grew to the right from there would leave the window.
    menu->openAt(window->mapToGlobal(QPoint(window->width() - 40, 60)));
    return menu;
  };
  o["player tile menu"] = [](QWidget* window) -> QWidget* {
    auto record = std::make_shared<ServerItem>();
    record->serverName = QStringLiteral("Living room");
    record->isMatched = true;
    auto* tile = new ServerTile(record, {}, window);
    // Puts the tile close to the right edge: in a 320 wide window it covers x = 150 to 310, which
    // leaves its menu little room on that side.
    tile->setGeometry(window->width() - 170, 20, 160, 190);
    tile->refresh(false, theme::accentColour());
    tile->show();
    // click() runs the connected slots before it returns, so a menu opened directly by them is
    // there for openMenu() on the next line.
    tile->menuButton()->click();
    return AppMenu::openMenu();
  };
  o["file menu"] = [](QWidget* window) -> QWidget* {
    FileEntry entry;
    entry.name = QStringLiteral("clip.mp4");
    entry.fullPath = QStringLiteral("//nas/share/clip.mp4");
    AppCommonMenu::show({}, window, QString(), 0, entry,
                        window->mapToGlobal(QPoint(window->width() - 30, 80)));
    return AppMenu::openMenu();
  };
  o["connection page guide cards"] = [](QWidget* window) {
    // A page, unlike the dialogs, is a child of the window and does not go through the overlay. It
    // is deleted with the window in cleanup(). The storage controller comes from the registry, so
    // the services must be running.
    auto* page = new LoginScreen(nullptr, Registry::instance().find<MyStorageController>(), nullptr, nullptr, window);
    page->setGeometry(window->rect());
    page->show();
    return page;
  };
  o["network guard"] = [](QWidget* window) {
    auto* page = new NetworkGuardApp(NetworkStatus::noNetwork, window);
    page->setGeometry(window->rect());
    page->show();
    return page;
  };
  return o;
}

// What is shown may be a window of its own or a child of the host, so every comparison is made in
// screen coordinates, the one system they share.
QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The scroll area a widget lies in inside shown, if any.
const QScrollArea* scrollAreaOf(const QWidget* widget, const QWidget* shown) {
  // Starts at the parent and stops before shown, so a scroll area that is shown itself or encloses
  // it does not count. The innermost area wins.
  for (const QWidget* w = widget->parentWidget(); w && w != shown; w = w->parentWidget()) {
    if (auto* area = qobject_cast<const QScrollArea*>(w)) return area;
  }
  return nullptr;
}

// Names a widget for a failure message, for example "QPushButton 'Yes' at 40,300 120x48" in screen
// coordinates. The object name stands in when there is no accessible name.
QString where(const QWidget* w) {
  const QString name = !w->accessibleName().isEmpty() ? w->accessibleName() : w->objectName();
  const QRect r = globalRect(w);
  return QStringLiteral("%1 '%2' at %3,%4 %5x%6")
      .arg(QString::fromLatin1(w->metaObject()->className()), name)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// What of shown lies outside the window, or is cut: a button outside shown (sideways only where a body
// scrolls), a button narrower than it needs, a text wider than shown.
QStringList cuts(const QWidget* shown, const QWidget* window) {
  QStringList out;
  const QRect box = globalRect(shown);
  // For a window, frameGeometry() includes the frame and is already in screen coordinates. For a
  // child it is relative to the parent, so the mapped box is used instead.
  const QRect outer = shown->isWindow() ? shown->frameGeometry() : box;
  if (!globalRect(window).contains(outer)) out << "outside the window: " + where(shown);
  for (const QAbstractButton* b : shown->findChildren<QAbstractButton*>()) {
    // isVisibleTo ignores whether shown itself is visible and skips what is hidden inside it. A
    // button with an empty size takes up no room on screen.
    if (!b->isVisibleTo(shown) || b->size().isEmpty()) continue;
    const QRect r = globalRect(b);
    if (const QScrollArea* area = scrollAreaOf(b, shown)) {
      // The viewport, not the area, is the limit, since a scroll bar can take part of the area's
      // width. Top and bottom are not compared, as scrolling can bring the button into view.
      const QRect view = globalRect(area->viewport());
      if (r.left() < view.left() || r.right() > view.right()) out << "cut sideways: " + where(b);
    } else if (!box.contains(r)) {
      out << "off the dialog: " + where(b);
    }
    // Buttons without text are left out, and a button that reports no minimum size hint gives a
    // width of -1, which no real width is below.
    if (!b->text().isEmpty() && b->width() < b->minimumSizeHint().width()) out << "squeezed: " + where(b);
  }
  for (const QLabel* label : shown->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(shown) || label->text().isEmpty()) continue;
    const QRect r = globalRect(label);
    if (r.left() < box.left() || r.right() > box.right()) out << "text past the edge: " + where(label);
  }
  return out;
}

void screenshot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
  QDir().mkpath(folder + "/fit");
  QPixmap picture = window->grab();
  QPainter painter(&picture);
  // Grabbing the window draws it and its children, but dialogs and menus are windows of their own.
  // Each visible one is painted on top at its place relative to the host, so one that sticks out
  // is cut off in the picture.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == window || !top->isVisible()) continue;
    painter.drawPixmap(window->mapFromGlobal(top->frameGeometry().topLeft()), top->grab());
  }
  // The painter has to let go of the pixmap before it is saved.
  painter.end();
  picture.save(QDir(folder + "/fit").filePath(name + ".png"));
}

}  // namespace

// Each test follows the same path: init() starts fresh services, showWindow() puts up the host and
// hands it to the overlay, an entry of openers() opens something over it, and the test measures or
// operates that. The host must come first, since the overlay and the openers work from it. Results
// are held in a QPointer, which turns null if closing deletes the widget.
class TestWindowFit : public QObject {
  Q_OBJECT
  AppFixture app;
  // A member rather than a local of the test: a failed check returns early, and the host must
  // still exist when cleanup() closes what lies over it.
  std::unique_ptr<QWidget> window;

  QWidget* showWindow(QSize size) {
    window = std::make_unique<QWidget>();
    window->setObjectName("hostWindow");
    // The id selector ties the background to the host. A bare rule would be inherited by its
    // children and change the look of what is being tested. It depends on the object name set just
    // above.
    window->setStyleSheet(QStringLiteral("#hostWindow { background: #101a2a; }"));
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    Overlay::instance().setHost(window.get());
    return window.get();
  }

 private slots:
  void init() {
    AppFixture::resetApp(0.1);
    app.startServices();
  }
  // The order matters: the overlays close while their host still exists, the overlay lets go of
  // the host before it is deleted, and the services stop last, once the widgets built on them are
  // gone.
  void cleanup() {
    Overlay::instance().closeAll();
    Overlay::instance().setHost(nullptr);
    window.reset();
    app.stopApp();
  }

  void fitsTheWindow_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QSize>("size");
    // Data functions run before init(), so the services are not up yet. Only the names are used
    // here; the test itself calls openers() again and gets the accent of the running app.
    const auto all = openers();
    for (const QSize size : {QSize(320, 640), QSize(400, 800)}) {
      for (auto it = all.begin(); it != all.end(); ++it) {
        const QString row = QStringLiteral("%1 at %2x%3").arg(it.key()).arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(row)) << it.key() << size;
      }
    }
    // The panel's size comes from the window, not from the larger screen.
    QTest::newRow("remote panel at 1280x800") << QStringLiteral("remote panel") << QSize(1280, 800);
  }
  void fitsTheWindow() {
    QFETCH(QString, what);
    QFETCH(QSize, size);
    QWidget* host = showWindow(size);
    QVERIFY(host);
    QPointer<QWidget> shown = openers().value(what)(host);
    QVERIFY(shown);
    // window() is the dialog itself for a dialog, and the host for a page that is a child of it.
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
    QTest::qWait(20);  // layouts settle after the first show
    // Taken before the checks, so a failing row leaves its picture too, for example
    // "remote_panel-320.png". The name is copied first because replace() changes the string in
    // place.
    screenshot(host, QStringLiteral("%1-%2").arg(QString(what).replace(' ', '_')).arg(size.width()));
    const QStringList found = cuts(shown, host);
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
    if (what == "remote panel") {
      // int() rounds down: a 640 high window allows 588 pixels. At 1280x800 the limit is 736,
      // which a panel sized to 92% of the 1600 high screen would exceed with 1472.
      QVERIFY(shown->height() <= int(size.height() * 0.92));
      if (size.width() <= 600) QVERIFY(shown->width() <= int(size.width() * 0.95));
    }
  }

  // The menus answer the keys: the arrows move between the entries (round the ends), Enter chooses the
  // entry in focus, Escape closes without a choice.
  void menuKeys_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("enter on the first") << QList<int>{Qt::Key_Return} << "Play Now";
    QTest::newRow("down, enter") << QList<int>{Qt::Key_Down, Qt::Key_Enter} << "Add to Next";
    QTest::newRow("up round to the last") << QList<int>{Qt::Key_Up, Qt::Key_Return} << "Add to Playlist";
    // Nothing is triggered, so the text stays a null string, which compares equal to the empty one
    // here.
    QTest::newRow("escape") << QList<int>{Qt::Key_Escape} << "";
  }
  void menuKeys() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QWidget* host = showWindow({400, 800});
    QVERIFY(host);
    // The cast gives null both when no menu opened and when something else did, and the next check
    // catches either.
    QPointer<AppMenu> menu = qobject_cast<AppMenu*>(openers().value("file menu")(host));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QString got;
    connect(menu, &AppMenu::triggered, this, [&got](QAction* action) { got = action->text(); });
    // The focus is looked up again before each key, because an arrow key moves it. Only the last
    // key of a row may close the menu, since the loop uses the menu for each key it sends.
    for (int key : keys)
      QTest::keyClick(menu->focusWidget() ? menu->focusWidget() : menu.data(), Qt::Key(key));
    // Accepts a menu that has been deleted as well as one that is merely hidden.
    QTRY_VERIFY(!menu || !menu->isVisible());
    QCOMPARE(got, chosen);
  }

  // Scrolling bodies show the app's thin scroll bar, not the platform's.
  void scrollBarsAreThin_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("network guard") << "network guard";
    QTest::newRow("remote panel") << "remote panel";
  }
  void scrollBarsAreThin() {
    QFETCH(QString, what);
    QWidget* host = showWindow({320, 640});
    QVERIFY(host);
    QPointer<QWidget> shown = openers().value(what)(host);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
    const QList<QScrollArea*> areas = shown->findChildren<QScrollArea*>();
    // Without this the loop below would pass when no scrolling body was found at all.
    QVERIFY(!areas.isEmpty());
    for (const QScrollArea* area : areas) {
      const QScrollBar* bar = area->verticalScrollBar();
      // The size hint's width is the thickness of a vertical bar, and it can be read even while
      // the bar is hidden because the content fits.
      QVERIFY2(bar->sizeHint().width() <= 8,
               qPrintable(QStringLiteral("%1 px wide in %2").arg(bar->sizeHint().width()).arg(where(area))));
    }
  }

  // The panel, the power-off confirmation and the menus are on the accessibility tree while they
  // show, and still close on a press outside them.
  void onTheAccessibleTreeAndClosedByAPressOutside_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("remote panel") << "remote panel" << "POWER";
    QTest::newRow("power-off confirmation") << "power-off confirmation" << "Yes";
    QTest::newRow("item menu") << "item menu" << "favorite";
    QTest::newRow("player tile menu") << "player tile menu"
                                      << "Delete Player";
    QTest::newRow("file menu") << "file menu"
                               << "Add to Next";
  }
  void onTheAccessibleTreeAndClosedByAPressOutside() {
    QFETCH(QString, what);
    QFETCH(QString, buttonName);
    // Wider than the phone sizes, so that some bare window is left around what opens for the press
    // at the end.
    QWidget* host = showWindow({1000, 760});
    QVERIFY(host);
    QPointer<QWidget> shown = openers().value(what)(host);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    // The search starts at the application object and goes down through its windows, so a button
    // is found only if its whole chain of parents is on the tree.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(root);
    QAccessibleInterface* found = nullptr;
    // A depth-first search that stops at the first match: once found is set, the remaining calls
    // return at once. It is a std::function because the lambda has to call itself by name. An
    // invisible button is not accepted, and the depth limit of 40 ends a branch that goes on too
    // long.
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
      if (!node || found || depth > 40) return;
      if (node->role() == QAccessible::Button && node->text(QAccessible::Name) == buttonName &&
          !node->state().invisible) {
        found = node;
        return;
      }
      for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
    };
    walk(root, 0);
    QVERIFY2(found, qPrintable(buttonName + " is not on the accessibility tree"));
    // The accessible text can fall back on the button's label, so this checks that the name was
    // set on the widget itself.
    QCOMPARE(found->object()->property("accessibleName").toString(), buttonName);
    // Another window could hold a button with the same name; the match has to belong to what this
    // row opened.
    QVERIFY(lies(found->object(), shown));

    // Sent to the native window rather than to a widget, so it passes through the application's
    // handling of popups and modal windows as a real press does. The point is 6 pixels in from the
    // bottom left corner: (6, 754) in this window.
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(6, host->height() - 6));
    QTRY_VERIFY(!shown || !shown->isVisible());
  }

 private:
  // Whether object is shown or one of its children.
  static bool lies(QObject* object, QWidget* shown) {
    // An object that is not a widget casts to null, so the loop does not run and the answer is
    // false.
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget())
      if (w == shown) return true;
    return false;
  }
};

// The offscreen screen is made larger than every window here (2560x1600), so that a size taken from the
// screen instead of the window shows.
int main(int argc, char** argv) {
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens":[{"name":"large","x":0,"y":0,"width":2560,"height":1600,"logicalDpi":96,
              "logicalBaseDpi":96,"dpr":1}]})");
  // Closing writes out what is buffered, so the file is complete when the platform plugin reads
  // it.
  file.close();
  // The platform is chosen while QApplication is being constructed, so the variable has to be set
  // before that.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication application(argc, argv);
  TestWindowFit test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_window_fit.moc"
