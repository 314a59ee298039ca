// The artists page (page 1 of the library switcher, and page 1103) against a fake player: the filter's
// frames, paging, single and multi-select taps, add-by-artist with its confirmation or notice, the loading
// row and empty state, columns by width, the back arrow; a screenshot.
#include "library_fixture.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/artists/artist_cards_view.h"
#include "features/artists/artist_screen.h"
#include "features/artists/confirm_playlist_dialog.h"
#include "features/library/open_library.h"
#include "shared/widgets/list_footer.h"
#include "shared/widgets/search_box.h"
#include "shared/widgets/tool_icon_button.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvane;
using korvane::testing::LibraryFixture;

namespace {

// Builds an artists answer with consecutive ids from first. The offset is counted in tens whatever
// count is: artistsPage(11, 10, 2, 3) carries ids 11 to 20 at limitpageindex 10, as page 2 of 3.
Json artistsPage(int first, int count, int currentpage, int totalpage, int libid = 5) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i)
    list.push_back(Json{{"artist_id", first + i},
                        {"libid", libid},
                        {"artist_name", "Singer " + std::to_string(first + i)},
                        {"artist_photo", 0}});
  return Json{{"artists",
               {{"artists", list},
                {"limitpageindex", (currentpage - 1) * 10},
                {"currentpage", currentpage},
                {"totalpage", totalpage}}}};
}

}  // namespace

// Drives the page with clicks, keys and pushed answers, then compares the exact frames that
// reached the fake player and the state of the controllers. The page is not built in init(), so a
// test can first set the settings, the chosen artists or the player's hook, and call showPage()
// when these are in place.
class TestArtistsPage : public QObject {
  Q_OBJECT
  LibraryFixture f;
  // Owns the page through Qt's parent link, so page is valid only from showPage() until host is
  // reset or replaced.
  std::unique_ptr<QWidget> host;
  ArtistScreen* page = nullptr;

  void showPage(int w = 1280, int h = 720) {
    host = LibraryFixture::darkWindow(w, h);
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    page = new ArtistScreen({f.link(), f.storage, f.library(), f.artists(), f.tablet}, f.data(), host.get());
    layout->addWidget(page);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
  }
  // Subscribes before it sends, so the change cannot slip by unseen. The wait ends at the first
  // change of the artists list, so this suits answers that the remote applies, not copies it
  // drops.
  bool pushArtists(const Json& message) {
    QObject context;
    bool applied = false;
    f.artists()->artists.onChange(&context, [&](const Artists&) { applied = true; });
    f.player->sendJson(message);
    return QTest::qWaitFor([&] { return applied; }, 5000);
  }
  // The library id matters as much as the artist: init() opens library 5, so an artist chosen with
  // libid 6 counts as one from elsewhere.
  void choose(qint64 artistId, qint64 libid) {
    f.artists()->addSelectedArtist(ArtistRecord::fromJson(
        Json{{"artist_id", artistId}, {"libid", libid}, {"artist_name", "A"}, {"artist_photo", 0}}));
  }
  // The click goes to the viewport because cardRect() is used in its coordinates, not in those of
  // the page.
  void tap(int row) {
    QTest::mouseClick(page->grid()->viewport(), Qt::LeftButton, {}, page->grid()->cardRect(row).center());
  }
  // The items request expected after a tap, for library 5 of kind audio as init() sets it. The
  // artists text is inserted as it stands, brackets included, for example "[31, 33]".
  QString itemsQuery(const QString& artists) {
    return QStringLiteral(
               "{'getlibraryitemsv207': '5_audio','q':{'pagesize':10,'wildcard':'contain', 'order':'ASC', "
               "'q_str':'', 'artists':%1}}")
        .arg(artists);
  }

 private slots:
  // The id and kind set here come back in the expected frames as 'libid': 5, 'tablename': 'audio'
  // and the key 5_audio. A test that calls openLibrary() puts its own library in their place.
  void init() {
    f.setUp();
    QVERIFY(f.connectPlayer());
    f.library()->libraryId.set("5");
    f.library()->libraryType.set("audio");
  }
  // The page was built with the fixture's controllers, so it has to be gone before the fixture is
  // torn down.
  void cleanup() {
    host.reset();
    f.tearDown();
  }

