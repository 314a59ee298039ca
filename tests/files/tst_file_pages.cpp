// The network drive, user files and upload pages against a fake player on loopback: what each touch,
// crumb, button and menu entry sends, how the listings are shown, and the upload over a real socket.
// (Plain string literals only: moc reads a raw string that ends in a backslash as an open string.)
#include "../library/library_fixture.h"
#include "shared/widgets/app_menu.h"

#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "fake_upload_peer.h"
#include "features/fileupload/file_picker.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/fileupload/file_upload_screen.h"
#include "features/fileupload/user_file_screen.h"
#include "features/networkdrive/file_pages.h"
#include "features/networkdrive/network_drive_controller.h"
#include "features/networkdrive/network_drive_screen.h"
#include "features/player/video_player_desktop.h"
#include "shared/widgets/file_listing.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/loading_indicator/twin_rings_indicator.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/main.h"
#include "shell/page_table.h"
#include "shell/shell_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Picks what the test says without a dialog, and records what it was asked for.
class FakePicker final : public FilePicker {
 public:
  std::optional<QString> next;
  QString error;
  QStringList extensions;
  int opened = 0;
  void pickOne(QWidget*, const QStringList& ext, std::function<void(std::optional<QString>)> done,
               std::function<void(const QString&)> failed) override {
    ++opened;
    extensions = ext;
    if (!error.isEmpty())
      failed(error);
    else
      done(next);
  }
};

QStringList tileNames(FileListing* listing) {
  QStringList names;
  for (int i = 0; i < listing->count(); ++i) names << listing->tile(i)->accessibleName();
  return names;
}

int tileIndex(FileListing* listing, const QString& name) { return int(tileNames(listing).indexOf(name)); }

AppMenu* openMenu() {
  AppMenu* menu = nullptr;
  if (!QTest::qWaitFor([&] { return (menu = AppMenu::openMenu()) != nullptr; }, 3000)) return nullptr;
  return menu;
}

// The values of a menu's entries in order, "-" for a divider.
QStringList menuValues(AppMenu* menu) {
  QStringList values;
  for (QAction* a : menu->actions())
    values << (a->isSeparator() ? QStringLiteral("-") : a->data().toString());
  return values;
}

QAction* menuAction(AppMenu* menu, const QString& value) {
  for (QAction* a : menu->actions())
    if (a->data().toString() == value) return a;
  return nullptr;
}

void choose(AppMenu* menu, const QString& value) {
  QAction* a = menuAction(menu, value);
  QVERIFY2(a, qPrintable(value));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
}

// Every pressable control shown has a name and takes the keyboard focus.
void checkControlsNamed(QWidget* page) {
  for (auto* b : page->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(page)) continue;
    QVERIFY2(!(b->accessibleName().isEmpty() && b->text().isEmpty()), qPrintable(b->objectName()));
    QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->accessibleName() + b->text()));
  }
}

QStringList crumbLabels(QWidget* page) {
  QStringList labels;
  for (QWidget* w : page->findChildren<QWidget*>(QStringLiteral("crumb")))
    labels << (qobject_cast<QLabel*>(w) ? QStringLiteral("[%1]").arg(w->accessibleName())
                                        : w->accessibleName());
  return labels;
}

QAbstractButton* crumb(QWidget* page, const QString& label) {
  for (auto* b : page->findChildren<QAbstractButton*>(QStringLiteral("crumb")))
    if (b->accessibleName() == label) return b;
  return nullptr;
}

QByteArray sha256Of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return hash.result().toHex();
}

