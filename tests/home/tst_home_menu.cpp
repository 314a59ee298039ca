// The home page against the fake player: which tiles the feature map and the settings give, the library
// tiles' icons and colours, the frames a library tile sends, tiles that follow the player in place, the
// tab layout's tabs and swipe, names and keyboard reach, and screenshots of both layouts.
#include "home_fixture.h"

#include "core/helpers/overlay.h"
#include "core/protocol/bounds.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/home/home_menu_screen.h"
#include "features/home/home_tab_bar.h"
#include "features/home/home_tile_button.h"
#include "features/library/library_detail_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "shared/widgets/swipe_pages.h"
#include "shell/main.h"
#include "shell/page_table.h"
#include "shell/tabletmain_controller.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Keeps the tiles' own order, so comparing the result with a list checks the order on the page as
// well as which tiles are there.
QStringList titlesOf(const QList<HomeTileButton*>& tiles) {
  QStringList out;
  for (auto* t : tiles) out << t->tile().title;
  return out;
}

// Keys that are not named are absent from the map, not false: grants({"va"}) gives {"va":true}.
// Starting from object() makes an empty list give {} and not null.
Json grants(std::initializer_list<const char*> keys) {
  Json gas = Json::object();
  for (const char* k : keys) gas[k] = true;
  return gas;
}

// Rows are [id, name, kind], videos first. Video ids count from 1 and audio ids from 101, so
// libraryRows(2, 1) gives ids 1, 2 and 101. Past 100 videos the two ranges overlap, so tests with
// large counts compare titles, not ids.
Json libraryRows(int video, int audio) {
  Json rows = Json::array();
  for (int i = 1; i <= video; ++i) rows.push_back(Json::array({i, "Video " + std::to_string(i), "video"}));
  for (int i = 1; i <= audio; ++i)
    rows.push_back(Json::array({100 + i, "Audio " + std::to_string(i), "audio"}));
  return rows;
}

// Sets just the id, the library and a name made from the id. The library matters because an artist
// counts only for the library it belongs to: artist(3, 5) is what the test rows write as "3@5".
ArtistPtr artist(qint64 id, qint64 libid) {
  auto record = std::make_shared<ArtistRecord>();
  record->artistId = id;
  record->libid = libid;
  record->artistName = QStringLiteral("Artist %1").arg(id);
  return record;
}

}  // namespace

// Each test links to its own fake player with h.setUp, then builds the page with showHome and
// drives it by clicks, keys, pushed frames or changed settings. Results are read from the tiles,
// from the controllers and from the frames the player received. The link has to come first,
// because the player's answers and the controllers' state decide what the page shows.
class TestHomeMenu : public QObject {
  Q_OBJECT
  HomeFixture h;
  // The page is built without a parent, so this pointer alone owns it and cleanup() must drop it.
  std::unique_ptr<QWidget> page;

