// The main screen: page table, drawer and rail, header, sidebars, width classes and the bar drag, driven
// through real widgets; screenshots of the three layouts while connected to the fake player.
#include "../link/link_fixture.h"

#include "data/server_data_controller.h"
#include "features/library/library_detail_controller.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/drawer.h"
#include "shared/widgets/drawer_menu.h"
#include "shared/widgets/header_action_button.h"
#include "shared/widgets/hud_global_header.h"
#include "shared/widgets/mobile/mobile_login_appbar.h"
#include "shell/bottom_bar_slot.h"
#include "shell/dim_layer.h"
#include "shell/main.h"
#include "shell/page_table.h"
#include "shell/shell_layout.h"
#include "shell/shell_sources.h"

#include "shared/widgets/toggle_divider/horizontal_toggle_button.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvane;
using korvane::testing::LinkFixture;

namespace {

// Json and QJson are not mixed here: the feature maps handed to setGas are written as JSON text in
// the tests and pass through this one helper.
Json parse(const char* text) { return Json::parse(text); }

// Turns on the named boolean settings.
void enable(Settings& s, const QStringList& names) {
  // Names add to whatever the settings already hold, so a row lists just its differences from the
  // defaults. "noVidlane" and "noAdmin" work the other way round and clear a flag, since those two
  // are on unless a test turns them off. An unknown name records a failure, but QFAIL returns from
  // this helper and not from the calling test.
  for (const QString& n : names) {
    if (n == "isTVmode")
      s.isTVmode = true;
    else if (n == "allowVoiceOnAir")
      s.allowVoiceOnAir = true;
    else if (n == "allowFileUpload")
      s.allowFileUpload = true;
    else if (n == "allowUserFiles")
      s.allowUserFiles = true;
    else if (n == "allowNetworkDrive")
      s.allowNetworkDrive = true;
    else if (n == "allowTvShow")
      s.allowTvShow = true;
    else if (n == "noVidlane")
      s.allowVidlane = false;
    else if (n == "noAdmin")
      s.allowAdmin = false;
    else if (n == "isAdminUser")
      s.isAdminUser = true;
    else
      QFAIL(qPrintable("unknown setting " + n));
  }
}

// Order and dividers become part of one comparable string: Home, a divider and Equalizer give
// "Home,|,Equalizer". A missing divider or two swapped entries therefore fails the same comparison
// as a wrong label.
QString labelsOf(const QList<DrawerMenuEntry>& entries) {
  QStringList out;
  for (const auto& e : entries) out << (e.divider ? QStringLiteral("|") : e.label);
  return out.join(",");
}

// What each row of the page table gives: the page built now, the row's title (kKeeps: the title stays), the
// transient rule, the drawer entry lit on it (with every entry present), and the maker's address as the
// header's subtitle.
struct PageCase {
  // The number given to setSelectedMenuIndex. It is also the data row's name, so a failure can be
  // traced straight back to its line in kPages.
  int index;
  const char* pageClass;
  // What the table row itself holds, which can differ from the title on screen: a row that keeps
  // the title has "(unchanged)" here, while the screen goes on showing the earlier page's title.
  const char* rowTitle;
  bool transient;
  const char* lit;
  bool makerSubtitle;
};
// Must stay equal to the "(unchanged)" written out in kPages, because the title checks recognise a
// page that keeps the title by comparing these texts.
const QString kKeeps = QStringLiteral("(unchanged)");
// Marks indices that have no row in the page table. pageTable() expects pageRowOf to return null
// exactly where this text stands.
const QString kNoRow = QStringLiteral("(no row)");
const char* const kConnection = "korvane::LoginScreen";
// Keep the entries in the same order as the page table: tableHoldsEveryPageOnce compares both
// lists position by position. An empty lit means that no drawer entry may be lit. Rows 10 and 112
// build the same page class but differ in the lit entry and in the subtitle.
const PageCase kPages[] = {
    {0, "korvane::HomeMenuScreen", "Home", false, "Home", false},
    {1, "korvane::PlaylistCollectionScreen", "Collection", false, "Collections", false},
    {2, "korvane::EqualizerScreen", "Equalizer", false, "Equalizer", false},
    {3, "korvane::FavoriteScreen", "Favorite", false, "Favorites", false},
    {4, "korvane::EmojiScreen", "Emoji", false, "Emoji & Text", false},
    {5, "korvane::FileUploadScreen", "File Upload", false, "File Upload", false},
    {6, "korvane::NetworkDriveScreen", "Network File", false, "Network Drive", false},
    {7, "korvane::TevloraScreen", "TV Show", false, "TV Show", false},
    {8, "korvane::YtScreen", "Vidlane", false, "Vidlane", false},
    {9, "korvane::ShareQRScreen", "Share QR", false, "Share QR", false},
    {10, kConnection, "Connect", true, "", true},
    {11, "korvane::PlaylistCollectionDetailScreen", "Collection", false, "Collections", false},
    {51, "korvane::UserFileScreen", "User File", false, "User Files", false},
    {61, "korvane::VideoPlayerRouter", "(unchanged)", false, "Network Drive", false},
    {71, "korvane::TevloraFavoriteScreen", "TV Favorite", false, "TV Show", false},
    {81, "korvane::YtDownloadScreen", "Vidlane", false, "Vidlane", false},
    {101, "korvane::NewServerScreen", "New Player", true, "", true},
    {102, "korvane::EditServerScreen", "Edit Player", true, "", true},
    {103, "korvane::QRscanScreen", "QR Scan", true, "", true},
    {111, "korvane::SettingsScreen", "Setting", false, "Settings", false},
    {112, kConnection, "Connect", true, "Logout", false},
    {123, "korvane::WebViewScreen", "TV Mode", false, "TV Mode", false},
    {781, "korvane::VideoScreen", "(unchanged)", false, "TV Show", false},
    {871, "korvane::YtVideoPlayerScreen", "Vidlane", false, "Vidlane", false},
    {999, "korvane::AdminScreen", "Admin", false, "Admin", false},
    {1000, "korvane::DiskInfoWidget", "Disk Info", false, "", false},
    {1101, "korvane::LibrarySwiperScreen", "(unchanged)", false, "Home", false},
    {1102, "korvane::LibraryDetailSwiperScreen", "Karaoke Hits", false, "Home",
     false},  // the current library's name
    {1103, "korvane::ArtistScreen", "Artist", false, "Home", false},
    {1200, "korvane::PlaylistScreen", "(unchanged)", true, "", false},
    {11021, "korvane::VideoPlayerRouter", "(unchanged)", false, "Home", false},
    {11101, "korvane::SingScreen", "On Air", false, "On Air", false},
};

}  // namespace