QByteArray headerOf(const FakePlayer::HttpRecord& record, const QByteArray& name) {
  for (const auto& h : record.headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

}  // namespace

class TestFilePages : public QObject {
  Q_OBJECT
  LibraryFixture f;
  std::unique_ptr<QWidget> m_window;
  QTemporaryDir m_dir;

  template <typename Page>
  Page* show(QWidget* (*build)(QWidget*), int width = 1280, int height = 800) {
    m_window = LibraryFixture::darkWindow(width, height);
    auto* page = qobject_cast<Page*>(build(m_window.get()));
    page->setGeometry(m_window->rect());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) qWarning("the test window was not exposed");
    return page;
  }
  void resizeTo(QWidget* page, int width, int height = 800) {
    m_window->resize(width, height);
    page->setGeometry(m_window->rect());
    QCoreApplication::processEvents();
  }
  FileUploadController* upload() { return Registry::instance().find<FileUploadController>(); }
  NetworkDriveController* drive() { return Registry::instance().find<NetworkDriveController>(); }
  QString driveRoot() { return listingRoot(drive()->networkFiles().getnetworkfiles); }
  QString userRoot() { return listingRoot(upload()->userFiles().getuserfiles); }
  void settings(bool playOnDevice, bool markAs) {
    auto& s = f.storage->settings.edit();
    s.isPlayOnDevice = playOnDevice;
    s.isMarkAsEnabled = markAs;
    f.storage->settings.refresh();
  }
  // The frames the remote sent since the last call (pings and markers left out).
  QStringList sent() { return f.takeSent(); }
  // A local file of size bytes of noise.
  QString localFile(const QString& name, qint64 size) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= chunk.size()) {
      for (char& c : chunk) c = char(QRandomGenerator::global()->generate());
      file.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    }
    return path;
  }
  const FakePlayer::HttpRecord* uploadRequest() {
    for (const auto& r : f.player->httpRequests())
      if (r.path == QLatin1String("/upload")) return &r;
    return nullptr;
  }
  FileUploadScreen* uploadPage(FakePicker** picker) {
    m_window = LibraryFixture::darkWindow(900, 700);
    auto owned = std::make_unique<FakePicker>();
    *picker = owned.get();
    Registry& r = Registry::instance();
    auto* page = new FileUploadScreen(upload(), r.find<WebsocketController>(), f.storage, f.tablet,
                                      std::move(owned), m_window.get());
    page->setGeometry(m_window->rect());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) qWarning("the test window was not exposed");
    return page;
  }
  const Notice* lastNotice() {
    const auto& notices = Overlay::instance().notices();
    return notices.empty() ? nullptr : &notices.back();
  }

 private slots:
  void init() {
    f.setUp(0.05);
    Timings::current().uploadIdleTimeoutMs = 10000;
    QVERIFY(f.connectPlayer());
    QTRY_COMPARE(driveRoot(), QStringLiteral("."));
  }
  void cleanup() {
    if (auto* menu = AppMenu::openMenu()) menu->close();
    m_window.reset();
    f.tearDown();
  }

  // The top of the drive as the player sent it, without the excluded folder, in grid columns by width and
  // as a list; the top has no back and a current "Network" crumb.
  void driveListing() {
    auto* page = show<NetworkDriveScreen>(networkDrivePage);
    QCOMPARE(tileNames(page->listing()),
             (QStringList{"Movies", "Music", "Empty", "Intro.MP4", "clip.mp4", "trailer.mov", "notes.txt"}));
    QVERIFY(!page->backButton()->isEnabled());
    // "." is the top too, yet shows as its own crumb.
    QCOMPARE(crumbLabels(page), (QStringList{"[Network]", "[.]"}));
    QVERIFY(page->isGrid());
    QCOMPARE(page->listing()->columns(), 6);
    QVERIFY(!page->floatingBar()->isVisible());
    checkControlsNamed(page);
    LibraryFixture::screenshot(m_window.get(), "files_drive_grid");
    resizeTo(page, 800);
    QCOMPARE(page->listing()->columns(), 4);
    resizeTo(page, 1280);
    QTest::mouseClick(page->findChild<ToolIconButton*>("listOption"), Qt::LeftButton);
    QVERIFY(!page->listing()->isGrid());
    LibraryFixture::screenshot(m_window.get(), "files_drive_list");
    // The keyboard reaches the rows: Space or Enter on a folder opens it, on a file opens its menu.
    sent();
    page->listing()->tile(1)->setFocus();
    QTest::keyClick(page->listing()->tile(1), Qt::Key_Space);
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \".,,Music\" }"});
    QTRY_COMPARE(driveRoot(), QStringLiteral("Music"));
    // The keyboard goes on from the first entry of the new folder.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->listing()->tile(0)));
    const int song = tileIndex(page->listing(), "song.mp3");
    QVERIFY(song >= 0);
    QTest::keyClick(page->listing()->tile(song), Qt::Key_Return);
    AppMenu* menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(f.library()->highlightIndex(), song);
    menu->close();
    QTRY_COMPARE(f.library()->highlightIndex(), -1);
    // A folder never has a menu; a file has its three-dot button.
    QVERIFY(
        !page->listing()->tile(tileIndex(page->listing(), "Live"))->findChild<QWidget*>("fileMenuButton"));
    QVERIFY(page->listing()->tile(song)->findChild<QWidget*>("fileMenuButton"));
  }

  // Folders open at touch-down; crumbs, back and "Network" ask for their folders by the player's path
  // rules; an empty folder shows the empty panel with the back button active.
  void driveWalk() {
    auto* page = show<NetworkDriveScreen>(networkDrivePage);
    FileListing* listing = page->listing();
    const auto enter = [&](const QString& name, const QString& root) {
      QTest::mousePress(listing->tile(tileIndex(listing, name)), Qt::LeftButton);
      QTRY_COMPARE(driveRoot(), root);
      QTest::mouseRelease(AppMenu::openMenu() ? static_cast<QWidget*>(AppMenu::openMenu()) : m_window.get(),
                          Qt::LeftButton);
    };
    sent();
    enter("Movies", "Movies");
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \".,,Movies\" }"});
    enter("Action", "Movies\\Action");
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \"Movies,,Action\" }"});
    enter("2020", "Movies\\Action\\2020");
    QCOMPARE(crumbLabels(page), (QStringList{"Network", "Movies", "Action", "[2020]"}));
    QVERIFY(page->backButton()->isEnabled());
    LibraryFixture::screenshot(m_window.get(), "files_drive_crumbs");
    sent();

    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    QTRY_COMPARE(driveRoot(), QStringLiteral("Movies\\Action"));
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \"Movies\\\\Action,,\"}"});
    enter("2020", "Movies\\Action\\2020");
    sent();
    crumb(page, "Action")->click();
    QTRY_COMPARE(driveRoot(), QStringLiteral("Movies\\Action"));
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \"Movies/Action,,\"}"});
    crumb(page, "Movies")->click();
    QTRY_COMPARE(driveRoot(), QStringLiteral("Movies"));
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \"Movies,,\"}"});
    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    QTRY_COMPARE(driveRoot(), QStringLiteral("."));
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \".,,\"}"});

    enter("Empty", "Empty");
    QVERIFY(page->emptyPanel()->isVisible());
    QCOMPARE(page->emptyPanel()->findChild<QLabel*>("emptyText")->text(),
             QString::fromUtf8("Folder is empty\n(OR)\nDrive Path မှာ သက်ဆိုင်ရာ ext hdd မတပ်ထားတာမျိုးလည်း "
                               "ဖြစ်နိုင်ပါတယ်။"));
    QVERIFY(page->backButton()->isEnabled());
    sent();
    crumb(page, "Network")->click();
    QTRY_COMPARE(driveRoot(), QStringLiteral("."));
    QCOMPARE(sent(), QStringList{"{\"getnetworkfiles\": \".,,\"}"});
    QVERIFY(page->listing()->isVisible());
  }

  // The menu's entries follow the settings; each queue entry sends its command with "<root>,,<name>";
  // the highlight holds the entry while the menu is open.
  void driveMenuEntries() {
    auto* page = show<NetworkDriveScreen>(networkDrivePage);
    FileListing* listing = page->listing();
    auto* library = f.library();
    settings(false, false);
    const int clip = tileIndex(listing, "clip.mp4");
    QTest::mouseClick(listing->tile(clip), Qt::LeftButton);
    AppMenu* menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menuValues(menu), (QStringList{"play_now", "addtonext", "playlist", "-"}));
    QCOMPARE(library->highlightIndex(), clip);
    LibraryFixture::screenshot(m_window.get(), "files_drive_menu");
    menu->close();
    QTRY_COMPARE(library->highlightIndex(), -1);

    settings(true, true);
    const QStringList commands = {"{\"addnetworkfileplaynow\":\".,,clip.mp4\"}",
                                  "{\"addnetworkfiletonext\":\".,,clip.mp4\"}",
                                  "{\"addnetworkfiletoplaylist\":\".,,clip.mp4\"}"};
    const QStringList values = {"play_now", "addtonext", "playlist"};
    for (int i = 0; i < 3; ++i) {
      sent();
      QTest::mouseClick(listing->tile(clip), Qt::LeftButton);
      menu = openMenu();
      QVERIFY(menu);
      QCOMPARE(menuValues(menu),
               (QStringList{"play_now", "addtonext", "playlist", "-", "play_local", "mark_as"}));
      choose(menu, values[i]);
      QTRY_COMPARE(library->highlightIndex(), -1);
      QCOMPARE(sent(), QStringList{commands[i]});
    }

    // The three-dot button opens the same menu; closing it without a choice ends the highlight too.
    auto* dots = qobject_cast<QAbstractButton*>(listing->tile(clip)->findChild<QWidget*>("fileMenuButton"));
    QVERIFY(dots);
    dots->click();
    menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(library->highlightIndex(), clip);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_COMPARE(library->highlightIndex(), -1);
    QCOMPARE(sent(), QStringList{});
  }

  // "Mark as" toggles the watched mark of the full path (slashes forward); the badge follows, and the open
  // menu follows the label and the list.
  void driveWatchedMark() {
    auto* page = show<NetworkDriveScreen>(networkDrivePage);
    FileListing* listing = page->listing();
    settings(false, true);
    const int clip = tileIndex(listing, "clip.mp4");
    QTest::mouseClick(listing->tile(clip), Qt::LeftButton);
    AppMenu* menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menuAction(menu, "mark_as")->text(), QStringLiteral("Mark as Watched"));
    f.storage->watchedString.set(QStringLiteral("Seen"));
    QCOMPARE(menuAction(menu, "mark_as")->text(), QStringLiteral("Mark as Seen"));
    choose(menu, "mark_as");
    QTRY_VERIFY(f.storage->watchedList().contains("//nas/share/clip.mp4"));
    QCOMPARE(listing->tile(clip)->accessibleDescription(), QStringLiteral("Seen"));
    LibraryFixture::screenshot(m_window.get(), "files_drive_watched");
    // Switching the mark off hides the badges.
    settings(false, false);
    QCOMPARE(listing->tile(clip)->accessibleDescription(), QString());
  }

  // "Play on Device" hands the file to the player-file page in the order it reads the fields; that page
  // asks the player's web port for it and its back button returns here.
  void drivePlayOnDevice() {
    auto* page = show<NetworkDriveScreen>(networkDrivePage);
    settings(true, false);
    auto* library = f.library();
    QStringList order;
    QObject context;
    library->playId.onChange(&context, [&](const QString& v) { order << "id=" + v; });
    library->playTitle.onChange(&context, [&](const QString& v) { order << "title=" + v; });
    library->playFilePath.onChange(&context, [&](const QString& v) { order << "path=" + v; });
    library->playNetworkFile.onChange(&context, [&](const QString& v) { order << "arg=" + v; });
    f.tablet->setSelectedMenuIndex(PageId::NetworkDrive);
    QTest::mouseClick(page->listing()->tile(tileIndex(page->listing(), "trailer.mov")), Qt::LeftButton);
    AppMenu* menu = openMenu();
    QVERIFY(menu);
    choose(menu, "play_local");
    QTRY_COMPARE(f.tablet->selectedMenuIndex(), 61);
    QCOMPARE(order, (QStringList{"id=network", "title=trailer.mov", "path=\\\\nas\\share\\trailer.mov",
                                 "arg=.,,trailer.mov"}));

    auto* player = qobject_cast<VideoPlayerRouter*>(pageEntryFor(61).build(m_window.get()));
    QVERIFY(player);
    QTRY_VERIFY(
        std::any_of(f.player->httpRequests().begin(), f.player->httpRequests().end(),
                    [](const FakePlayer::HttpRecord& r) { return r.path == QLatin1String("/play_video"); }));
    QAbstractButton* back = nullptr;
    for (auto* b : player->findChildren<QAbstractButton*>())
      if (b->accessibleName() == QLatin1String("Back")) back = b;
    QVERIFY(back);
    back->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 6);
    delete player;
  }

  // On mobile width the floating tool bar carries the view switch, the remote and the playlist, and while
  // library rows are selected also their count, a clear button and the library's bulk add.
  void driveMobileToolBar() {
    auto* page = show<NetworkDriveScreen>(networkDrivePage, 400, 760);
    QCOMPARE(page->listing()->columns(), 2);
    QVERIFY(page->floatingBar()->isVisible());
    QVERIFY(!page->findChild<QWidget*>("viewToggle")->isVisible());
    auto* selection = page->findChild<QWidget*>("librarySelection");
    QVERIFY(!selection->isVisible());
    QVERIFY(page->floatingBar()->geometry().right() == page->width() - 21);
    QCOMPARE(page->height() - page->floatingBar()->geometry().bottom() - 1, 110);
    auto* viewSwitch = page->findChild<QAbstractButton*>("floatingViewSwitch");
    viewSwitch->click();
    QVERIFY(!page->isGrid());
    viewSwitch->click();
    QVERIFY(page->isGrid());

    auto* library = f.library();
    library->libraryType.set("video");
    library->setSelection({MediaRow::fromJson(LibraryFixture::row(1001, "One")),
                           MediaRow::fromJson(LibraryFixture::row(1002, "Two"))});
    QVERIFY(selection->isVisible());
    QCOMPARE(page->findChild<QLabel*>("selectionCount")->text(), QStringLiteral("2"));
    checkControlsNamed(page);
    LibraryFixture::screenshot(m_window.get(), "files_drive_mobile");
    sent();
    page->findChild<QAbstractButton*>("addSelection")->click();
    QCOMPARE(sent(), QStringList{"{'maddtlist': [\"1001_video\",\"1002_video\"]}"});
    QVERIFY(!library->isSelectionMode());
    QVERIFY(!selection->isVisible());
  }

  // Folders then files in the order received; the folder and path-bar requests in their single-quoted
  // forms; the menu's queue commands and watched keys; the empty view below the top.
  void userFiles() {
    auto* page = show<UserFileScreen>(userFilesPage);
    FileListing* listing = page->listing();
    QCOMPARE(tileNames(listing), (QStringList{"Music", "Shared", "welcome.mp4", "birthday.mp3"}));
    QCOMPARE(page->rootLabel()->text(), QStringLiteral("Root Storage"));
    QVERIFY(!page->upButton()->isVisible());
    QCOMPARE(listing->columns(), 5);
    checkControlsNamed(page);
    sent();
    page->rootButton()->click();  // at the top it asks for the top again
    QCOMPARE(sent(), QStringList{"{'getuserfiles': '.,,'}"});
    QTRY_COMPARE(userRoot(), QStringLiteral("."));
    QCOMPARE(page->rootLabel()->text(), QStringLiteral("Root Storage"));

    QTest::mouseClick(listing->tile(tileIndex(listing, "Music")), Qt::LeftButton);
    QTRY_COMPARE(userRoot(), QStringLiteral("Music"));
    QCOMPARE(sent(), QStringList{"{'getuserfiles': '.,,Music' }"});
    QTest::mouseClick(listing->tile(tileIndex(listing, "Live")), Qt::LeftButton);
    QTRY_COMPARE(userRoot(), QStringLiteral("Music\\Live"));
    QCOMPARE(tileNames(listing), (QStringList{"A", "B", "Sub", "x.mp3"}));
    for (int i = 0; i < 3; ++i) QVERIFY(!listing->tile(i)->findChild<QWidget*>("fileMenuButton"));
    QVERIFY(listing->tile(3)->findChild<QWidget*>("fileMenuButton"));
    QCOMPARE(page->rootLabel()->text(), QStringLiteral("Music\\Live"));
    QVERIFY(page->upButton()->isVisible());
    LibraryFixture::screenshot(m_window.get(), "files_user_grid");
    sent();

    // The menu: no "Play on Device" even when it is switched on; the watched key uses forward slashes.
    settings(true, true);
    QTest::mouseClick(listing->tile(3), Qt::LeftButton);
    AppMenu* menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menuValues(menu), (QStringList{"play_now", "addtonext", "playlist", "-", "mark_as"}));
    QCOMPARE(f.library()->highlightIndex(), 3);
    choose(menu, "play_now");
    QTRY_COMPARE(f.library()->highlightIndex(), -1);
    QCOMPARE(sent(), QStringList{"{\"adduserfileplaynow\":\"Music\\\\Live,,x.mp3\"}"});
    QTest::mouseClick(listing->tile(3), Qt::LeftButton);
    menu = openMenu();
    QVERIFY(menu);
    choose(menu, "mark_as");
    QTRY_VERIFY(f.storage->watchedList().contains("Music/Live/x.mp3"));

    QTest::mouseClick(listing->tile(tileIndex(listing, "Sub")), Qt::LeftButton);
    QTRY_COMPARE(userRoot(), QStringLiteral("Music\\Live\\Sub"));
    QCOMPARE(sent(), QStringList{"{'getuserfiles': 'Music\\Live,,Sub' }"});
    QVERIFY(page->emptyView()->isVisible());
    QVERIFY(page->upButton()->isVisible());
    LibraryFixture::screenshot(m_window.get(), "files_user_empty");
    page->upButton()->click();
    QCOMPARE(sent(), QStringList{"{'getuserfiles': 'Music\\Live,,'}"});
    page->emptyView()->findChild<QPushButton*>("goToUpload")->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 5);

    // At the top the watched key is the name alone.
    f.player->sendJson(
        Json{{"getuserfiles",
              {{"root", ""}, {"dirs", Json::array()}, {"files", {{{"name", "x.mp3"}, {"ext", "mp3"}}}}}}});
    QTRY_COMPARE(tileNames(listing), QStringList{"x.mp3"});
    QTest::mouseClick(listing->tile(0), Qt::LeftButton);
    menu = openMenu();
    QVERIFY(menu);
    choose(menu, "mark_as");
    QTRY_VERIFY(f.storage->watchedList().contains("x.mp3"));
    resizeTo(page, 400);
    QCOMPARE(listing->columns(), 3);
    QVERIFY(page->floatingBar()->isVisible());
  }

  // Picking fills the form; the upload sends the three parts in order, the file's bytes whole with the
  // request's length known and the boundary unquoted; success resets the form and brings the user files
  // back to the top with the new file.
  void uploadSucceeds() {
    f.link()->sendCommandToPlayer("{'getuserfiles': 'Music,,Live' }");
    QTRY_COMPARE(userRoot(), QStringLiteral("Music\\Live"));
    const QString path = localFile("party clip.mp4", 700 * 1024);
    FakePicker* picker = nullptr;
    auto* page = uploadPage(&picker);
    QVERIFY(!page->startButton()->isEnabled());
    QCOMPARE(page->fileLine()->text(), QString::fromUtf8("မည်သည့်ဖိုင်မှ မရွေးရသေးပါ"));
    checkControlsNamed(page);
    LibraryFixture::screenshot(m_window.get(), "files_upload_empty");
    picker->next = path;
    QTest::mouseClick(page->selectButton(), Qt::LeftButton);
    QCOMPARE(picker->extensions, (QStringList{"webm", "mp4", "avi", "mkv", "mp3", "wav", "flac"}));
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("party clip.mp4"));
    QCOMPARE(page->fileLine()->text(), QStringLiteral("party clip.mp4"));
    QVERIFY(page->startButton()->isEnabled());
    LibraryFixture::screenshot(m_window.get(), "files_upload_form");

    sent();
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QVERIFY(page->showsLoadingView());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), true);

    const auto& parts = f.player->uploads();
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].fieldName, QStringLiteral("category"));
    QCOMPARE(parts[0].value, QStringLiteral("general"));
    QCOMPARE(parts[1].fieldName, QStringLiteral("filename"));
    QCOMPARE(parts[1].value, QStringLiteral("party clip.mp4"));
    QCOMPARE(parts[2].fieldName, QStringLiteral("upload"));
    QCOMPARE(parts[2].fileName, QStringLiteral("party clip.mp4"));
    QCOMPARE(parts[2].size, 700 * 1024);
    QCOMPARE(parts[2].sha256, sha256Of(path));
    const auto* request = uploadRequest();
    QVERIFY(request);
    QCOMPARE(headerOf(*request, "content-length").toLongLong(), request->bodySize);
    const QByteArray type = headerOf(*request, "content-type");
    QVERIFY2(QRegularExpression("^multipart/form-data; boundary=[A-Za-z0-9-]{20,70}$")
                 .match(QString::fromLatin1(type))
                 .hasMatch(),
             type.constData());

    const Notice* notice = lastNotice();
    QVERIFY(notice);
    QCOMPARE(notice->title, QStringLiteral("Success"));
    QCOMPARE(notice->message, QString::fromUtf8("Upload အောင်မြင်ပါသည်။"));
    QCOMPARE(notice->style, NoticeStyle::Success);
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("None"));
    QVERIFY(!page->showsLoadingView());
    QVERIFY(!page->startButton()->isEnabled());
    QCOMPARE(sent(), QStringList{"{'getuserfiles': ',,' }"});
    QTRY_COMPARE(userRoot(), QString());
    QVERIFY(userEntries(upload()->userFiles().getuserfiles).size() > 0);
    bool listed = false;
    for (const FileEntry& e : userEntries(upload()->userFiles().getuserfiles))
      listed |= e.name == "party clip.mp4";
    QVERIFY(listed);
  }

  // Every failure ends in the error snack bar with the file still picked; bad settings send nothing.
  void uploadFails_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("serverError");
    QTest::addColumn<QString>("reason");
    QTest::newRow("player answers 500") << "127.0.0.1"
                                        << "" << true << "Server Error";
    QTest::newRow("empty port") << "127.0.0.1"
                                << "-" << false << "the web port \"\" is not a port number";
    QTest::newRow("port not a number") << "127.0.0.1"
                                       << "abc" << false << "the web port \"abc\" is not a port number";
    QTest::newRow("no player chosen") << ""
                                      << "" << false << "no valid player address";
  }
  void uploadFails() {
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(bool, serverError);
    QFETCH(QString, reason);
    if (serverError) f.player->setUploadAnswer(FakePlayer::UploadAnswer::Status500);
    const QString webPort = port.isEmpty() ? QString::number(f.player->webPort())
                            : port == "-"  ? QString()
                                           : port;
    const QString path = localFile("song.mp3", 40 * 1024);
    upload()->pickFile(path);
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    upload()->uploadToServer(f.link(), ip, webPort);
    QTRY_VERIFY(!finished.isEmpty());
    QCOMPARE(finished.first().first().toBool(), false);
    const Notice* notice = lastNotice();
    QVERIFY(notice);
    QCOMPARE(notice->title, QStringLiteral("Error"));
    QCOMPARE(notice->message, QString::fromUtf8("Upload မအောင်မြင်ပါ: ") + reason);
    QCOMPARE(notice->style, NoticeStyle::Error);
    QVERIFY(!upload()->isUploading());
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("song.mp3"));
    QCOMPARE(uploadRequest() != nullptr, serverError);
  }

  // A player that takes the request and never answers is given up after the wait for the answer.
  void uploadTimesOut() {
    Timings::current().uploadAnswerTimeoutMs = 300;
    f.player->setUploadAnswer(FakePlayer::UploadAnswer::Never);
    upload()->pickFile(localFile("song.mp3", 40 * 1024));
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    upload()->uploadToServer(f.link(), "127.0.0.1", QString::number(f.player->webPort()));
    QVERIFY(finished.wait(5000));
    QVERIFY(uploadRequest());
    QCOMPARE(lastNotice()->title, QStringLiteral("Error"));
    QCOMPARE(lastNotice()->message, QString::fromUtf8("Upload မအောင်မြင်ပါ: no answer for 0.3 s"));
    QVERIFY(!upload()->isUploading());
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("song.mp3"));
  }

  // The player's side of the upload on a busy computer, over a plain socket: each row is one way it
  // takes the file, and what the user sees at the end. Every press sends one request.
  void uploadToBusyPlayer_data() {
    QTest::addColumn<int>("status");  // 0: a reset instead of the answer
    QTest::addColumn<int>("answerDelayMs");
    QTest::addColumn<int>("readSliceKb");
    QTest::addColumn<int>("readGapMs");
    QTest::addColumn<int>("resetAfterKb");
    QTest::addColumn<int>("fileKb");
    QTest::addColumn<QString>("reason");  // empty: success
    // The answer comes after the idle time-out, but within the wait for the answer.
    QTest::newRow("answers late") << 200 << 1500 << 0 << 0 << -1 << 256 << "";
    // Every gap is shorter than the idle time-out, the whole much longer.
    QTest::newRow("reads slowly") << 200 << 0 << 512 << 40 << -1 << 32 * 1024 << "";
    QTest::newRow("stops reading") << 200 << 0 << 64 << 600000 << -1 << 16 * 1024
                                   << "the player took no data for 0.6 s";
    QTest::newRow("resets mid-body") << 200 << 0 << 0 << 0 << 64 << 4096
                                     << "the player ended the connection while the file was being sent";
    QTest::newRow("resets after the body")
        << 0 << 0 << 0 << 0 << -1 << 200 << "the player closed the connection before answering";
  }
  void uploadToBusyPlayer() {
    QFETCH(int, status);
    QFETCH(int, answerDelayMs);
    QFETCH(int, readSliceKb);
    QFETCH(int, readGapMs);
    QFETCH(int, resetAfterKb);
    QFETCH(int, fileKb);
    QFETCH(QString, reason);
    Timings::current().uploadIdleTimeoutMs = 600;
    Timings::current().uploadAnswerTimeoutMs = 10000;
    FakeUploadPeer peer;
    QVERIFY(peer.start());
    FakeUploadPeer::Behaviour behaviour;
    behaviour.status = status;
    behaviour.answerDelayMs = answerDelayMs;
    behaviour.readSliceBytes = readSliceKb * 1024;
    behaviour.readGapMs = readGapMs;
    behaviour.resetAfterBytes = resetAfterKb < 0 ? -1 : resetAfterKb * 1024;
    peer.setBehaviour(behaviour);
    upload()->pickFile(localFile("busy.mp4", qint64(fileKb) * 1024));
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    QElapsedTimer clock;
    clock.start();
    upload()->uploadToServer(f.link(), "127.0.0.1", QString::number(peer.port()));
    QVERIFY(finished.wait(20000));
    const Notice* notice = lastNotice();
    QVERIFY(notice);
    if (reason.isEmpty()) {
      QCOMPARE(notice->message, QString::fromUtf8("Upload အောင်မြင်ပါသည်။"));
      QCOMPARE(finished.first().first().toBool(), true);
      // Only meaningful when the whole took longer than the idle time-out.
      QVERIFY(clock.elapsed() > 2 * 600);
      QCOMPARE(peer.requests().size(), 1);
      QCOMPARE(peer.requests().first().bodyRead, peer.requests().first().contentLength);
    } else {
      QCOMPARE(peer.requests().size(), 1);
      QCOMPARE(notice->message, QString::fromUtf8("Upload မအောင်မြင်ပါ: ") + reason);
      QCOMPARE(finished.first().first().toBool(), false);
      QCOMPARE(upload()->selectedFileName(), QStringLiteral("busy.mp4"));
      // The second press: one more request, no more.
      finished.clear();
      upload()->uploadToServer(f.link(), "127.0.0.1", QString::number(peer.port()));
      QVERIFY(finished.wait(20000));
      QCOMPARE(peer.requests().size(), 2);
      QCOMPARE(lastNotice()->message, QString::fromUtf8("Upload မအောင်မြင်ပါ: ") + reason);
    }
    QVERIFY(!upload()->isUploading());
  }

  // Cancel on the loading view ends the upload; the file stays picked.
  void uploadCancelled() {
    f.player->setUploadAnswer(FakePlayer::UploadAnswer::Never);
    FakePicker* picker = nullptr;
    auto* page = uploadPage(&picker);
    picker->next = localFile("movie.mkv", 200 * 1024);
    page->selectButton()->click();
    page->startButton()->click();
    QTRY_VERIFY(uploadRequest());
    QVERIFY(page->showsLoadingView());
    QTRY_COMPARE(page->progressBar()->value(), 100);
    QVERIFY(page->rings()->isTurning());
    checkControlsNamed(page);
    LibraryFixture::screenshot(m_window.get(), "files_uploading");
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    QTest::mouseClick(page->cancelButton(), Qt::LeftButton);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(lastNotice()->message, QStringLiteral("Upload cancelled"));
    QVERIFY(!page->showsLoadingView());
    QVERIFY(!page->rings()->isTurning());
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("movie.mkv"));
    QVERIFY(page->startButton()->isEnabled());
  }

  // A quote, CR and LF in the local name reach the player as one file part with the name escaped; the
  // "filename" field carries the name itself.
  void uploadOddName() {
    const QString name = QStringLiteral("a\"b\r\nX.mp3");
    const QString path = localFile(name, 10 * 1024);
    QVERIFY(QFile::exists(path));
    upload()->pickFile(path);
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    upload()->uploadToServer(f.link(), "127.0.0.1", QString::number(f.player->webPort()));
    QVERIFY(finished.wait(5000));
    const auto& parts = f.player->uploads();
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[1].value, name);
    QCOMPARE(parts[2].fieldName, QStringLiteral("upload"));
    QCOMPARE(parts[2].fileName, QStringLiteral("a%22b%0D%0AX.mp3"));
    QCOMPARE(parts[2].sha256, sha256Of(path));
  }

  // The upload outlives its page: leaving mid-upload still ends in the snack bar, the reset and the request.
  void uploadOutlivesPage() {
    FakePicker* picker = nullptr;
    auto* page = uploadPage(&picker);
    picker->next = localFile("long.webm", 2 * 1024 * 1024);
    page->selectButton()->click();
    sent();
    QSignalSpy finished(upload(), &FileUploadController::uploadFinished);
    page->startButton()->click();
    QVERIFY(upload()->isUploading());
    delete page;
    QVERIFY(finished.wait(10000));
    QCOMPARE(lastNotice()->title, QStringLiteral("Success"));
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("None"));
    QCOMPARE(sent(), QStringList{"{'getuserfiles': ',,' }"});
  }

  // The three pages as the main screen shows them, opened by their page indices.
  void inMainScreen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pageClass");
    QTest::newRow("6") << 6 << "korvane::NetworkDriveScreen";
    QTest::newRow("51") << 51 << "korvane::UserFileScreen";
    QTest::newRow("5") << 5 << "korvane::FileUploadScreen";
  }
  void inMainScreen() {
    QFETCH(int, index);
    QFETCH(QString, pageClass);
    auto screen = std::make_unique<TabletMainScreen>();
    screen->resize(1280, 720);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    f.tablet->setSelectedMenuIndex(index);
    QWidget* page = nullptr;
    QTRY_VERIFY((page = [&]() -> QWidget* {
                  for (QWidget* w : screen->findChildren<QWidget*>())
                    if (pageClass == QLatin1String(w->metaObject()->className()) && w->isVisible()) return w;
                  return nullptr;
                }()) != nullptr);
    ShellLayout* shell = screen->shell();
    // The page it replaced goes on a later turn of the event loop; then the page fills the host.
    QTRY_COMPARE(page->geometry(), shell->pageHost()->contentsRect());
    QTRY_COMPARE(shell->pageHost()->geometry(), shell->targetGeometry(shell->pageHost()));
    LibraryFixture::screenshot(screen.get(), QStringLiteral("files_shell_%1").arg(index));
  }

  // A cancelled or failed dialog leaves the form as it was.
  void pickCancelled() {
    FakePicker* picker = nullptr;
    auto* page = uploadPage(&picker);
    upload()->pickFile(localFile("keep.mp3", 1024));
    picker->next.reset();
    page->selectButton()->click();
    picker->error = QStringLiteral("no portal");
    page->selectButton()->click();
    QCOMPARE(picker->opened, 2);
    QCOMPARE(upload()->selectedFileName(), QStringLiteral("keep.mp3"));
  }
};

QTEST_MAIN(TestFilePages)
#include "tst_file_pages.moc"