  // The controllers are looked up on each call and not kept in members, so no pointer is carried
  // over from one test to the next.
  MyStorageController* storage() { return Registry::instance().find<MyStorageController>(); }
  TabletMainController* tablet() { return Registry::instance().find<TabletMainController>(); }
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }

  // The home page as the page table builds it, shown at desktop width.
  HomeMenuScreen* showHome(bool tabLayout, QSize size = {1280, 800}) {
    // The layout is chosen before the page is built, so the page starts in it and does not have to
    // switch.
    storage()->settings.edit().isTabMode = tabLayout;
    storage()->settings.refresh();
    // The new page is built before reset() deletes the one held until then, so for a moment both
    // exist.
    page.reset(pageEntryFor(0).build(nullptr));
    // Gives null when entry 0 builds some other widget; page still owns that widget, so nothing
    // leaks.
    auto* home = qobject_cast<HomeMenuScreen*>(page.get());
    if (!home) return nullptr;
    home->resize(size);
    home->show();
    // Null also means that the window was not exposed in time, so callers check the result before
    // they use it.
    return QTest::qWaitForWindowExposed(home) ? home : nullptr;
  }
  // The refresh comes once, after the whole change: a callback that sets several fields causes one
  // refresh, not one for each field.
  void setSettings(const std::function<void(Settings&)>& change) {
    change(storage()->settings.edit());
    storage()->settings.refresh();
  }

 private slots:
  // Qt Test runs this after each test and each data row, failed ones included. The order matters:
  // the page and the dialogs a test left open go first, while the fixture they were built on is
  // still up, and the link goes last.
  void cleanup() {
    page.reset();
    Overlay::instance().closeAllDialogs();
    h.tearDown();
  }

  // Each row pairs a feature map with settings and gives the titles expected in both sections, in
  // order. Settings that a row does not name keep their defaults.
  void tilesFollowFeatureMapAndSettings_data() {
    QTest::addColumn<QString>("gas");
    QTest::addColumn<QStringList>("settings");  // switched on ("+name") or off ("-name")
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<QStringList>("tools");
    // "du" is granted by a list, even an empty one, while the other keys here are granted by true.
    const QString all = R"({"ar":true,"va":true,"ns":true,"ms":true,"ts":true,"fs":true,"tv":true,"du":[]})";
    const QStringList everything = {"+allowUserFiles",  "+allowNetworkDrive", "+allowTvShow",
                                    "+allowVoiceOnAir", "+allowFileUpload",   "+isTVmode"};
    QTest::newRow("all granted, all allowed")
        << all << everything << QStringList{"Playlist",      "Collection", "Favorite", "User Files",
                                            "Network Drive", "Vidlane",    "TV Show"}
        << QStringList{"Remote",  "Emoji",       "Equalizer", "On Air", "Disk Info",
                       "TV Mode", "File Upload", "Share QR",  "Admin",  "Setting"};
    // The player grants the same as in the row above, yet User Files, Network Drive, TV Show, On
    // Air, TV Mode and File Upload are gone: a grant alone does not show them, their setting must
    // be on too.
    QTest::newRow("all granted, default settings")
        << all << QStringList{} << QStringList{"Playlist", "Collection", "Favorite", "Vidlane"}
        << QStringList{"Remote", "Emoji", "Equalizer", "Disk Info", "Share QR", "Admin", "Setting"};
    // With each of these settings on and nothing granted, what remains are the tiles that need no
    // grant.
    QTest::newRow("empty map") << "{}" << everything << QStringList{"Playlist", "Collection", "Favorite"}
                               << QStringList{"Remote", "Emoji", "Equalizer", "Share QR"};
    // "tv" brings TV Mode but not TV Show, although allowTvShow is on as well, so the two hang on
    // different keys.
    QTest::newRow("no ar: no admin, no setting")
        << R"({"tv":true,"du":[{"drive":"C:"}]})" << everything
        << QStringList{"Playlist", "Collection", "Favorite"}
        << QStringList{"Remote", "Emoji", "Equalizer", "Disk Info", "TV Mode", "Share QR"};
    // allowDiskInfo is at its default here, which the default settings row shows to be on, so the
    // value true in place of a list is what hides the tile.
    QTest::newRow("du true hides disk info")
        << R"({"du":true})" << QStringList{} << QStringList{"Playlist", "Collection", "Favorite"}
        << QStringList{"Remote", "Emoji", "Equalizer", "Share QR"};
    // The reverse of the row above: the list grants Disk Info and the setting hides it. Equalizer
    // goes by its setting alone, since it shows even with an empty map.
    QTest::newRow("du list but not allowed")
        << R"({"du":[]})" << QStringList{"-allowDiskInfo", "-allowEqualizer"}
        << QStringList{"Playlist", "Collection", "Favorite"} << QStringList{"Remote", "Emoji", "Share QR"};
    QTest::newRow("tv without isTVmode")
        << R"({"tv":true})" << QStringList{} << QStringList{"Playlist", "Collection", "Favorite"}
        << QStringList{"Remote", "Emoji", "Equalizer", "Share QR"};
    // Only the JSON value true grants one of these keys. The number 1, the text "true", null and
    // false all count as not granted, so the tiles are those of the empty map.
    QTest::newRow("grants that are not true") << R"({"ar":1,"fs":"true","ms":null,"va":false})" << everything
                                              << QStringList{"Playlist", "Collection", "Favorite"}
                                              << QStringList{"Remote", "Emoji", "Equalizer", "Share QR"};
    // Admin and Setting both need "ar", but only Admin also needs the admin user, so Setting
    // stays.
    QTest::newRow("admin needs the admin user")
        << R"({"ar":true})" << QStringList{"-isAdminUser"}
        << QStringList{"Playlist", "Collection", "Favorite"}
        << QStringList{"Remote", "Emoji", "Equalizer", "Share QR", "Setting"};
  }
  void tilesFollowFeatureMapAndSettings() {
    QFETCH(QString, gas);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, media);
    QFETCH(QStringList, tools);
    // The map is the player's answer at connect time, so it is in place before the page is built.
    QVERIFY(h.setUp({{"gas", Json::parse(gas.toStdString())}}));
    // The flag may turn true only after the link has settled. Waiting for it keeps a late change
    // from undoing the row that switches it off.
    QTRY_VERIFY(storage()->settings().isAdminUser);
    // "+allowTvShow" splits into on = true and the name "allowTvShow". QFAIL returns from the
    // lambda only, so after an unknown name the later steps still run, but the test is already
    // marked as failed.
    setSettings([&](Settings& s) {
      for (const QString& entry : settings) {
        const bool on = entry.startsWith('+');
        const QString name = entry.mid(1);
        if (name == "allowUserFiles")
          s.allowUserFiles = on;
        else if (name == "allowNetworkDrive")
          s.allowNetworkDrive = on;
        else if (name == "allowTvShow")
          s.allowTvShow = on;
        else if (name == "allowVoiceOnAir")
          s.allowVoiceOnAir = on;
        else if (name == "allowFileUpload")
          s.allowFileUpload = on;
        else if (name == "allowDiskInfo")
          s.allowDiskInfo = on;
        else if (name == "allowEqualizer")
          s.allowEqualizer = on;
        else if (name == "isTVmode")
          s.isTVmode = on;
        else if (name == "isAdminUser")
          s.isAdminUser = on;
        else
          QFAIL(qPrintable("unknown setting " + name));
      }
    });
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    QCOMPARE(titlesOf(home->mediaTiles()), media);
    QCOMPARE(titlesOf(home->toolTiles()), tools);
  }

  // A new feature map, new settings and new libraries change the tiles where they are: the scroll
  // position, the chosen tab and the buttons that stay are kept.
  void tilesChangeInPlace_data() {
    QTest::addColumn<bool>("tabLayout");
    QTest::newRow("one page") << false;
    QTest::newRow("tabs") << true;
  }
  void tilesChangeInPlace() {
    QFETCH(bool, tabLayout);
    // Twelve libraries in a window of 900 by 500 make the single page long enough to scroll.
    QVERIFY(h.setUp({{"getlibraries", libraryRows(8, 4)}}));
    HomeMenuScreen* home = showHome(tabLayout, {900, 500});
    QVERIFY(home);
    QTRY_COMPARE(home->libraryTiles().size(), 12);
    // Kept as a pointer, so that the end of the test can tell the same button from a new one with
    // the same title.
    HomeTileButton* remote = home->toolTiles().first();
    QScrollBar* bar = nullptr;
    if (tabLayout) {
      home->tabBar()->tabs()[2]->click();
      QTRY_COMPARE(home->tabPages()->currentIndex(), 2);
    } else {
      bar = home->scrollArea()->verticalScrollBar();
      // Without this range setValue(100) would be cut to the maximum, and the check of the scroll
      // position at the end could not hold.
      QVERIFY(bar->maximum() > 100);
      bar->setValue(100);
    }
    // Focus would be lost if the button were deleted and made again, so it is a second sign that
    // the button stayed.
    remote->setFocus();

    // The new map lacks "ar", so Setting must go. It does grant "va", which leaves On Air waiting
    // for its setting alone. Each change is seen on the page before the next one is made.
    h.push({{"gas", grants({"va"})}});
    QTRY_VERIFY(!titlesOf(home->toolTiles()).contains("Setting"));
    setSettings([](Settings& s) { s.allowVoiceOnAir = true; });
    QTRY_VERIFY(titlesOf(home->toolTiles()).contains("On Air"));
    h.push({{"getlibraries", libraryRows(7, 4)}});
    QTRY_COMPARE(home->libraryTiles().size(), 11);

    // Compares the objects, not their titles: a rebuilt Remote tile would fail here.
    QCOMPARE(home->toolTiles().first(), remote);
    QVERIFY(remote->hasFocus());
    if (tabLayout) {
      QCOMPARE(home->tabPages()->currentIndex(), 2);
      QCOMPARE(home->tabBar()->currentIndex(), 2);
    } else {
      QCOMPARE(bar->value(), 100);
    }
  }

  // A player that reports more libraries than a player can have gets tiles for the first ones only.
  void librariesPastTheBoundAreCut_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("a few past the bound") << protocol::kMaxLibraries + 50;
    QTest::newRow("100,000") << 100000;
  }
  void librariesPastTheBoundAreCut() {
    QFETCH(int, count);
    // Half of the libraries are video and the rest audio, so the cut falls among the audio rows
    // for the small count and among the video rows for the large one.
    QVERIFY(h.setUp({{"getlibraries", libraryRows(count / 2, count - count / 2)}}));
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    QTRY_COMPARE(home->libraryTiles().size(), protocol::kMaxLibraries);
    QCOMPARE(home->libraryTiles().first()->tile().title, QStringLiteral("Video 1"));
    // The rows kept are the first ones, so the last title depends on whether the videos alone fill
    // the bound. If the bound were 200, a count of 250 would give 125 videos and end at "Audio
    // 75", while 100,000 would give 50,000 videos and end at "Video 200".
    QCOMPARE(home->libraryTiles().last()->tile().title,
             count / 2 >= protocol::kMaxLibraries
                 ? QStringLiteral("Video %1").arg(protocol::kMaxLibraries)
                 : QStringLiteral("Audio %1").arg(protocol::kMaxLibraries - count / 2));
  }

  void libraryTilesTakeIconAndColourByPlace() {
    QVERIFY(h.setUp({{"getlibraries", libraryRows(2, 1)}}));
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    QTRY_COMPARE(titlesOf(home->libraryTiles()), (QStringList{"Video 1", "Video 2", "Audio 1"}));
    const QList<QColor> colours = tablet()->currentColorSet();
    QCOMPARE(colours.size(), 20);
    const QList<HomeTileButton*> tiles = home->libraryTiles();
    QCOMPARE(tiles[0]->tile().icon, char16_t(0xe02c));  // film
    QCOMPARE(tiles[1]->tile().icon, char16_t(0xe02c));
    QCOMPARE(tiles[2]->tile().icon, char16_t(0xe405));  // music note
    // The colour goes by the tile's place in the list, not by its kind or id: "Audio 1" has id 101
    // and takes colours[2].
    for (int i = 0; i < 3; ++i) QCOMPARE(tiles[i]->tile().colour, colours[i]);

    // More libraries than colours: they repeat from the start of the set.
    tablet()->currentColorSet.set({Qt::red, Qt::green, Qt::blue});
    h.push({{"getlibraries", libraryRows(3, 2)}});
    QTRY_COMPARE(home->libraryTiles().size(), 5);
    // Five tiles share three colours: place 3 takes 3 % 3 = 0, red, and place 4 takes 4 % 3 = 1,
    // green.
    const QList<QColor> expected = {Qt::red, Qt::green, Qt::blue, Qt::red, Qt::green};
    // The count can be right before the colours are, so the last tile's colour is waited for and
    // then all five are compared.
    QTRY_COMPARE(home->libraryTiles()[4]->tile().colour, expected[4]);
    for (int i = 0; i < 5; ++i) QCOMPARE(home->libraryTiles()[i]->tile().colour, expected[i]);

    // The grid setting switches to the row of large cards and back, with the same tiles.
    QVERIFY(home->findChild<QWidget*>("homeLibraryGrid")->isVisible());
    setSettings([](Settings& s) { s.isMediaLibraryGrid = false; });
    QTRY_VERIFY(home->findChild<QWidget*>("homeLibraryRow")->isVisible());
    QVERIFY(!home->findChild<QWidget*>("homeLibraryGrid")->isVisible());
    QCOMPARE(home->libraryTiles().size(), 5);
    QCOMPARE(home->libraryTiles().first()->form(), HomeTileButton::Form::LargeCard);
    QVERIFY(home->findChild<QLabel*>("homeSectionArrow")->isVisible());

    // No libraries: no section and no title at all.
    h.push({{"getlibraries", Json::array()}});
    QTRY_VERIFY(!home->librarySection()->isVisible());
    // The title label may still exist while hidden, so only visible labels are checked.
    for (QLabel* label : home->findChildren<QLabel*>("homeSectionTitle")) {
      if (label->isVisible()) QVERIFY(label->text() != "MEDIA LIBRARIES");
    }
    QCOMPARE(titlesOf(home->mediaTiles()).first(), "Playlist");
  }

  // The expected frames are in sending order: the library's items first, then its artists. The
  // search text goes into the first and the artist filter into the second.
  void libraryTileOpensTheLibrary_data() {
    QTest::addColumn<Json>("row");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("chosen");  // chosen artists as id@library
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("defaults")
        << Json::array({5, "Karaoke", "video"}) << ""
        << ""
        << ""
        << QStringList{
               "{'getlibraryitemsv207': '5_video','q':{'pagesize':10,'wildcard':'contain', 'order':'ASC', "
               "'q_str':'', 'artists':[]}}",
               "{'artists': {'libid': '5', 'tablename': 'video','pagesize':10,'wildcard':'contain', "
               "'order':'ASC', 'q_str':''}}"};
    // Of 3@5, 9@5 and 4@6 only artist 4 belongs to library 6, so the list is [4]. The capital in
    // "Video" is kept in both frames.
    QTest::newRow("chosen artists of this library only, texts kept, kind as written")
        << Json::array({6, "Movies", "Video"}) << "love"
        << "an"
        << "3@5,9@5,4@6"
        << QStringList{
               "{'getlibraryitemsv207': '6_Video','q':{'pagesize':10,'wildcard':'contain', 'order':'ASC', "
               "'q_str':'love', 'artists':[4]}}",
               "{'artists': {'libid': '6', 'tablename': 'Video','pagesize':10,'wildcard':'contain', "
               "'order':'ASC', 'q_str':'an'}}"};
    QTest::newRow("typed quotes never reach the frame")
        << Json::array({5, "Karaoke", "video"}) << "it's'}"
        << "o'k\\"
        << "3@6"
        << QStringList{
               "{'getlibraryitemsv207': '5_video','q':{'pagesize':10,'wildcard':'contain', 'order':'ASC', "
               "'q_str':'its}', 'artists':[]}}",
               "{'artists': {'libid': '5', 'tablename': 'video','pagesize':10,'wildcard':'contain', "
               "'order':'ASC', 'q_str':'ok'}}"};
    // The id is sent as text, unchanged. No chosen artist may match it: 3@5 would if "5a" were
    // read as 5, and 4@0 would if a failed conversion counted as library 0.
    QTest::newRow("id that is no whole number")
        << Json::array({"5a", "Odd", "audio"}) << ""
        << ""
        << "3@5,4@0"
        << QStringList{
               "{'getlibraryitemsv207': '5a_audio','q':{'pagesize':10,'wildcard':'contain', 'order':'ASC', "
               "'q_str':'', 'artists':[]}}",
               "{'artists': {'libid': '5a', 'tablename': 'audio','pagesize':10,'wildcard':'contain', "
               "'order':'ASC', 'q_str':''}}"};
  }
  void libraryTileOpensTheLibrary() {
    QFETCH(Json, row);
    QFETCH(QString, search);
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    QFETCH(QStringList, frames);
    QVERIFY(h.setUp({{"getlibraries", Json::array({row})}}));
    auto* library = Registry::instance().find<LibraryDetailController>();
    auto* artists = Registry::instance().find<ArtistsController>();
    library->searchController.set(search);
    artists->searchController.set(filter);
    // "3@5" becomes artist 3 of library 5. An empty column gives no parts, and so no chosen
    // artists.
    for (const QString& pick : chosen.split(',', Qt::SkipEmptyParts)) {
      artists->addSelectedArtist(
          artist(pick.section('@', 0, 0).toLongLong(), pick.section('@', 1).toLongLong()));
    }
    // Starting from 0 makes sure that the index read after the click was set by the click.
    tablet()->setSelectedMenuIndex(0);
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    QTRY_COMPARE(home->libraryTiles().size(), 1);
    // Cleared only once the tile is there, so what is left from building the page cannot mix with
    // the frames of the click.
    h.clearFrames();
    home->libraryTiles().first()->click();
    // frames() flushes the link before it reads, so this also proves that the click sent nothing
    // besides the two frames.
    QCOMPARE(h.frames(), frames);
    QCOMPARE(tablet()->selectedMenuIndex(), 1102);
    // A row's id may be a number or a text, while the controller holds text: 5 is expected as "5"
    // and "5a" as it is.
    QCOMPARE(library->libraryId(),
             QString::fromStdString(row[0].is_string() ? row[0].get<std::string>()
                                                       : std::to_string(row[0].get<int>())));
    QCOMPARE(library->libraryName(), QString::fromStdString(row[1].get<std::string>()));
    QCOMPARE(library->libraryType(), QString::fromStdString(row[2].get<std::string>()));
    QCOMPARE(library->searchController(), search);  // neither text is cleared
    QCOMPARE(artists->searchController(), filter);
  }

  void playlistTileTogglesTheQueue() {
    QVERIFY(h.setUp());
    tablet()->setSelectedMenuIndex(0);
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    HomeTileButton* playlist = home->mediaTiles().first();
    QCOMPARE(playlist->tile().title, "Playlist");
    playlist->click();
    QVERIFY(tablet()->isPlaylistOpen());
    // The second press comes from the keyboard, so one test covers both ways to press the tile and
    // both directions of the toggle.
    QTest::keyClick(playlist, Qt::Key_Space);
    QVERIFY(!tablet()->isPlaylistOpen());
    // The queue opens beside the current page: the page index stays at 0 and the player is told
    // nothing.
    QCOMPARE(tablet()->selectedMenuIndex(), 0);
    QCOMPARE(h.frames(), QStringList());
  }

  void toolTilesOpenTheirPages_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("index");
    QTest::newRow("collection") << "Collection" << 1;
    QTest::newRow("favorite") << "Favorite" << 3;
    QTest::newRow("emoji") << "Emoji" << 4;
    QTest::newRow("equalizer") << "Equalizer" << 2;
    QTest::newRow("disk info") << "Disk Info" << 1000;
    QTest::newRow("share qr") << "Share QR" << 9;
    QTest::newRow("admin") << "Admin" << 999;
    QTest::newRow("setting") << "Setting" << 111;
    QTest::newRow("vidlane") << "Vidlane" << 8;
  }
  void toolTilesOpenTheirPages() {
    QFETCH(QString, title);
    QFETCH(int, index);
    QVERIFY(h.setUp());
    // The Admin tile shows only for the admin user, so its row depends on this wait.
    QTRY_VERIFY(storage()->settings().isAdminUser);
    tablet()->setSelectedMenuIndex(0);
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    HomeTileButton* tile = nullptr;
    // Both sections are searched, since Collection, Favorite and Vidlane are media tiles and the
    // rest are tools. A title that is not found leaves tile null and fails the next check.
    for (auto* t : home->mediaTiles() + home->toolTiles()) {
      if (t->accessibleName() == title) tile = t;
    }
    QVERIFY(tile);
    QTest::keyClick(tile, Qt::Key_Return);
    QCOMPARE(tablet()->selectedMenuIndex(), index);
  }

  void remoteTileOpensThePanel() {
    QVERIFY(h.setUp());
    HomeMenuScreen* home = showHome(false);
    QVERIFY(home);
    // Remote is the first tool in each row of the feature map table. The dialog it opens is closed
    // by cleanup().
    home->toolTiles().first()->click();
    QVERIFY(qobject_cast<RemoteControlDialog*>(Overlay::instance().topDialog()));
  }

  // A tap on a tab and a sideways drag on the pages move the pages and the tabs together; a drag that
  // starts on a tile does not press it.
  void tabsAndSwipeMoveTogether() {
    QVERIFY(h.setUp());
    HomeMenuScreen* home = showHome(true, {900, 600});
    QVERIFY(home);
    SwipePages* pages = home->tabPages();
    HomeTabBar* bar = home->tabBar();
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(bar->tabs()[0]->isChosen());

    bar->tabs()[1]->click();
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(bar->tabs()[1]->isChosen() && !bar->tabs()[0]->isChosen());

    // Drag leftwards from a tile of the sources page: the tools page comes in, and nothing was pressed.
    HomeTileButton* favorite = home->mediaTiles()[2];
    // A press on a tile that is not yet shown would prove nothing, so the page has to be in view
    // first.
    QTRY_VERIFY(favorite->isVisible());
    const int indexBefore = tablet()->selectedMenuIndex();
    const QPoint start = favorite->rect().center();
    // The moves go from 20 to 380 pixels in steps of 40 and the release is at 400, so the pages
    // see a drag and not one jump. The points are relative to the tile, where the press began.
    QTest::mousePress(favorite, Qt::LeftButton, {}, start);
    for (int dx = 20; dx <= 400; dx += 40) QTest::mouseMove(favorite, start - QPoint(dx, 0));
    QTest::mouseRelease(favorite, Qt::LeftButton, {}, start - QPoint(400, 0));
    QCOMPARE(pages->currentIndex(), 2);
    QVERIFY(bar->tabs()[2]->isChosen());
    // A pressed Favorite tile would have set the index to 3.
    QCOMPARE(tablet()->selectedMenuIndex(), indexBefore);

    // A short drag springs back; a drag to the right goes back one page.
    QWidget* area = pages->page(2);
    // Moves 60 pixels of a 900 pixel window, from 400 to 340, which is too little to turn the
    // page.
    QTest::mousePress(area, Qt::LeftButton, {}, {400, 300});
    QTest::mouseMove(area, {380, 300});
    QTest::mouseMove(area, {340, 300});
    QTest::mouseRelease(area, Qt::LeftButton, {}, {340, 300});
    QCOMPARE(pages->currentIndex(), 2);
    // Moves 400 pixels to the right, from 300 to 700, and so goes from page 2 to page 1.
    QTest::mousePress(area, Qt::LeftButton, {}, {300, 300});
    for (int x = 320; x <= 700; x += 40) QTest::mouseMove(area, {x, 300});
    QTest::mouseRelease(area, Qt::LeftButton, {}, {700, 300});
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(bar->tabs()[1]->isChosen());
  }

  // Every tile and tab has a name and is reached with the Tab key; reaching a tile of another tab shows
  // that tab.
  void namesAndKeyboardReach_data() {
    QTest::addColumn<bool>("tabLayout");
    QTest::newRow("one page") << false;
    QTest::newRow("tabs") << true;
  }
  void namesAndKeyboardReach() {
    QFETCH(bool, tabLayout);
    QVERIFY(h.setUp({{"getlibraries", libraryRows(2, 1)}}));
    HomeMenuScreen* home = showHome(tabLayout);
    QVERIFY(home);
    QTRY_COMPARE(home->libraryTiles().size(), 3);
    QList<QWidget*> controls;
    for (auto* t : home->libraryTiles() + home->mediaTiles() + home->toolTiles()) controls << t;
    if (tabLayout) {
      for (auto* t : home->tabBar()->tabs()) controls << t;
    }
    QSet<QWidget*> reached;
    // The loop sends Tab to the application's focus widget, so the window must be active and a
    // first tile must hold the focus.
    home->activateWindow();
    home->libraryTiles().first()->setFocus(Qt::TabFocusReason);
    // The loop ends early once all controls were reached. The limit of three times their number
    // leaves room for other widgets in the tab order and stops the test if a control can never be
    // reached.
    for (int i = 0; i < 3 * controls.size() && reached.size() < controls.size(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      if (controls.contains(focused)) {
        reached << focused;
        QVERIFY2(!focused->accessibleName().isEmpty(), focused->metaObject()->className());
        if (tabLayout && qobject_cast<HomeTileButton*>(focused)) {
          const bool tools = home->toolTiles().contains(static_cast<HomeTileButton*>(focused));
          const bool media = home->mediaTiles().contains(static_cast<HomeTileButton*>(focused));
          // The pages are libraries at 0, media at 1 and tools at 2, so focus on a media tile must
          // have brought page 1 into view.
          QCOMPARE(home->tabPages()->currentIndex(), tools ? 2 : (media ? 1 : 0));
        }
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached.size(), controls.size());
  }

  void screenshots() {
    QVERIFY(h.setUp());
    auto* tabletScreen = new TabletMainScreen;
    // Owns the screen from here on, so it is deleted even when a failed check leaves the test
    // early, and before cleanup() takes the link down.
    std::unique_ptr<TabletMainScreen> owner(tabletScreen);
    tablet()->setSelectedMenuIndex(0);
    tabletScreen->resize(1280, 800);
    tabletScreen->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabletScreen));
    QTRY_VERIFY(tabletScreen->findChild<HomeMenuScreen*>());
    QTRY_VERIFY(!tabletScreen->findChild<HomeMenuScreen*>()->libraryTiles().isEmpty());
    QTest::qWait(900);  // the slogan has slid in
    QVERIFY(saveScreenshot(tabletScreen, "home_one_page.png"));

    setSettings([](Settings& s) {
      s.isTabMode = true;
      s.isMediaLibraryGrid = false;
    });
    // Leaving home for another page and coming back gives the screen the chance to show home in
    // the new layout.
    tablet()->setSelectedMenuIndex(2);
    tablet()->setSelectedMenuIndex(0);
    // The home page is looked up again, since the one found earlier may be gone after the change
    // of pages.
    QTRY_VERIFY(tabletScreen->findChild<HomeMenuScreen*>() &&
                tabletScreen->findChild<HomeMenuScreen*>()->isTabLayout());
    QTest::qWait(900);
    QVERIFY(saveScreenshot(tabletScreen, "home_tabs.png"));
  }
};

// Supplies main() and runs each private slot as a test, once for each row of its _data slot where
// it has one.
QTEST_MAIN(TestHomeMenu)
#include "tst_home_menu.moc"