  // Two keystrokes make two requests, one for "a" and one for "ab"; nothing waits for the typing
  // to end.
  void filterSendsEveryChange() {
    showPage();
    QTest::keyClicks(page->filterBox()->field(), "ab");
    QCOMPARE(
        f.takeSent(),
        (QStringList{"{'artists': {'libid': 5, 'tablename': 'audio', 'pagesize':10, 'wildcard':'contain', "
                     "'order':'ASC', 'q_str':'a'}}",
                     "{'artists': {'libid': 5, 'tablename': 'audio', 'pagesize':10, 'wildcard':'contain', "
                     "'order':'ASC', 'q_str':'ab'}}"}));
    QCOMPARE(f.artists()->searchController(), QString("ab"));
    // The clear button empties the field without a request. takeSent() above has already forgotten
    // the typing frames, so an empty sent() shows that the click itself sent nothing.
    QTest::mouseClick(page->filterBox()->clearButton(), Qt::LeftButton);
    QVERIFY(f.sent().isEmpty());
    QVERIFY(page->filterBox()->field()->text().isEmpty());
  }

  // An empty frame in a row means that no request may go out: page 2 of 2 has no successor, while
  // page 1 of 3 asks for page 2.
  void nextPage_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("frame");
    QTest::newRow("last page") << 2 << 2 << "";
    QTest::newRow("one of three")
        << 1 << 3
        << "{'artists': {'libid': 5, 'tablename': 'audio', 'currentpage':2, 'pagesize':10, "
           "'wildcard':'contain', 'order':'ASC', 'q_str':''}}";
  }
  void nextPage() {
    QFETCH(int, current);
    QFETCH(int, total);
    QFETCH(QString, frame);
    // The window is low so that ten artists do not fit and there is something to scroll; with the
    // maximum at 0, setValue() would change nothing.
    showPage(1280, 500);
    // Returning true keeps the player from answering the page request, so that the loading state
    // lasts until its time-out.
    f.player->setCommandHook([](const QString& text, const Json*) { return text.contains("currentpage"); });
    QVERIFY(pushArtists(artistsPage(1, 10, 1, total)));
    if (current == 2) QVERIFY(pushArtists(artistsPage(11, 10, 2, total)));
    QScrollBar* bar = page->grid()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(f.sent(), frame.isEmpty() ? QStringList{} : QStringList{frame});
    if (frame.isEmpty()) return;
    QVERIFY(f.data()->isLoading());
    // The loading row is 100 high while a page is on its way and 50 once loading has ended, which
    // here happens by the time-out alone.
    QVERIFY(page->loadingRow()->height() == 100);
    QTRY_VERIFY(!f.data()->isLoading());  // the time-out, with no answer
    QCOMPARE(page->loadingRow()->height(), 50);
  }

  // A refused admin check puts the page size setting back to 10 while the user scrolls the artists: the
  // list goes on in the size its first page was asked in.
  void refusedAdminCheckKeepsThePageSizeOfTheList() {
    // The size has to be 100 before openLibrary() asks for the first page, because that request
    // fixes the size the list goes on with.
    f.storage->settings.edit().pageSize = "100";
    f.storage->settings.refresh();
    // The player leaves every artists request to the test.
    f.player->setCommandHook([](const QString& text, const Json*) { return text.startsWith("{'artists'"); });
    openLibrary(LibraryRow{"5", "Songs", "audio"}, {f.link(), f.storage, f.library(), f.artists(), f.tablet});
    showPage(1280, 500);
    QVERIFY(pushArtists(artistsPage(1, 100, 1, 3)));
    f.player->sendJson(Json{{"chkadmin", false}});
    QTRY_COMPARE(f.storage->settings().pageSize, QString("10"));
    // Forgets the frames of the opening, so that the comparison below sees the page request alone.
    f.mark();
    QScrollBar* bar = page->grid()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Page 2 in hundreds starts at artist 101. In tens it would be artists 11 to 20, which the
    // list already holds.
    QCOMPARE(f.sent(), QStringList{"{'artists': {'libid': 5, 'tablename': 'audio', 'currentpage':2, "
                                   "'pagesize':100, 'wildcard':'contain', 'order':'ASC', 'q_str':''}}"});
  }

  // A late answer to an artists page asked for twice appends it once.
  void lateArtistsPageIsDroppedOnce() {
    showPage();
    QVERIFY(pushArtists(artistsPage(1, 10, 1, 3)));
    QVERIFY(pushArtists(artistsPage(11, 10, 2, 3)));
    f.player->sendJson(artistsPage(11, 10, 2, 3));
    // Frames are handled in order, so once the play state reads Pause the repeated page before it
    // has been dealt with. pushArtists() would not do for that copy, as a dropped page changes
    // nothing to wait for.
    f.player->sendJson(Json{{"playstatechanged", "pause"}});
    QTRY_COMPARE(f.data()->playState(), PlayState::Pause);
    QCOMPARE(f.artists()->artists().list.size(), 20);
    QCOMPARE(page->footer()->leftText(), QString("Artist: 20"));
    QCOMPARE(page->footer()->pageText(), QString("Page 2 / 3"));
  }

  // Row 1 of the artists 31 to 33 is 32. The tap replaces the earlier choice, even though artist 4
  // belongs to another library, and takes the switcher from page 1 back to the items at 0.
  void singleTapChoosesOnlyThatArtist() {
    choose(4, 6);
    f.library()->pageController.set(1);
    showPage();
    QVERIFY(pushArtists(artistsPage(31, 3, 1, 1)));
    tap(1);
    QCOMPARE(f.sent(), QStringList{itemsQuery("[32]")});
    QCOMPARE(f.artists()->selectedArtists().list.size(), 1);
    QCOMPARE(f.library()->pageController(), 0);
  }

  // Tapping 31, 33, 31, 31 gives [31], then [31, 33], then [33] as the third tap takes 31 out,
  // then [33, 31] as it comes back at the end.
  void multiSelectKeepsTheOrderOfChoice() {
    f.storage->settings.edit().isMultiSelectMode = true;
    f.storage->settings.refresh();
    showPage();
    QVERIFY(pushArtists(artistsPage(31, 3, 1, 1)));
    tap(0);
    tap(2);
    tap(0);
    tap(0);
    QCOMPARE(f.sent(), (QStringList{itemsQuery("[31]"), itemsQuery("[31, 33]"), itemsQuery("[33]"),
                                    itemsQuery("[33, 31]")}));
    QVERIFY(page->grid()->artists()->isChosen(0));
    QVERIFY(!page->grid()->artists()->isChosen(1));
    QCOMPARE(f.library()->pageController(), 0);
    // A card moves to its new look, then rests in it; the others never leave theirs.
    ArtistCardsView* grid = page->grid();
    // The level a card should rest at: 1.0 when chosen, 0.0 when not. Cards 0 and 2 are compared
    // with it while card 1 is still changing.
    const auto mark = [grid](int row) { return grid->artists()->isChosen(row) ? 1.0 : 0.0; };
    QTRY_VERIFY(!grid->isChangingLook());
    tap(1);
    QVERIFY(grid->isChangingLook());
    QCOMPARE(grid->chosenLevel(0), mark(0));
    QCOMPARE(grid->chosenLevel(2), mark(2));
    QTRY_VERIFY(!grid->isChangingLook());
    QCOMPARE(grid->chosenLevel(1), 1.0);
  }

  // Of the three chosen artists, 31 and 33 belong to the open library 5. So the dialog counts two
  // and the frame names these two, yet confirming empties the whole choice, artist 4 of library 6
  // included.
  void addByArtistConfirms() {
    choose(31, 5);
    choose(4, 6);
    choose(33, 5);
    showPage();
    QTest::mouseClick(page->action("addByArtist"), Qt::LeftButton);
    auto* dialog = qobject_cast<ConfirmPlaylistDialog*>(Overlay::instance().topDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->messageText(), QString("ရွေးချယ်ထားသော အဆိုတော် (2) ဦး၏ သီချင်းများမှ တစ်ကြိမ်မှာ အပုဒ် (၅၀) "
                                            "ကိုသာ Playlist ထဲသို့ ထည့်သွင်းပေးသွားပါမည်။ သေချာပါလား?"));
    QPushButton* confirm = nullptr;
    // The button is looked up by its label, so a changed label makes the check below fail before a
    // null button is clicked.
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "CONFIRM") confirm = b;
    QVERIFY(confirm);
    QTest::mouseClick(confirm, Qt::LeftButton);
    QCOMPARE(f.sent(), QStringList{"{'addtolistbyartist': {'tablename': 'audio', 'artists': [31, 33]}}"});
    QVERIFY(f.artists()->selectedArtists().list.isEmpty());
  }

  // An artist is chosen, but from library 6, which counts as none here: a warning appears in place
  // of the dialog and nothing is sent.
  void addByArtistWithNoneHereNotifies() {
    choose(4, 6);
    showPage();
    QTest::mouseClick(page->action("addByArtist"), Qt::LeftButton);
    QVERIFY(!Overlay::instance().topDialog());
    QCOMPARE(Overlay::instance().notices().size(), size_t(1));
    const Notice notice = Overlay::instance().notices().back();
    QCOMPARE(notice.title, QString("Notice"));
    QCOMPARE(notice.message, QString("ကျေးဇူးပြု၍ အဆိုတော် အရင်ရွေးချယ်ပါ"));
    QCOMPARE(notice.style, NoticeStyle::Warning);
    QVERIFY(f.sent().isEmpty());
  }

  // An empty list alone shows the empty state. While loading, the grid takes its place although it
  // has no cards, so that its loading row can be seen.
  void loadingRowOrEmptyState() {
    showPage();
    QVERIFY(f.artists()->artists().list.isEmpty());
    QCOMPARE(page->gridState(), QString("empty"));
    f.data()->isLoading.set(true);
    QCOMPARE(page->gridState(), QString("grid"));
    QCOMPARE(page->loadingRow()->height(), 100);
  }

  // The rows stand on both sides of the steps: 600, 900 and 1200 still belong to the smaller
  // count, while 601 and 901 already have one column more.
  void columnsFollowTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("1280") << 1280 << 4;
    QTest::newRow("1200") << 1200 << 3;
    QTest::newRow("901") << 901 << 3;
    QTest::newRow("900") << 900 << 2;
    QTest::newRow("601") << 601 << 2;
    QTest::newRow("600") << 600 << 1;
  }
  void columnsFollowTheWidth() {
    QFETCH(int, width);
    QFETCH(int, columns);
    QCOMPARE(ArtistCardsView::_getCrossAxisCount(width), columns);
    showPage(width, 700);
    QVERIFY(pushArtists(artistsPage(1, 10, 1, 1)));
    QTRY_COMPARE(page->grid()->columnCount(), columns);
    // The cards on the first row as laid out: the columns fit the width.
    ArtistCardsView* grid = page->grid();
    // Counts the cards whose top equals that of card 0, so the real layout is measured and not
    // just the number that columnCount() reports.
    int onFirstRow = 0;
    for (int row = 0; row < 10; ++row)
      onFirstRow += grid->cardRect(row).top() == grid->cardRect(0).top() ? 1 : 0;
    QCOMPARE(onFirstRow, columns);
  }

  // Here the page is reached by its own menu index, so the arrow has to move the menu to the
  // library detail page as well as set the switcher to 0.
  void backArrowAtItsOwnIndex() {
    f.tablet->setSelectedMenuIndex(PageId::Artists);
    f.library()->pageController.set(1);
    showPage();
    QTest::mouseClick(page->findChild<QAbstractButton*>("backButton"), Qt::LeftButton);
    QCOMPARE(f.library()->pageController(), 0);
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::LibraryDetail));
  }

  void keyboardTapsAndNames() {
    showPage();
    QVERIFY(pushArtists(artistsPage(31, 3, 1, 1)));
    ArtistCardsView* grid = page->grid();
    QCOMPARE(grid->accessibleName(), QString("Artists"));
    grid->setFocus();
    grid->setCurrentIndex(grid->artists()->index(0));
    // From card 0 the Right key moves to card 1, so Return chooses artist 32.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(f.artists()->selectedArtists().list.first()->artistId, 32);
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
      QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
  }

  void screenshot() {
    f.player->setCatalogSize(25, 14);
    openLibrary(LibraryRow{"1", "Karaoke", "video"},
                {f.link(), f.storage, f.library(), f.artists(), f.tablet});
    QTRY_COMPARE(f.artists()->artists().list.size(), 10);
    showPage();
    // This tap comes while single selection is on; multi-select is switched on afterwards, so the
    // tap on card 2 adds to the choice and the picture shows two chosen cards.
    tap(0);
    f.storage->settings.edit().isMultiSelectMode = true;
    f.storage->settings.refresh();
    tap(2);
    f.screenshot(host.get(), "artists-1103");
  }
};

QTEST_MAIN(TestArtistsPage)
#include "tst_artists_page.moc"