// Drives the shell both through its state (the fixture's tablet object, the stored settings, the
// feature map) and through real clicks and keys. Tests that need the whole window build it with
// show(); others test a lone menu, bar or plain function on the same fixture. Layout checks mostly
// read targetGeometry, which gives the place a part is heading for, so they need not wait for
// slides to finish.
class TestShell : public QObject {
  Q_OBJECT
  LinkFixture f;
  // Empty until show() is called, so tests that need no window leave it null. It is declared after
  // the fixture, and so would also be destroyed before it.
  std::unique_ptr<TabletMainScreen> screen;

  // Returns a borrowed pointer that lasts until cleanup() or the next show(), or null when the
  // window was not exposed in time, which is why callers verify it first. The width decides the
  // layout: 1280 is desktop, 900 tablet and 500 mobile. Settings meant to hold from the first
  // layout are stored before this call.
  TabletMainScreen* show(int w, int h) {
    screen = std::make_unique<TabletMainScreen>();
    screen->resize(w, h);
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen.get())) return nullptr;
    return screen.get();
  }
  // The player's name matters to later checks: the header subtitle shows it in brackets, as
  // "[Living Room]".
  bool connectPlayer() { return f.connectTo(f.addPlayer("Living Room")); }
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }
  // Null if the shell's drawer is not a DrawerMenu. The rail is the same class in another form, so
  // both offer the same rows() and rowFor().
  DrawerMenu* drawerOf(TabletMainScreen* s) { return qobject_cast<DrawerMenu*>(s->shell()->drawer()); }
  DrawerMenu* railOf(TabletMainScreen* s) { return qobject_cast<DrawerMenu*>(s->shell()->iconRail()); }

 private slots:
  // Qt Test calls init and cleanup around each data row, not once per test function, so every row
  // starts from a newly set up fixture and leaves no page or settings for the next.
  void init() { f.setUp(); }
  // Runs after a failed test as well. The screen goes first because its widgets work on the tablet
  // state, storage and link that the fixture takes down.
  void cleanup() {
    screen.reset();
    f.tearDown();
  }

  void pageTable_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rowTitle");
    QTest::addColumn<bool>("transient");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<bool>("makerSubtitle");
    QTest::addColumn<bool>("header");
    // Every row of the page table. The title before is "Favorite"; a page that keeps the title leaves it.
    // A page that is not part of the app yet shows the connection page titled "Connect", while its row
    // already holds its own title.
    for (const PageCase& c : kPages) {
      // The connection page is the proper page of 10 and 112 only. Any other row with that class
      // counts as not built, and the title on screen is then expected to be "Connect" instead of
      // the row's own.
      const bool built =
          c.pageClass != QLatin1String("korvane::LoginScreen") || c.index == 10 || c.index == 112;
      // Index 7 expects its row title "TV Show". Index 61 keeps the title, so it expects
      // "Favorite", the text pageTable() puts there just before it selects the page.
      const QString shown = !built                 ? QStringLiteral("Connect")
                            : c.rowTitle == kKeeps ? QStringLiteral("Favorite")
                                                   : QString(c.rowTitle);
      // The online-video player, 871, is the one page expected to hide the header at the 1280x720
      // used here.
      QTest::addRow("%d", c.index) << c.index << c.pageClass << shown << c.rowTitle << c.transient << c.lit
                                   << c.makerSubtitle << (c.index != 871);
    }
    // Indices without a row.
    for (int index : {12, 500, -3, 11102})
      QTest::addRow("no row %d", index) << index << "korvane::LoginScreen"
                                        << "Connect" << kNoRow << false << "" << false << true;
  }
  void pageTable() {
    QFETCH(int, index);
    QFETCH(QString, pageClass);
    QFETCH(QString, title);
    QFETCH(QString, rowTitle);
    QFETCH(bool, transient);
    QFETCH(QString, lit);
    QFETCH(bool, makerSubtitle);
    QFETCH(bool, header);
    // Every drawer entry present, so that any page can light one.
    Settings& settings = f.storage->settings.edit();
    enable(settings, {"isTVmode", "allowVoiceOnAir", "allowFileUpload", "allowUserFiles", "allowNetworkDrive",
                      "allowTvShow", "isAdminUser"});
    f.storage->settings.refresh();
    // Set before the screen is built, because the feature map has no change signal: a drawer built
    // earlier would need a rebuild request to show these entries.
    data()->setGas(
        parse(R"({"tv":true,"ar":true,"cs":true,"va":true,"fs":true,"ns":true,"ts":true,"ms":true})"));
    // Page 1102 takes its title from the current library, so without this name its expected
    // "Karaoke Hits" could not appear.
    Registry::instance().find<LibraryDetailController>()->libraryName.set("Karaoke Hits");
    auto* s = show(1280, 720);
    QVERIFY(s);
    // Park on another regular page titled "Favorite", then show the index.
    const int parked = index == 3 ? 4 : 3;
    // The parked page must differ from the tested one so that the selection is a real change; that
    // is why 3 parks on 4. The title is then written by hand, as page 4 would otherwise leave
    // "Emoji". With index 101 the last regular page must stay 3, with index 7 it must become 7.
    f.tablet->setSelectedMenuIndex(parked);
    f.tablet->pageTitle.set("Favorite");
    f.tablet->setSelectedMenuIndex(index);
    QVERIFY(s->page());
    QCOMPARE(QString(s->page()->metaObject()->className()), pageClass);
    QCOMPARE(f.tablet->pageTitle(), title);
    QCOMPARE(s->page()->parentWidget(), s->shell()->pageHost());
    // The row itself.
    const PageRow* row = pageRowOf(index);
    QCOMPARE(row != nullptr, rowTitle != kNoRow);
    // The title is an optional text, and an empty one means that the page leaves the title alone.
    // value_or turns that into kKeeps so that both kinds go through one comparison.
    if (row) QCOMPARE(row->title.text().value_or(kKeeps), rowTitle);
    // Transient pages leave the last regular page where it was.
    QCOMPARE(f.tablet->lastMenuIndex(), transient ? parked : index);
    // The drawer entry that the page lights.
    QStringList litRows;
    // All lit rows are collected, not just the first, so two entries lit at once would give
    // "Home,Settings" and fail, just like a missing one.
    for (DrawerRow* r : drawerOf(s)->rows())
      if (r->isLit()) litRows << r->entry().label;
    QCOMPARE(litRows.join(","), lit);
    // The name passed in does not matter for a page that shows the maker's address. Page 10 shows
    // the address, while 112, with the same page class, shows the player's name.
    QCOMPARE(headerSubtitleFor(index, "Den") == QLatin1String(HudGlobalHeader::kMakerAddress), makerSubtitle);
    QCOMPARE(s->shell()->isHeaderShown(), header);
  }

  // List equality covers length, order and values, so a page added to the table without a matching
  // entry in kPages fails here, as does a duplicate or a row out of order.
  void tableHoldsEveryPageOnce() {
    QList<int> expected;
    for (const PageCase& c : kPages) expected << c.index;
    QList<int> rows;
    // The namespace is needed: inside this class a bare pageTable would name the test slot above
    // and hide the function that returns the table.
    for (const PageRow& row : korvane::pageTable()) rows << toIndex(row.id);
    QCOMPARE(rows, expected);  // in index order, each once
  }

  // A drawer entry lights on several pages but opens just one. Its own page has to head the list,
  // and each page pointing at the entry has to be in that list exactly once. Rows without a drawer
  // entry, such as the disk info page, are skipped.
  void drawerEntriesOpenTheirOwnPageFirst() {
    for (const PageRow& row : korvane::pageTable()) {
      if (!row.drawerEntry) continue;
      const QList<PageId> lit = litPagesOf(*row.drawerEntry);
      QCOMPARE(lit.first(), *row.drawerEntry);
      QVERIFY(lit.contains(row.id));
      QCOMPARE(lit.count(row.id), 1);
    }
    // The order is fixed too: the entry's own page first, then the other four pages for which
    // kPages expects Home to be lit.
    QCOMPARE(litPagesOf(PageId::Home), (QList<PageId>{PageId::Home, PageId::Libraries, PageId::LibraryDetail,
                                                      PageId::Artists, PageId::LibraryItemPlayer}));
  }

  void pageReachesTheBottomAtTvModeOnTablet_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("below");
    QTest::newRow("tablet, TV mode") << 900 << 123 << 0;
    QTest::newRow("tablet, home") << 900 << 0 << 20;
    QTest::newRow("desktop, TV mode") << 1280 << 123 << 20;
  }
  // Tells how far above the shell's lower edge the page area ends. No player is connected, so this
  // holds for the bare layout.
  void pageReachesTheBottomAtTvModeOnTablet() {
    QFETCH(int, width);
    QFETCH(int, index);
    QFETCH(int, below);
    auto* s = show(width, 700);
    QVERIFY(s);
    f.tablet->setSelectedMenuIndex(index);
    ShellLayout* shell = s->shell();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. In a shell 700
    // high, a page ending on row 699 gives 0 and one ending on row 679 gives 20.
    QCOMPARE(shell->height() - shell->targetGeometry(shell->pageHost()).bottom() - 1, below);
  }

  // Most optional entries need two consents, the player's feature map and a local setting, and the
  // rows below withhold one or the other. Collections is different: being an admin user adds it
  // even with an empty map.
  void drawerEntries_data() {
    QTest::addColumn<QString>("gas");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("labels");
    const QString base = "Home,|,Equalizer,Favorites,Emoji & Text,|,Share QR,|,Settings,Logout";
    QTest::newRow("empty map, defaults") << "{}" << QStringList{} << base;
    QTest::newRow("admin adds collections")
        << "{}" << QStringList{"isAdminUser"}
        << "Home,|,Collections,Equalizer,Favorites,Emoji & Text,|,Share QR,|,Settings,Logout";
    // A feature counts as granted only by a real JSON true. The text "true", the number 1 and null
    // must each leave the list at its base.
    QTest::newRow("cs as text") << R"({"cs":"true"})" << QStringList{} << base;
    QTest::newRow("cs as number") << R"({"cs":1})" << QStringList{} << base;
    QTest::newRow("cs null") << R"({"cs":null})" << QStringList{} << base;
    // TV Mode takes three things together: tv and ar in the map and the isTVmode setting. This row
    // lacks ar and the next one lacks the setting; the third has all of them.
    QTest::newRow("tv without ar") << R"({"tv":true})" << QStringList{"isTVmode"} << base;
    QTest::newRow("tv mode needs its setting") << R"({"tv":true,"ar":true})" << QStringList{} << base;
    QTest::newRow("tv mode")
        << R"({"tv":true,"ar":true})" << QStringList{"isTVmode"}
        << "Home,|,TV Mode,Equalizer,Favorites,Emoji & Text,|,Share QR,|,Settings,Logout";
    // Vidlane is on by default, so it has to be switched off explicitly here; the other features
    // are already off in the default settings.
    QTest::newRow("features granted, settings off")
        << R"({"va":true,"fs":true,"ns":true,"ts":true,"ms":true})" << QStringList{"noVidlane"} << base;
    QTest::newRow("everything")
        << R"({"tv":true,"ar":true,"cs":true,"va":true,"fs":true,"ns":true,"ts":true,"ms":true})"
        << QStringList{"isTVmode",          "allowVoiceOnAir", "allowFileUpload", "allowUserFiles",
                       "allowNetworkDrive", "allowTvShow",     "isAdminUser"}
        << "Home,|,TV Mode,Collections,Equalizer,Favorites,Emoji & Text,On Air,File Upload,User Files,|,"
           "Network Drive,TV Show,Vidlane,Share QR,|,Admin,Settings,Logout";
    // The user is an admin and the map grants ar, yet Admin stays out because allowAdmin is
    // cleared. Collections remains, as it depends on the user and not on that setting.
    QTest::newRow("admin needs its setting")
        << R"({"ar":true})" << QStringList{"isAdminUser", "noAdmin"}
        << "Home,|,Collections,Equalizer,Favorites,Emoji & Text,|,Share QR,|,Settings,Logout";
  }
  // Checks the list twice: first as the plain result of drawerMenuItems, then as the rows of a
  // drawer and a rail built from the same source. A failure in the second part alone points at the
  // widgets and not at the rules.
  void drawerEntries() {
    QFETCH(QString, gas);
    QFETCH(QStringList, settings);
    QFETCH(QString, labels);
    data()->setGas(parse(gas.toUtf8().constData()));
    // A copy, so the changes do not reach the stored settings until set() below. That has to
    // happen before the two menus are built, because they take their settings from storage and not
    // from this variable.
    Settings s = f.storage->settings();
    enable(s, settings);
    QCOMPARE(labelsOf(drawerMenuItems(s, drawerMenuSource())), labels);
    // The built drawer and rail follow the same list.
    f.storage->settings.set(s);
    DrawerMenu drawer(DrawerRow::Form::Row, drawerMenuSource());
    DrawerMenu rail(DrawerRow::Form::Rail, drawerMenuSource());
    QCOMPARE(drawer.labels().join(","), labels);
    QCOMPARE(rail.labels().join(","), labels);
    for (DrawerRow* row : rail.rows()) {
      QCOMPARE(row->toolTip(), row->entry().label);
      QCOMPARE(row->accessibleName(), row->entry().label);
      // A bit test and not an equality, because Qt::StrongFocus and Qt::WheelFocus include
      // TabFocus and are just as acceptable.
      QVERIFY(row->focusPolicy() & Qt::TabFocus);
      // Home and TV Mode show pictures of the assets; the others glyphs.
      const QString picture = row->entry().label == "Home"      ? "home"
                              : row->entry().label == "TV Mode" ? "tvmode"
                                                                : "";
      QCOMPARE(row->entry().picture, picture);
      // The name alone proves little, so the picture is loaded as well: a missing or misnamed
      // asset gives a null picture and fails here.
      if (!picture.isEmpty()) QVERIFY(!assetPicture(picture).isNull());
    }
  }

  // The drawer is built while both the setting and the map withhold the entry, so the row can
  // appear only through an update of the living widget. The check polls, since the rebuild need
  // not have happened by the time requestRebuild returns.
  void drawerFollowsTheFeatureMap() {
    DrawerMenu drawer(DrawerRow::Form::Row, drawerMenuSource());
    QVERIFY(!drawer.rowFor("Network Drive"));
    auto& s = f.storage->settings.edit();
    s.allowNetworkDrive = true;
    f.storage->settings.refresh();
    data()->setGas(parse(R"({"ns":true})"));  // the feature map has no change signal:
    data()->requestRebuild();                 // the dispatcher raises the rebuild after it
    QTRY_VERIFY(drawer.rowFor("Network Drive"));
  }

  void litAndTap_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("lit");
    QTest::newRow("device player of a library item") << 11021 << "Home";
    QTest::newRow("network drive player") << 61 << "Network Drive";
    QTest::newRow("stream player") << 781 << "TV Show";
    QTest::newRow("download queue") << 81 << "Vidlane";
    QTest::newRow("disk info") << 1000 << "";
  }
  // No main screen is needed: a menu standing alone follows the tablet's selected page. The
  // settings and the map are prepared first, because an entry that is absent could not light up.
  void litAndTap() {
    QFETCH(int, page);
    QFETCH(QString, lit);
    auto& s = f.storage->settings.edit();
    s.allowNetworkDrive = s.allowTvShow = true;
    f.storage->settings.refresh();
    data()->setGas(parse(R"({"ns":true,"ts":true,"ms":true})"));
    DrawerMenu drawer(DrawerRow::Form::Row, drawerMenuSource());
    f.tablet->setSelectedMenuIndex(page);
    QStringList litRows;
    for (DrawerRow* row : drawer.rows())
      if (row->isLit()) litRows << row->entry().label;
    QCOMPARE(litRows.join(","), lit);
  }

  void tapOpensFirstPage_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("page");
    QTest::newRow("network drive in the drawer") << "Network Drive" << true << 6;
    QTest::newRow("tv show in the rail") << "TV Show" << false << 7;
    QTest::newRow("home") << "Home" << true << 0;
  }
  // Starts on page 3 so that a tap on Home also changes the page. Afterwards the drawer must be
  // collapsed in either form: a tap in the open drawer closes it, and a tap in the rail must not
  // open it.
  void tapOpensFirstPage() {
    QFETCH(QString, entry);
    QFETCH(bool, expanded);
    QFETCH(int, page);
    auto& s = f.storage->settings.edit();
    s.allowNetworkDrive = s.allowTvShow = true;
    f.storage->settings.refresh();
    data()->setGas(parse(R"({"ns":true,"ts":true})"));
    f.tablet->isDrawerCollapsed.set(!expanded);
    DrawerMenu menu(expanded ? DrawerRow::Form::Row : DrawerRow::Form::Rail, drawerMenuSource());
    f.tablet->setSelectedMenuIndex(3);
    QVERIFY(menu.rowFor(entry));
    menu.rowFor(entry)->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), page);
    QVERIFY(f.tablet->isDrawerCollapsed());
  }

  void logoutClosesTheLink_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("drawer") << "drawer";
    QTest::newRow("rail") << "rail";
    QTest::newRow("header") << "header";
  }
  // The same logout is reached from three places, and each has to end in the same state: link
  // down, connection page shown, drawer collapsed.
  void logoutClosesTheLink() {
    QFETCH(QString, where);
    auto* s = show(1280, 720);
    QVERIFY(s);
    auto& settings = f.storage->settings.edit();
    settings.isShowLogout = true;
    f.storage->settings.refresh();
    QVERIFY(connectPlayer());
    // The tested button has to be on screen, as its visibility is verified before the click. The
    // drawer is expanded for its own row and collapsed for the rail and the header.
    f.tablet->isDrawerCollapsed.set(where != "drawer");
    QAbstractButton* button = nullptr;
    if (where == "drawer") button = drawerOf(s)->rowFor("Logout");
    if (where == "rail") button = railOf(s)->rowFor("Logout");
    // The search starts at the tablet arrangement because the header also has a mobile one, and
    // names are shared between them, as with headerSubtitle. Searching the whole screen could find
    // a button that is not shown.
    if (where == "header")
      button = s->findChild<QWidget*>("headerTablet")->findChild<HeaderActionButton*>("headerLogoutButton");
    QVERIFY(button);
    QVERIFY(button->isVisible());
    button->click();
    // Closing the link takes a trip through the event loop, so this polls. The checks after it do
    // not wait: the page and the drawer must already have changed when the link is seen down.
    QTRY_VERIFY(!f.link()->isConnected());
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
    QVERIFY(f.tablet->isDrawerCollapsed());
    QCOMPARE(QString(s->page()->metaObject()->className()), "korvane::LoginScreen");
    // Without the link the panels, toggles and bar go; the page stays.
    QTRY_VERIFY(!s->shell()->drawerRow()->isVisible());
    QVERIFY(!s->shell()->railRow()->isVisible());
    QVERIFY(!s->shell()->queueRow()->isVisible());
    QVERIFY(!s->shell()->barToggle()->isVisible());
  }

  void sidebars() {
    auto* s = show(1280, 720);
    QVERIFY(s);
    QVERIFY(connectPlayer());
    ShellLayout* shell = s->shell();
    const int w = shell->width();
    QVERIFY(!shell->dimLayer()->isVisible());
    // Closed, the queue leaves just its toggle strip inside the right edge. Opening it moves the
    // whole row left by the queue's width, strip included.
    QCOMPARE(shell->targetGeometry(shell->queueRow()).x(), w - ShellLayout::kToggleWidth);
    QCOMPARE(shell->targetGeometry(shell->railRow()).x(), 0);
    // The page starts at 75 while the rail stands beside it and at 5 once the rail has slid out,
    // as checked further down with the drawer open. The drawer lies over the page and does not
    // push it.
    QCOMPARE(shell->targetGeometry(shell->pageHost()).x(), 75);

    f.tablet->isPlaylistOpen.set(true);
    QCOMPARE(shell->targetGeometry(shell->queueRow()).x(),
             w - ShellLayout::kQueueWidth - ShellLayout::kToggleWidth);
    QVERIFY(shell->dimLayer()->isVisible());
    // One dim layer serves both side panels. A click on it closes the queue here; Escape, sent to
    // the main screen, closes the drawer later in this test.
    QTest::mouseClick(shell->dimLayer(), Qt::LeftButton, {}, QPoint(300, 200));
    QVERIFY(!f.tablet->isPlaylistOpen());
    QVERIFY(!shell->dimLayer()->isVisible());

    // The header's menu button expands the drawer: the rail slides out, the drawer in.
    auto* menu = s->findChild<QWidget*>("headerTablet")->findChild<HeaderActionButton*>("headerMenuButton");
    menu->click();
    QVERIFY(!f.tablet->isDrawerCollapsed());
    QCOMPARE(shell->targetGeometry(shell->drawerRow()).x(), 0);
    QCOMPARE(shell->targetGeometry(shell->railRow()).x(), -ShellLayout::kRailWidth);
    QCOMPARE(shell->targetGeometry(shell->pageHost()).x(), 5);
    QVERIFY(shell->dimLayer()->isVisible());
    QTest::keyClick(s, Qt::Key_Escape);
    QVERIFY(f.tablet->isDrawerCollapsed());
    QCOMPARE(shell->targetGeometry(shell->drawerRow()).x(), -ShellLayout::kDrawerWidth);
    // Once the slide is over the widgets sit where they were headed.
    QTRY_COMPARE(shell->drawerRow()->geometry(), shell->targetGeometry(shell->drawerRow()));
  }

  // Each limit is tested on both sides: 649 is still mobile and 650 already tablet, 1099 still
  // tablet and 1100 already desktop. The class travels as an int, which needs no metatype
  // registration.
  void widthClasses_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("widthClass");
    QTest::newRow("649") << 649 << int(WidthClass::Mobile);
    QTest::newRow("650") << 650 << int(WidthClass::Tablet);
    QTest::newRow("1099") << 1099 << int(WidthClass::Tablet);
    QTest::newRow("1100") << 1100 << int(WidthClass::Desktop);
  }
  void widthClasses() {
    QFETCH(int, width);
    QFETCH(int, widthClass);
    auto* s = show(width, 720);
    QVERIFY(s);
    // The rail is hidden at any width while there is no link, so without a connection the
    // visibility check below would say nothing about the width class.
    QVERIFY(connectPlayer());
    QCOMPARE(int(s->shell()->widthClass()), widthClass);
    const bool mobile = widthClass == int(WidthClass::Mobile);
    QCOMPARE(s->shell()->railRow()->isVisible(), !mobile);
    QCOMPARE(s->shell()->header()->isMobileArrangement(), mobile);
    QCOMPARE(s->shell()->targetGeometry(s->shell()->pageHost()).x(), mobile ? 5 : 75);
  }

  // A page is replaced only when another index is selected. The half-typed text stands for what a
  // user would lose if selecting the same page again, a side panel, a settings refresh or a change
  // of layout rebuilt it.
  void pageSurvivesOtherChanges() {
    auto* s = show(1280, 720);
    QVERIFY(s);
    QVERIFY(connectPlayer());  // a connect returns to the last regular page
    f.tablet->setSelectedMenuIndex(101);
    // Becomes null when the page is destroyed. The end of the test relies on this to show that the
    // old page is really deleted, and it polls there because the deletion may come later through
    // the event loop.
    QPointer<QWidget> page = s->page();
    auto* typing = new QLineEdit(page);
    typing->setText("half-typed name");
    f.tablet->setSelectedMenuIndex(101);
    f.tablet->isDrawerCollapsed.set(false);
    f.tablet->isPlaylistOpen.set(true);
    f.tablet->isBottomBarShown.set(true);
    f.tablet->pageTitle.set("Other");
    f.storage->settings.edit().isTitleUpper = true;
    f.storage->settings.refresh();
    s->resize(500, 800);  // mobile
    QTest::qWait(50);
    s->resize(1280, 720);
    QTest::qWait(1100);  // clock ticks
    QCOMPARE(s->page(), page.data());
    QCOMPARE(typing->text(), QString("half-typed name"));
    f.tablet->setSelectedMenuIndex(102);
    QVERIFY(s->page() != page.data());
    QTRY_VERIFY(page.isNull());
  }

  void headerAreaShown_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("desktop") << 1280 << 720 << 10 << true << true;
    QTest::newRow("setting off") << 1280 << 720 << 10 << false << false;
    QTest::newRow("online-video player") << 1280 << 720 << 871 << true << false;
    QTest::newRow("short tablet") << 900 << 399 << 10 << true << false;
    QTest::newRow("short mobile") << 500 << 399 << 10 << true << true;
  }
  // The setting is stored before the window is built. Height matters by width class: at 399 the
  // tablet layout gives up its header while the mobile layout keeps it. Both the shell's answer
  // and the widget itself are checked so that they cannot drift apart.
  void headerAreaShown() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, index);
    QFETCH(bool, setting);
    QFETCH(bool, shown);
    f.storage->settings.edit().isShowHeader = setting;
    f.storage->settings.refresh();
    auto* s = show(width, height);
    QVERIFY(s);
    f.tablet->setSelectedMenuIndex(index);
    QCOMPARE(s->shell()->isHeaderShown(), shown);
    QCOMPARE(s->shell()->header()->isVisible(), shown);
  }

  void headerFloatsWithThePageScrolling() {
    auto* s = show(1280, 720);
    QVERIFY(s);
    QVBoxLayout* column = nullptr;
    auto* page = new QWidget;
    auto* area = new QScrollArea(page);
    auto* content = new QWidget;
    content->setMinimumHeight(3000);
    area->setWidget(content);
    area->setWidgetResizable(true);
    column = new QVBoxLayout(page);
    column->addWidget(area);
    // A page of known height replaces the selected one, so that the scroll range does not depend
    // on the content of a real page.
    s->shell()->setPage(page);
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->pageStep() > 400);  // laid out at its height below the header (some 470 pixels)
    // The range is the content height less the visible height: with about 470 pixels visible, 3000
    // - 470 = 2530. When the header leaves, the visible height grows and the maximum drops, so
    // this value later tells whether the header's room has been given back.
    const int rangeWithHeader = bar->maximum();
    bar->setValue(bar->value() + 60);  // content up: the header goes up with it
    QCOMPARE(s->shell()->headerScrolledAway(), 60);
    QTest::qWait(20);                   // the page area grew: its range change is not a scroll
    bar->setValue(bar->value() + 500);  // never further than the whole header
    QCOMPARE(s->shell()->headerScrolledAway(), ShellLayout::kHeaderHeight);
    QTest::qWait(20);
    bar->setValue(bar->value() - 5);  // content down: the header comes back in full
    QCOMPARE(s->shell()->headerScrolledAway(), 0);
    QTRY_COMPARE(s->shell()->header()->geometry().top(), 0);
    // At the very end, the page area that grew pulls the value back inside the shorter range: that is
    // not the user scrolling back, so the header stays away.
    QTRY_COMPARE(bar->maximum(), rangeWithHeader);  // the page area is back to its size
    bar->setValue(bar->maximum());
    QCOMPARE(s->shell()->headerScrolledAway(), ShellLayout::kHeaderHeight);
    QTRY_VERIFY(bar->maximum() < rangeWithHeader);
    QTest::qWait(20);
    QCOMPARE(s->shell()->headerScrolledAway(), ShellLayout::kHeaderHeight);
  }

  // The power, logout and queue buttons need the link as well as their settings: with both
  // settings on they stay hidden until the player is connected. The test then follows the buttons
  // through to their effect, up to the text frame that reaches the player.
  void headerButtons() {
    auto* s = show(1280, 720);
    QVERIFY(s);
    auto& settings = f.storage->settings.edit();
    settings.isShowPower = settings.isShowLogout = true;
    f.storage->settings.refresh();
    auto* header = s->findChild<QWidget*>("headerTablet");
    auto button = [&](const char* name) { return header->findChild<HeaderActionButton*>(name); };
    QVERIFY(!button("headerPowerButton")->isVisible());
    QVERIFY(!button("headerLogoutButton")->isVisible());
    QVERIFY(!button("headerQueueButton")->isVisible());
    QVERIFY(connectPlayer());
    for (const char* name : {"headerMenuButton", "headerPowerButton", "headerLogoutButton",
                             "headerQueueButton", "headerRemoteButton"}) {
      QVERIFY2(button(name)->isVisible(), name);
      QVERIFY2(!button(name)->accessibleName().isEmpty(), name);
    }
    button("headerQueueButton")->click();
    QVERIFY(f.tablet->isPlaylistOpen());
    // Power off asks first; "Yes" sends the stored admin key.
    f.player->clearRecords();
    button("headerPowerButton")->click();
    QDialog* confirm = Overlay::instance().topDialog();
    QVERIFY(confirm);
    QTest::mouseClick(confirm->findChild<QPushButton*>("powerOffYes"), Qt::LeftButton);
    // The command uses single quotes and so is not valid JSON. It is compared as exact text, and a
    // change of quoting or spacing in the sender fails here.
    const QString powerOff = "{'poweroff':'" + f.storage->settings().adminKey + "'}";
    QTRY_VERIFY(f.player->receivedTextFrames().contains(powerOff));
    f.tablet->setSelectedMenuIndex(1200);  // not one of the connection pages: the player's name
    QCOMPARE(header->findChild<QLabel*>("headerSubtitle")->toolTip(), QString("[Living Room]"));
    // Every control the user can press on the connected screen has a name and keyboard reach.
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
      // Hidden buttons, such as those of the mobile arrangement, are left out, because they cannot
      // be pressed in this layout.
      if (!b->isVisibleTo(s)) continue;
      QVERIFY2(!b->accessibleName().isEmpty(), b->metaObject()->className());
      QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->accessibleName()));
    }
  }

  void clockAndSubtitle_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("is24");
    QTest::addColumn<QString>("text");
    QTest::newRow("24h just after midnight") << QTime(0, 5) << true << "00:05";
    QTest::newRow("24h evening") << QTime(23, 59) << true << "23:59";
    QTest::newRow("12h just after midnight") << QTime(0, 5) << false << "12:05 AM";
    QTest::newRow("12h noon") << QTime(12, 0) << false << "12:00 PM";
    QTest::newRow("12h afternoon") << QTime(13, 7) << false << "01:07 PM";
  }
  // Time and suffix are compared joined together. In the 12-hour form hour 0 is written as 12, so
  // 00:05 becomes "12:05 AM", and 13:07 becomes "01:07 PM" with a leading zero. The day of the
  // month has none: "Mon, Jan 5". An empty player name still gives its brackets.
  void clockAndSubtitle() {
    QFETCH(QTime, time);
    QFETCH(bool, is24);
    QFETCH(QString, text);
    const auto c = HudGlobalHeader::clockText(time, is24);
    QCOMPARE(c.time + c.suffix, text);
    QCOMPARE(HudGlobalHeader::dateText(QDate(2025, 3, 9)).toUpper(), QString("SUN, MAR 9"));
    QCOMPARE(HudGlobalHeader::dateText(QDate(2026, 1, 5)), QString("Mon, Jan 5"));
    QCOMPARE(headerSubtitleFor(101, "Den"), QString(HudGlobalHeader::kMakerAddress));
    QCOMPARE(headerSubtitleFor(0, "Den"), QString("[Den]"));
    QCOMPARE(headerSubtitleFor(0, ""), QString("[]"));
    QCOMPARE(HudGlobalHeader::watermarkFor("Favorite", true), QString("FAVORITE"));
  }

  // The vertical offset grows upwards, against Qt's y axis: dragging up by 30 from 20 gives 20 +
  // 30 = 50. Dragging down by 500 would give -480 and is held at 10. The top limit is 700 - 80 =
  // 620. Sideways the offset starts at 0 and stops at 300 on desktop but at 100 on mobile.
  void barDrag_data() {
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<int>("widthClass");
    QTest::addColumn<QPointF>("expected");
    const int desktop = int(WidthClass::Desktop), mobile = int(WidthClass::Mobile);
    QTest::newRow("first movement") << QPointF(0, 20) << QPointF(4, 0) << desktop << QPointF(4, 20);
    QTest::newRow("far right") << QPointF(0, 20) << QPointF(5000, 0) << desktop << QPointF(300, 20);
    QTest::newRow("far right, mobile") << QPointF(0, 20) << QPointF(5000, 0) << mobile << QPointF(100, 20);
    QTest::newRow("far left") << QPointF(50, 20) << QPointF(-500, 0) << desktop << QPointF(0, 20);
    QTest::newRow("down") << QPointF(0, 20) << QPointF(0, 500) << desktop << QPointF(0, 10);
    QTest::newRow("up") << QPointF(0, 20) << QPointF(0, -30) << desktop << QPointF(0, 50);
    QTest::newRow("up out of the window")
        << QPointF(0, 20) << QPointF(0, -5000) << desktop << QPointF(0, 620);
  }
  void barDrag() {
    QFETCH(QPointF, offset);
    QFETCH(QPointF, delta);
    QFETCH(int, widthClass);
    QFETCH(QPointF, expected);
    QCOMPARE(ShellLayout::draggedOffset(offset, delta, 1000, 700, 80, WidthClass(widthClass)), expected);
  }

  // Tests through real mouse events what barDrag tests as a plain calculation. The bar has to be
  // at rest before the press, because the mouse positions are relative to the slot. The pull of
  // 4000 pixels is far more than the window's height.
  void barDragOnScreen() {
    auto* s = show(1280, 720);
    QVERIFY(s);
    QVERIFY(connectPlayer());
    f.tablet->isBottomBarShown.set(true);
    QWidget* slot = s->shell()->barSlot();
    QTRY_COMPARE(slot->geometry(), s->shell()->targetGeometry(slot));
    const QPoint start = slot->rect().center();
    QTest::mousePress(slot, Qt::LeftButton, {}, start);
    QTest::mouseMove(slot, start + QPoint(0, -4000));
    QTest::mouseRelease(slot, Qt::LeftButton, {}, start + QPoint(0, -4000));
    const QRect target = s->shell()->targetGeometry(slot);
    QVERIFY(s->shell()->rect().contains(target));
  }

  // A place dragged to in a wide window is held on screen when the window narrows.
  void barStaysOnScreenWhenTheWindowNarrows() {
    auto* s = show(1280, 720);
    QVERIFY(s);
    QVERIFY(connectPlayer());
    f.tablet->isBottomBarShown.set(true);
    QWidget* slot = s->shell()->barSlot();
    const QPoint start = slot->rect().center();
    QTest::mousePress(slot, Qt::LeftButton, {}, start);
    QTest::mouseMove(slot, start + QPoint(5000, 0));
    QTest::mouseRelease(slot, Qt::LeftButton, {}, start + QPoint(5000, 0));
    // Confirms that the drag took hold before the window narrows; otherwise the check at 400
    // pixels would pass with a bar that had not moved.
    QTRY_VERIFY(f.tablet->bottomBarOffset().x() > 300);  // its far right at this width
    s->resize(400, 800);
    QTRY_COMPARE(slot->geometry(), s->shell()->targetGeometry(slot));
    QVERIFY2(s->shell()->rect().contains(slot->geometry()),
             qPrintable(QStringLiteral("bar at x %1, %2 wide").arg(slot->x()).arg(slot->width())));
  }

  void loginAppbar_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("no player stored") << false << false << 420 << "";
    QTest::newRow("stored, link down") << true << false << 420 << "Add player,Scan QR code";
    QTest::newRow("connected, mobile") << true << true << 420 << "Back,Add player";
    QTest::newRow("connected, tablet") << true << true << 900 << "Add player";
  }
  // The bar stands in a plain window without the shell and gets all it needs through its source.
  // It is built before a player is stored or connected, so the buttons must follow the later
  // changes. Back appears only with a link on a mobile width, and the QR button goes once
  // connected.
  void loginAppbar() {
    QFETCH(bool, stored);
    QFETCH(bool, connected);
    QFETCH(int, width);
    QFETCH(QString, buttons);
    QWidget window;
    window.resize(width, 300);
    MobileLoginAppbarSource source;
    source.serverList = f.storage->serverList;
    source.isConnected = f.link()->isConnected;
    source.openPage = [this](PageId page) { f.tablet->setSelectedMenuIndex(page); };
    // The window owns the bar. The window is a local variable, so both are gone before cleanup()
    // takes the fixture down.
    auto* bar = new MobileLoginAppbar(std::move(source), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (stored) {
      auto item = f.addPlayer();
      if (connected) QVERIFY(f.connectTo(item));
    }
    // The bar is in no layout, so its width has to be set by hand. Its height is its own: 0 while
    // no player is stored, so that it takes no room, and kHeight afterwards.
    bar->resize(width, bar->height());
    QCOMPARE(bar->height(), stored ? MobileLoginAppbar::kHeight : 0);
    QStringList shown;
    for (auto* b : {bar->backButton(), bar->addButton(), bar->qrButton()})
      if (b->isVisibleTo(&window)) shown << b->accessibleName();
    QCOMPARE(shown.join(","), buttons);
    if (stored) {
      bar->addButton()->click();
      QCOMPARE(f.tablet->selectedMenuIndex(), 101);
    }
  }

  void screenshots_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawerOpen");
    QTest::addColumn<bool>("queueOpen");
    QTest::newRow("desktop") << "shell_desktop" << QSize(1280, 720) << false << true;
    QTest::newRow("tablet") << "shell_tablet" << QSize(900, 700) << true << false;
    QTest::newRow("mobile") << "shell_mobile" << QSize(420, 800) << false << false;
  }
  // The waits below are also checks: a panel that fails to reach its place or a clock that stays
  // empty fails the test before a picture is taken.
  void screenshots() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, drawerOpen);
    QFETCH(bool, queueOpen);
    auto& settings = f.storage->settings.edit();
    settings.isShowPower = settings.isShowLogout = true;
    settings.isTVmode = true;  // the drawer's two pictures, Home and TV Mode
    f.storage->settings.refresh();
    auto* s = show(size.width(), size.height());
    QVERIFY(s);
    QVERIFY(connectPlayer());
    data()->setGas(parse(R"({"ar":true,"cs":true,"va":true,"ts":true,"ms":true,"tv":true})"));
    f.tablet->isBottomBarShown.set(true);
    f.tablet->isDrawerCollapsed.set(!drawerOpen);
    f.tablet->isPlaylistOpen.set(queueOpen);
    // The picture shows the connected shell at rest: every sidebar and the bar where it was headed, the
    // player's name under the title and the clock filled in.
    ShellLayout* shell = s->shell();
    QVERIFY(f.link()->isConnected());
    // The cast gives the list a single element type; a braced list mixing BottomBarSlot* with
    // QWidget* would not compile in this loop.
    for (QWidget* part : {shell->drawerRow(), shell->railRow(), shell->queueRow(), shell->pageHost(),
                          static_cast<QWidget*>(shell->barSlot())}) {
      QTRY_COMPARE(part->geometry(), shell->targetGeometry(part));
    }
    QTRY_VERIFY(shell->barSlot()->isVisible());
    // Both arrangements have labels with the same names, so the one in use is picked by width
    // class first; the labels of the other would not tell what the picture shows.
    const QString arrangement = shell->header()->isMobileArrangement() ? "headerMobile" : "headerTablet";
    auto* header = shell->header()->findChild<QWidget*>(arrangement);
    QVERIFY(header);
    QTRY_COMPARE(header->findChild<QLabel*>("headerSubtitle")->toolTip(), QString("[Living Room]"));
    QTRY_VERIFY(!header->findChild<QLabel*>("headerTime")->text().isEmpty());
    // KR_SCREENSHOT_DIR chooses the folder, and the system's temporary folder is used when it is
    // not set. A picture that cannot be written makes save() return false and fails the test.
    const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    QVERIFY(s->grab().save(dir + "/" + name + ".png"));
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
