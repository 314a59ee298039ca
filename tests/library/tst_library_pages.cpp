// The library choice (1101) and the library detail page (1102) against a fake player: opening a library,
// the search and its write-back, the artist filter, the footer, paging with its time-outs and late
// answers, the multi-add, the removal's re-query, the chosen-artists strip, the keyboard panel and the
// switcher; screenshots at desktop width.
#include "library_fixture.h"
#include "../support/finger_drag.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/library/chosen_artists_strip.h"
#include "features/library/keyboard_screen.h"
#include "features/library/library_detail_screen.h"
#include "features/library/library_dialogs.h"
#include "features/library/library_item_card.h"
#include "features/library/library_screen.h"
#include "features/library/library_swiper_screen.h"
#include "features/library/media_items.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/list_footer.h"
#include "shared/widgets/media_rows_model.h"
#include "shared/widgets/search_box.h"
#include "shared/widgets/slide_in_panel.h"
#include "shared/widgets/swipe_pages.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/page_table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvane;
using korvane::testing::LibraryFixture;

namespace {

// The request for a first page, known by its lack of 'currentpage'. The four texts go into one
// arg() call, so a percent sign and digit inside a value is not taken for a place to fill. Note
// that the method comes second there but last among the parameters.
QString firstPage(const QString& key, const QString& search = {}, const QString& artists = "[]",
                  const QString& method = "contain") {
  return QStringLiteral(
             "{'getlibraryitemsv207': '%1','q':{'pagesize':10,'wildcard':'%2', 'order':'ASC', "
             "'q_str':'%3', 'artists':%4}}")
      .arg(key, method, search, artists);
}

// The request for a later page, with 'contain' as its fixed method. The blank after the page
// number's comma belongs to the text, because the frames are compared letter by letter.
QString nextPage(const QString& key, int page, const QString& search = {}, const QString& artists = "[]") {
  return QStringLiteral(
             "{'getlibraryitemsv207': '%1','q':{'currentpage':%2, 'pagesize':10,'wildcard':'contain', "
             "'order':'ASC', 'q_str':'%3', 'artists':%4}}")
      .arg(key)
      .arg(page)
      .arg(search, artists);
}

// Rows with consecutive ids and matching titles: rowsFrom(11, 10) gives ids 11 to 20, "Song 11" to
// "Song 20". Giving the same ids twice is how the tests make a late copy of a page.
Json rowsFrom(int firstId, int count) {
  Json rows = Json::array();
  for (int i = 0; i < count; ++i)
    rows.push_back(LibraryFixture::row(firstId + i, QStringLiteral("Song %1").arg(firstId + i)));
  return rows;
}

}  // namespace

// Most paging tests follow one course: set the library, show the page, let the player hold back
// next-page requests, push pages by hand and scroll to the end. What the page asked for is then
// read from held or from the frames sent, and what it kept from the data controller.
class TestLibraryPages : public QObject {
  Q_OBJECT
  LibraryFixture f;
  // Owns the page shown; show() replaces it, which destroys the window and page before.
  std::unique_ptr<QWidget> host;
  QStringList held;  // next-page requests the player holds back

  // Looks the controllers up at every call, so that no pointer from an earlier test's fixture is
  // kept.
  LibraryControllers c() { return {f.link(), f.storage, f.library(), f.artists(), f.tablet}; }
  template <typename Page>
  Page* show(Page* page, int w = 1280, int h = 720) {
    // The new page is already built when this assignment destroys the earlier window, so pointers
    // into an earlier page must not be used after show().
    host = LibraryFixture::darkWindow(w, h);
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    page->setParent(host.get());
    layout->addWidget(page);
    host->show();
    // A null return means the window never appeared.
    if (!QTest::qWaitForWindowExposed(host.get())) return nullptr;
    return page;
  }
  LibraryDetailScreen* showDetail(int w = 1280, int h = 720) {
    return show(new LibraryDetailScreen(c(), f.data()), w, h);
  }
  // Sets the library directly instead of through openLibrary(), so no query goes out and a test
  // starts with no frame of its own making.
  void useLibrary(const QString& id, const QString& kind) {
    f.library()->libraryId.set(id);
    f.library()->libraryType.set(kind);
    f.library()->libraryName.set("Hits");
  }
  // The library id decides whether the artist takes part in a query: with library 3 open, 12@3
  // filters the items and 7@4 does not.
  void choose(qint64 artistId, qint64 libid) {
    f.artists()->addSelectedArtist(
        ArtistRecord::fromJson(Json{{"artist_id", artistId},
                                    {"libid", libid},
                                    {"artist_name", "Artist " + std::to_string(artistId)},
                                    {"artist_photo", 0}}));
  }
  // The player keeps next-page requests of library items to itself (recorded in held).
  void holdNextPages() {
    // Returning true keeps the player from answering. Requests without 'currentpage' pass through,
    // so first pages and searches are still answered as usual.
    f.player->setCommandHook([this](const QString& text, const Json*) {
      if (!text.contains("getlibraryitemsv207") || !text.contains("currentpage")) return false;
      held << text;
      return true;
    });
  }
  static void scrollToEnd(MediaItemsView* view) {
    QScrollBar* bar = view->verticalScrollBar();
    // A scroll bar reports nothing when it is set to the value it already has. Stepping 200 back
    // first makes the move to the end a real change, even when the view stands at the end already.
    bar->setValue(std::max(0, bar->maximum() - 200));
    bar->setValue(bar->maximum());
  }

 private slots:
  void init() {
    f.setUp();
    held.clear();
    QVERIFY(f.connectPlayer());
  }
  void cleanup() {
    // The page uses the fixture's controllers, so it has to go first.
    host.reset();
    f.tearDown();
  }

  // ---- 1101 ----

  void openingALibrary_data() {
    QTest::addColumn<QString>("libraries");
    QTest::addColumn<int>("card");
    QTest::addColumn<QStringList>("chosen");  // "artist@library"
    QTest::addColumn<QStringList>("frames");
    // Opening sends the items request and then the artists request. The latter has its library id
    // in quotes and other blanks than the artists search, so the two texts are not
    // interchangeable.
    QTest::newRow("library 5, defaults")
        << R"([[5,"Hits","video"]])" << 0 << QStringList{}
        << QStringList{firstPage("5_video"),
                       "{'artists': {'libid': '5', 'tablename': 'video','pagesize':10,"
                       "'wildcard':'contain', 'order':'ASC', 'q_str':''}}"};
    // The capital letter is kept in both the key and the table name, although the library is
    // listed among the video libraries all the same.
    QTest::newRow("kind written Video")
        << R"([[7,"Films","Video"]])" << 0 << QStringList{}
        << QStringList{firstPage("7_Video"),
                       "{'artists': {'libid': '7', 'tablename': 'Video','pagesize':10,"
                       "'wildcard':'contain', 'order':'ASC', 'q_str':''}}"};
    // Card 1 opens library 6. Of the artists 3 and 9 from library 5 and 4 from library 6, the
    // query names 4 alone.
    QTest::newRow("only the artists of the library opened")
        << R"([[5,"Hits","video"],[6,"Oldies","video"]])" << 1 << QStringList{"3@5", "9@5", "4@6"}
        << QStringList{firstPage("6_video", "", "[4]"),
                       "{'artists': {'libid': '6', 'tablename': 'video','pagesize':10,"
                       "'wildcard':'contain', 'order':'ASC', 'q_str':''}}"};
  }
  void openingALibrary() {
    QFETCH(QString, libraries);
    QFETCH(int, card);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, frames);
    // "3@5" is split at the sign into artist 3 and library 5.
    for (const QString& pick : chosen)
      choose(pick.section('@', 0, 0).toLongLong(), pick.section('@', 1).toLongLong());
    const Json rows = Json::parse(libraries.toStdString());
    f.player->sendJson(Json{{"getlibraries", rows}});
    // Waits for the first id as well as the size, because a list held from before could have the
    // same number of libraries.
    QTRY_VERIFY(f.data()->videoLibraries().size() == int(rows.size()) &&
                f.data()->videoLibraries().first().id == QString::number(rows[0][0].get<int>()));
    f.mark();
    const LibraryControllers controllers = c();
    auto* page =
        show(new LibraryScreen(f.data(), f.storage, f.tablet,
                               [controllers](const LibraryRow& row) { openLibrary(row, controllers); }, {}));
    QTRY_COMPARE(page->cards().size(), int(Json::parse(libraries.toStdString()).size()));
    LibraryItemCard* target = page->cards().at(card);
    QCOMPARE(target->subtitle(), QString("Movies • Series • TV Shows"));
    QTest::mouseClick(target, Qt::LeftButton);
    // mark() ran before the page was shown, so this also proves that showing the page sends
    // nothing.
    QCOMPARE(f.sent(), frames);
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::LibraryDetail));
    QCOMPARE(f.library()->libraryName(), target->row().name);
    // The title in the page table follows the opened library, so it is read after the click.
    QCOMPARE(pageEntryFor(toIndex(PageId::LibraryDetail)).title.value_or(""), target->row().name);
  }

  // Filling the video list and leaving the audio list empty shows both states with one answer: a
  // notice text for audio, one card and no text for video.
  void videoAndAudioLists() {
    f.player->sendJson(Json{{"getlibraries", Json::parse(R"([[5,"Hits","video"]])")}});
    QTRY_COMPARE(f.data()->videoLibraries().size(), 1);
    QTRY_VERIFY(f.data()->audioLibraries().isEmpty());
    auto* page = show(new LibraryScreen(f.data(), f.storage, f.tablet, {}, {}));
    QTest::mouseClick(page->button("audioButton"), Qt::LeftButton);
    QVERIFY(!f.tablet->isVideoLibrary());
    QVERIFY(page->button("audioButton")->isFilled());
    QCOMPARE(page->emptyText(), QString("No Audio Library Found"));
    QTest::mouseClick(page->button("videoButton"), Qt::LeftButton);
    QCOMPARE(page->cards().size(), 1);
    QVERIFY(page->emptyText().isEmpty());
  }

  void queueButtonShowsTheQueue() {
    auto* swiper =
        show(qobject_cast<LibrarySwiperScreen*>(pageEntryFor(toIndex(PageId::Libraries)).build(nullptr)));
    QVERIFY(swiper);
    auto* list = swiper->findChild<LibraryScreen*>();
    QTest::mouseClick(list->button("queueButton"), Qt::LeftButton);
    // The index and the pages follow each other: the button changes the controller's value and the
    // pages move, and setting the value by hand below moves them back.
    QCOMPARE(f.tablet->libraryPage(), 1);
    QCOMPARE(swiper->pages()->currentIndex(), 1);
    QCOMPARE(swiper->pages()->slideMs(), LibrarySwiperScreen::kSlideMs);
    f.tablet->libraryPage.set(0);
    QCOMPARE(swiper->pages()->currentIndex(), 0);
  }

  // ---- 1102: search ----

  // Every change sends once; the stripped text is written back with the cursor at its end, and the write-back
  // sends nothing of its own.
  void typingStripsAndWritesBack() {
    useLibrary("3", "video");
    auto* page = showDetail();
    QLineEdit* field = page->searchBox()->field();
    field->setFocus();
    const QString typed = "Tom's (live)";
    QTest::keyClicks(field, typed);
    const QStringList frames = f.sent();
    // The 12 characters typed make 12 requests, the stripped quote and brackets included. A
    // request from a write-back would raise the number above 12.
    QCOMPARE(frames.size(), typed.size());
    // The quote and both brackets are gone, the blank stays: "Tom's (live)" becomes "Toms live".
    QCOMPARE(frames.last(), firstPage("3_video", "Toms live"));
    QCOMPARE(field->text(), QString("Toms live"));
    QCOMPARE(field->cursorPosition(), int(field->text().size()));
    QCOMPARE(f.library()->searchController(), QString("Toms live"));
  }

  void clearButtonSendsTheEmptySearch() {
    useLibrary("3", "video");
    auto* page = showDetail();
    QTest::keyClicks(page->searchBox()->field(), "ab");
    page->searchBox()->field()->setFocus();
    // Typing "ab" has sent two requests; they are forgotten here, so that the one below is the
    // clear button's own.
    f.mark();
    QTest::mouseClick(page->searchBox()->clearButton(), Qt::LeftButton);
    QCOMPARE(f.sent(), QStringList{firstPage("3_video")});
    QVERIFY(!page->searchBox()->field()->hasFocus());
    QVERIFY(page->searchBox()->field()->text().isEmpty());
  }

  void artistFilterOfTheQuery_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("artists");
    QTest::newRow("none") << QStringList{} << "[]";
    // The chosen artists are 12, 7 and 40; 7 belongs to library 4, so the query for library 3
    // lists 12 and 40 in the order of choice.
    QTest::newRow("two here, one elsewhere") << QStringList{"12@3", "7@4", "40@3"} << "[12, 40]";
  }
  void artistFilterOfTheQuery() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, artists);
    for (const QString& pick : chosen)
      choose(pick.section('@', 0, 0).toLongLong(), pick.section('@', 1).toLongLong());
    useLibrary("3", "video");
    auto* page = showDetail();
    QTest::keyClicks(page->searchBox()->field(), "a");
    QCOMPARE(f.sent(), QStringList{firstPage("3_video", "a", artists)});
  }

  void searchMethodRequeries() {
    useLibrary("3", "video");
    auto* page = showDetail();
    QComboBox* method = page->searchBox()->methodDropdown();
    QCOMPARE(method->currentText(), QString("CONTAIN"));
    method->setCurrentIndex(method->findData("end"));
    // Setting the index from code does not emit activated(), which Qt keeps for a user's choice,
    // so the test emits it itself.
    emit method->activated(method->currentIndex());
    QCOMPARE(f.sent(), QStringList{firstPage("3_video", "", "[]", "end")});
    QCOMPARE(f.storage->settings().searchMethod, QString("end"));
  }

  // ---- 1102: items and footer ----

  void footerAndItemsArea() {
    useLibrary("3", "video");
    auto* page = showDetail();
    // Only the pages pushed here arrive (a page that leaves the end in view asks for the next one).
    holdNextPages();
    QCOMPARE(page->itemsState(), QString("empty"));
    // Loading is set by hand here, as no request is under way; with an empty list it turns the
    // empty state into the loading one.
    f.data()->isLoading.set(true);
    QCOMPARE(page->itemsState(), QString("loading"));
    QCOMPARE(page->footer()->leftText(), QString("Loading more..."));
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 5));
    // Offset 10 at page size 10 is page 2, so these rows are appended to the first ten and the
    // footer reads 20 items.
    QVERIFY(f.pushItems(rowsFrom(11, 10), 10, 10, 5));
    QCOMPARE(page->itemsState(), QString("items"));
    // The rows stand in as many columns at most 600 wide as the width needs (three at 1280), 130 high.
    MediaItemsView* view = page->items()->view();
    const int columns = view->columnCount();
    // Two columns of a 1280 wide view would be about 640 each, above the limit of 600, so a third
    // is needed.
    QCOMPARE(columns, 3);
    // With three columns, row 3 is the first of the second line and row 2 the last of the first.
    // The wait gives the view time to lay the rows out.
    QTRY_VERIFY(view->rowRect(columns).top() > view->rowRect(0).top());
    QCOMPARE(view->rowRect(columns - 1).top(), view->rowRect(0).top());
    QVERIFY(view->rowRect(0).width() <= 600);
    QCOMPARE(view->rowRect(0).height(), 130);
    QCOMPARE(page->footer()->leftText(), QString("Items: 20"));
    // The leading blank is part of this footer's text; the artists page writes its own without
    // one.
    QCOMPARE(page->footer()->pageText(), QString(" Page 2 / 5"));
  }

  // Paging: one request at a time; a time-out frees it; a late answer does not append its page twice.
  void loadMoreOnceAndAfterTheTimeOut() {
    // The window is low on purpose: ten rows in three columns make four lines of 130, more than
    // the items area can show, so there is an end to scroll to.
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    holdNextPages();
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 3));
    MediaItemsView* view = page->items()->view();
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 1);
    QCOMPARE(held.first(), nextPage("3_video", 2));
    QVERIFY(f.data()->isLoading());
    QCOMPARE(page->footer()->leftText(), QString("Loading more..."));
    // A second arrival at the end while the page is loading must send nothing. The flush makes
    // sure that a request sent by mistake would have reached held before it is counted.
    scrollToEnd(view);
    QVERIFY(f.flushToPlayer());
    QCOMPARE(held.size(), 1);
    QTRY_VERIFY(!f.data()->isLoading());  // the time-out
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 2);
    // Still page 2: the time-out frees the request but does not advance the page, as the first
    // page is still the last one held.
    QCOMPARE(held.last(), nextPage("3_video", 2));
    // Both answers come after all: the page is appended once.
    QVERIFY(f.pushItems(rowsFrom(11, 10), 10, 10, 3));
    // The copy is sent directly because pushItems() waits for a change of the list, and a dropped
    // page makes none.
    f.player->sendJson(
        Json{{"getlibraryitemsv207",
              {{"items", rowsFrom(11, 10)}, {"limitpageindex", 10}, {"pagesize", 10}, {"totalpage", 3}}}});
    QVERIFY(f.flushToPlayer());
    f.player->sendJson(Json{{"playstatechanged", "stop"}});  // a frame after it: the late page was handled
    QTRY_COMPARE(f.data()->playState(), PlayState::Stop);
    // Appending the copy as well would give 30 rows.
    QCOMPARE(f.data()->libraryItems().size(), 20);
    QCOMPARE(f.data()->currentPage(), 2);
    QVERIFY(!f.data()->isLoading());
  }

  // A late copy of a page held already is dropped by the page it holds, even while the request for the
  // next page is pending; that request stays the one pending.
  void lateCopyWhileTheNextPageIsPending() {
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    holdNextPages();
    // With a minute to go, the time-out cannot free the pending request during the test; what
    // happens to it is then the work of the answers alone.
    Timings::current().itemsPageTimeoutMs = 60000;
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 3));
    MediaItemsView* view = page->items()->view();
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 1);
    // This answers the request for page 2 and frees paging, so the next scroll to the end asks for
    // page 3.
    QVERIFY(f.pushItems(rowsFrom(11, 10), 10, 10, 3));
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 2);
    QCOMPARE(held.last(), nextPage("3_video", 3));
    // Moves the play state away from Stop first. Otherwise the wait for Stop below could succeed
    // at once, before the copy has been handled.
    f.player->sendJson(Json{{"playstatechanged", "play"}});
    QTRY_COMPARE(f.data()->playState(), PlayState::Play);
    f.player->sendJson(
        Json{{"getlibraryitemsv207",
              {{"items", rowsFrom(11, 10)}, {"limitpageindex", 10}, {"pagesize", 10}, {"totalpage", 3}}}});
    f.player->sendJson(Json{{"playstatechanged", "stop"}});  // a frame after it: the copy was handled
    QTRY_COMPARE(f.data()->playState(), PlayState::Stop);
    // The copy changed neither the rows nor the page number, and loading is still on because page
    // 3 has not come.
    QCOMPARE(f.data()->libraryItems().size(), 20);
    QCOMPARE(f.data()->currentPage(), 2);
    QVERIFY(f.data()->isLoading());
    scrollToEnd(view);
    QVERIFY(f.flushToPlayer());
    // The number stays at 2: the copy did not free the pending request, so another scroll to the
    // end asks for nothing.
    QCOMPARE(held.size(), 2);
  }

  // The time-out of an answered request must not free the request that followed it.
  void staleTimeOutLeavesTheNewerRequest() {
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    holdNextPages();
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 3));
    MediaItemsView* view = page->items()->view();
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    QSignalSpy expired(&f.library()->nextPageGate(), &NextPageGate::expired);
    // The first request gets a short time-out and the second, below, a long one. The single expiry
    // seen later can therefore belong to the first alone.
    Timings::current().itemsPageTimeoutMs = 300;
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 1);
    // The answer comes before the 300 ms are over, so the first request is finished while its
    // timer still runs.
    QVERIFY(f.pushItems(rowsFrom(11, 10), 10, 10, 3));
    QVERIFY(!f.data()->isLoading());
    Timings::current().itemsPageTimeoutMs = 60000;
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 2);
    QCOMPARE(held.last(), nextPage("3_video", 3));
    // Waits until the first request's timer has run out while page 3 is pending; without this wait
    // the checks below would prove nothing.
    QTRY_COMPARE(expired.size(), 1);
    // The second argument is false for this expiry, and the checks that follow agree with it:
    // loading stays on and a further scroll asks for nothing.
    QCOMPARE(expired.first().at(1).toBool(), false);
    QVERIFY(f.data()->isLoading());
    scrollToEnd(view);
    QVERIFY(f.flushToPlayer());
    QCOMPARE(held.size(), 2);
  }

  // The loading state is shared by both lists: an artists answer ends it although the items
  // request was never answered. The next scroll to the end may then ask again.
  void artistsAnswerFreesItemPaging() {
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    holdNextPages();
    // The long time-out rules itself out as the cause, so loading can end here only through the
    // artists answer.
    Timings::current().itemsPageTimeoutMs = 60000;
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 3));
    MediaItemsView* view = page->items()->view();
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 1);
    f.player->sendJson(
        Json{{"artists",
              {{"artists", Json::array()}, {"limitpageindex", 0}, {"currentpage", 1}, {"totalpage", 1}}}});
    QTRY_VERIFY(!f.data()->isLoading());
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 2);
  }

  // A refused admin check while the user scrolls puts the page size setting back to 10; the list held
  // goes on in the size of its pages, so no row comes twice.
  void refusedAdminCheckKeepsThePageSizeOfTheList() {
    auto& settings = f.storage->settings.edit();
    settings.pageSize = "100";
    f.storage->settings.refresh();
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    holdNextPages();
    // The page is pushed with size 100, and it is this size, not the setting, that the next
    // request has to use.
    QVERIFY(f.pushItems(rowsFrom(1, 100), 0, 100, 3));
    f.player->sendJson(Json{{"chkadmin", false}});
    QTRY_COMPARE(f.storage->settings().pageSize, QString("10"));
    MediaItemsView* view = page->items()->view();
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QTRY_COMPARE(held.size(), 1);
    // In tens, page 2 would be the items 11 to 20, which are already held; in hundreds it starts
    // at 101.
    QVERIFY2(held.first().contains("'currentpage':2, 'pagesize':100,"), qPrintable(held.first()));
    QVERIFY(f.pushItems(rowsFrom(101, 100), 100, 100, 3));
    // The set swallows repeated ids, so it reaches 200 only if the second page brought a hundred
    // new ones.
    QSet<QString> ids;
    for (const MediaRowPtr& row : f.data()->libraryItems()) ids.insert(row->id());
    QCOMPARE(ids.size(), 200);
    QCOMPARE(f.data()->currentPage(), 2);
  }

  // A finger dragging the list up: it scrolls, and reaching the end asks for the next page once, as the
  // wheel does; the swipe taps no row.
  void dragScrollsToTheNextPage_data() {
    QTest::addColumn<QSize>("window");
    // At 400 wide the ten rows stand in one column, 1300 high in all; at 1280 they make four lines
    // in a much lower window. Both have something to scroll.
    QTest::newRow("phone") << QSize(400, 700);
    QTest::newRow("tablet") << QSize(1280, 420);
  }
  void dragScrollsToTheNextPage() {
    QFETCH(QSize, window);
    useLibrary("3", "video");
    auto* page = showDetail(window.width(), window.height());
    holdNextPages();
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 3));
    MediaItemsView* view = page->items()->view();
    QScrollBar* bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QWidget* vp = view->viewport();
    // Both points keep 20 pixels from the edges, so the swipe covers nearly the full height and
    // stays inside the view.
    const QPoint low(vp->width() / 3, vp->height() - 20), high(vp->width() / 3, 20);
    // A short drag of 60 pixels comes first, to show that the list moves with the finger before
    // the long swipes run to the end.
    testing::swipe(vp, low, low - QPoint(0, 60));
    QTRY_VERIFY(testing::scrollerAtRest(vp));
    QVERIFY(bar->value() > 0);
    // The limit of 20 swipes ends the loop when the list does not move; the comparison after it
    // then reports the failure.
    for (int swipes = 0; swipes < 20 && bar->value() < bar->maximum(); ++swipes) {
      testing::swipe(vp, low, high);
      QTRY_VERIFY(testing::scrollerAtRest(vp));
    }
    QCOMPARE(bar->value(), bar->maximum());
    QTRY_COMPARE(held.size(), 1);
    QCOMPARE(held.first(), nextPage("3_video", 2));
    testing::swipe(vp, low, high);  // on at the end, the page still on its way
    QTRY_VERIFY(testing::scrollerAtRest(vp));
    QVERIFY(f.flushToPlayer());
    QCOMPARE(held.size(), 1);
    // A swipe taken for a tap would have highlighted a row or opened a popup.
    QCOMPARE(f.library()->highlightIndex(), -1);
    QVERIFY(!QApplication::activePopupWidget());
    LibraryFixture::screenshot(page->window(), QStringLiteral("library_dragged_%1").arg(window.width()));
  }

  // A first page that fits the view has nothing to scroll: its end is in view, so the next page is asked for
  // once, as a scroll to the end would.
  void firstPageThatFitsAsksTheNextOnce() {
    useLibrary("3", "video");
    auto* page = showDetail(1280, 900);
    holdNextPages();
    // Four rows with page size 4 and three pages in all: two lines of 130 in a window 900 high, so
    // the list ends in view while more pages remain.
    QVERIFY(f.pushItems(rowsFrom(1, 4), 0, 4, 3));
    QTRY_COMPARE(held.size(), 1);
    QCOMPARE(page->items()->view()->verticalScrollBar()->maximum(), 0);
    QWidget* vp = page->items()->view()->viewport();
    // The swipe cannot move a list that fits, and must not count as another arrival at the end:
    // one request is pending and stays the only one.
    testing::swipe(vp, QPoint(vp->width() / 3, vp->height() - 20), QPoint(vp->width() / 3, 20));
    QTRY_VERIFY(testing::scrollerAtRest(vp));
    QVERIFY(f.flushToPlayer());
    QCOMPARE(held.size(), 1);
  }

  // A new first page (another search, another library) shows from its top and asks for nothing.
  void newFirstPageStartsAtTheTop() {
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    holdNextPages();
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 3));
    QVERIFY(f.pushItems(rowsFrom(11, 10), 10, 10, 3));
    MediaItemsView* view = page->items()->view();
    QScrollBar* bar = view->verticalScrollBar();
    // There must be more than twice the near-end distance to scroll, or the position set next
    // would be negative and clamp to the top, where the list is expected to end up anyway.
    QTRY_VERIFY(bar->maximum() > 2 * MediaItemsView::kNearEndPx);
    bar->setValue(bar->maximum() - 2 * MediaItemsView::kNearEndPx);  // deep down, short of the end
    // Offset 0 makes this a new first page: it replaces the 20 rows held instead of following
    // them.
    QVERIFY(f.pushItems(rowsFrom(101, 10), 0, 10, 3));
    QTRY_COMPARE(page->items()->view()->model()->index(0, 0).data().toString(), QString("Song 101"));
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(f.flushToPlayer());
    // Neither the jump back to the top nor the replaced rows may be mistaken for reaching the end.
    QVERIFY(held.isEmpty());
  }

  void noNextPageAtTheLastPage() {
    useLibrary("3", "video");
    auto* page = showDetail(1280, 600);
    // Page 1 of 1, so reaching the end has nothing to ask for. No hook is set here; sent() would
    // show a request whether the player answers it or not.
    QVERIFY(f.pushItems(rowsFrom(1, 10), 0, 10, 1));
    MediaItemsView* view = page->items()->view();
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    scrollToEnd(view);
    QVERIFY(f.sent().isEmpty());
    QVERIFY(!f.data()->isLoading());
  }

  // ---- 1102: selection, removal, strip ----

  void multiAddInSelectionOrder() {
    useLibrary("3", "video");
    auto* page = showDetail();
    QVERIFY(f.pushItems(Json::array({f.row(15, "A"), f.row(16, "B"), f.row(17, "C")})));
    // Nothing is selected yet, so the call must send nothing, not a message with an empty list.
    LibraryDetailScreen::multipleAddToPlaylist(f.link(), f.library());
    QVERIFY(f.sent().isEmpty());
    MediaItemsView* view = page->items()->view();
    view->setFocus();
    view->setCurrentIndex(page->items()->model()->index(1));
    // Ctrl+Space toggles the current row's selection. Row 1, id 16, is taken before row 0, id 15,
    // so the expected order differs from the order in the list.
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    view->setCurrentIndex(page->items()->model()->index(0));
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    ToolIconButton* add = page->action("addSelection");
    QVERIFY(add && add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(f.sent(), QStringList{R"({'maddtlist': ["16_video","15_video"]})"});
    // After the multi-add the selection is spent: it is empty, selection mode has ended, and the
    // button for it hides.
    QVERIFY(f.library()->selectedItems().isEmpty());
    QVERIFY(!f.library()->isSelectionMode());
    QVERIFY(!add->isVisible());
  }

  void removalRequeriesTheFirstPage() {
    // Removal is switched on at both ends here: in the remote's own settings and, below, in the
    // player's feature map.
    f.storage->settings.edit().allowRemoveFileInDB = true;
    f.storage->settings.refresh();
    QVERIFY(f.pushGas(Json{{"del", true}}));
    useLibrary("3", "video");
    auto* page = showDetail();
    // The player's own answers to the searches would replace the rows this test sends.
    f.player->setCommandHook(
        [](const QString& text, const Json*) { return text.contains("getlibraryitemsv207"); });
    QTest::keyClicks(page->searchBox()->field(), "ab");
    QVERIFY(f.flushToPlayer());
    QVERIFY(f.pushItems(Json::array({f.row(21, "A"), f.row(22, "B")})));
    f.library()->toggleSelection(f.data()->libraryItems().first());
    f.library()->clearSelection();
    // Forgets the search requests, so that the frames below begin with the removal.
    f.mark();
    // Opens the menu of row 1, which is id 22; the removal frame below has to name 22_video.
    page->items()->_buildPopupMenu(1);
    QVERIFY(page->items()->openMenu());
    QTest::mouseClick(page->items()->openMenu()->entryButton("removefile"), Qt::LeftButton);
    auto* dialog = qobject_cast<RemoveFileDialog*>(Overlay::instance().topDialog());
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>("deleteButton"), Qt::LeftButton);
    const QStringList frames = f.sent();
    QCOMPARE(frames.size(), 2);
    QVERIFY(frames.first().contains("\"data\": [\"22_video\"]"));
    // The query after the removal keeps the search text "ab" and starts from the first page, since
    // it has no 'currentpage'. It has to follow the removal frame, or it would be answered with
    // the removed row still there.
    QCOMPARE(frames.last(), firstPage("3_video", "ab"));
    QVERIFY(f.library()->selectedItems().isEmpty());
  }

  void chosenArtistsStrip() {
    choose(12, 3);
    choose(7, 4);
    choose(40, 3);
    useLibrary("3", "video");
    auto* page = showDetail();
    ChosenArtistsStrip* strip = page->artistStrip();
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->orientation(), Qt::Vertical);  // landscape: a column beside the items
    // Three artists are chosen, but 7 belongs to library 4, so the strip shows 12 and 40.
    QCOMPARE(strip->count(), 2);
    auto* badge = strip->entry(0)->findChild<QAbstractButton*>();
    QCOMPARE(badge->accessibleName(), QString("Remove Artist 12"));
    // Removing artist 12 by the badge asks for the items again, now filtered by 40 alone.
    QTest::mouseClick(badge, Qt::LeftButton);
    QCOMPARE(f.takeSent(), QStringList{firstPage("3_video", "", "[40]")});
    QCOMPARE(strip->count(), 1);
    QWidget* avatar = strip->entry(0)->findChild<QWidget*>();
    // A double click on the entry removes the artist as the badge does. With 40 gone the filter is
    // empty, because artist 7 of library 4 never counted here.
    QTest::mouseDClick(avatar, Qt::LeftButton);
    QCOMPARE(f.takeSent(), QStringList{firstPage("3_video")});
    QCOMPARE(strip->count(), 0);
    QVERIFY(strip->isVisible());  // an artist of another library is still chosen
    page->_removeArtist(3);       // out of range: nothing
    QVERIFY(f.sent().isEmpty());
  }

  // A window higher than wide lays the strip out as a row of fixed height, where the landscape
  // test above has a column.
  void portraitStripIsARow() {
    choose(12, 3);
    useLibrary("3", "video");
    auto* page = showDetail(600, 900);
    QCOMPARE(page->artistStrip()->orientation(), Qt::Horizontal);
    QCOMPARE(page->artistStrip()->height(), ChosenArtistsStrip::kRowHeight);
    QVERIFY(page->floatingBar()->isVisible());  // a phone's width: the floating tool bar
  }

  // ---- 1102: keyboard panel, grants, switcher ----

  void keyboardWithoutLayouts() {
    // Connecting may already have brought keyboard layouts, so the player sends an empty list to
    // take them away.
    f.player->sendJson(Json{{"kb", Json::array()}});
    QTRY_VERIFY(f.data()->keyboards().isEmpty());
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    useLibrary("3", "video");
    auto* page = showDetail();
    QTest::mouseClick(page->action("keyboardButton"), Qt::LeftButton);
    QVERIFY(f.library()->isKeyboardOpen());
    // The open state and the panel on show are separate: without layouts the state is set but no
    // panel appears. The click below has to end that state all the same.
    QVERIFY(!page->keyboardPanel()->isPanelShown());
    QTest::mouseClick(page->keyboardPanel(), Qt::LeftButton, {}, QPoint(100, 300));
    QVERIFY(!f.library()->isKeyboardOpen());
  }

  void keyboardPanelWithLayouts() {
    // A precondition: the layouts have to have come with the initial answers, or this would repeat
    // the test above.
    QVERIFY(!f.data()->keyboards().isEmpty());
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    useLibrary("3", "video");
    auto* page = showDetail();
    ToolIconButton* key = page->action("keyboardButton");
    QTest::mouseClick(key, Qt::LeftButton);
    QTRY_VERIFY(page->keyboardPanel()->isPanelShown());
    // The keyboard is found by class and object name inside the panel, so the name belongs to what
    // the page has to keep.
    QVERIFY(page->keyboardPanel()->panel()->findChild<KeyboardScreen*>("keyboard_library"));
    QCOMPARE(page->keyboardPanel()->panel()->width(), 400);
    // The search field taking the focus closes the panel.
    page->searchBox()->field()->setFocus();
    QTRY_VERIFY(!f.library()->isKeyboardOpen());
  }

  void withoutArOnePageAndNoArtistButtons() {
    // This map has no "ar", so the switcher has one page and the page's artists and keyboard
    // buttons are hidden.
    QVERIFY(f.pushGas(Json{{"del", true}}));
    useLibrary("3", "video");
    auto* swiper = show(qobject_cast<LibraryDetailSwiperScreen*>(
        pageEntryFor(toIndex(PageId::LibraryDetail)).build(nullptr)));
    QVERIFY(swiper);
    QCOMPARE(swiper->pages()->count(), 1);
    auto* page = swiper->findChild<LibraryDetailScreen*>();
    QVERIFY(!page->action("artistsButton")->isVisible());
    QVERIFY(!page->action("keyboardButton")->isVisible());
    // The grant comes while the page is on show, and the second page and the button have to appear
    // without building it anew.
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    QTRY_COMPARE(swiper->pages()->count(), 2);
    QVERIFY(page->action("artistsButton")->isVisible());
  }

  // Each of the two pages has its own open state for the keyboard. Leaving a page closes its
  // keyboard, tried once from the items to the artists and once on the way back.
  void switcherClosesTheKeyboardLeftBehind() {
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    useLibrary("3", "video");
    auto* swiper = show(qobject_cast<LibraryDetailSwiperScreen*>(
        pageEntryFor(toIndex(PageId::LibraryDetail)).build(nullptr)));
    QCOMPARE(swiper->pages()->count(), 2);
    f.library()->isKeyboardOpen.set(true);
    QTest::mouseClick(swiper->findChild<LibraryDetailScreen*>()->action("artistsButton"), Qt::LeftButton);
    QCOMPARE(swiper->pages()->currentIndex(), 1);
    QVERIFY(!f.library()->isKeyboardOpen());
    f.artists()->isKeyboardOpen.set(true);
    // Going back is done through the controller, so closing the keyboard depends on the change of
    // page and not on a button.
    f.library()->pageController.set(0);
    QCOMPARE(swiper->pages()->currentIndex(), 0);
    QVERIFY(!f.artists()->isKeyboardOpen());
  }

  // Everything a user can press or type into has a name, on a wide screen and on a phone.
  void controlsAreNamed_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("phone") << 500;
  }
  void controlsAreNamed() {
    QFETCH(int, width);
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    // An artist of this library puts an entry into the strip, so that its controls are looked at
    // too.
    choose(12, 3);
    useLibrary("3", "video");
    auto* page = showDetail(width, 800);
    QVERIFY(f.pushItems(rowsFrom(1, 3)));
    for (QWidget* w : page->findChildren<QWidget*>()) {
      // Skips what is hidden at this width and what cannot take the focus; the two widths together
      // cover both arrangements of the tools.
      if (!w->isVisibleTo(page) || w->focusPolicy() == Qt::NoFocus) continue;
      // Plain containers can take the focus too, so the check is limited to buttons, text fields,
      // drop-downs and item views.
      if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
          qobject_cast<QAbstractItemView*>(w))
        QVERIFY2(!w->accessibleName().isEmpty(),
                 qPrintable(w->metaObject()->className() + (" " + w->objectName())));
    }
  }

  // ---- screenshots ----

  void screenshots() {
    f.player->setCatalogSize(40);
    QVERIFY(f.pushGas(Json{{"ar", true}, {"del", true}}));
    auto& s = f.storage->settings.edit();
    s.isPlayOnDevice = s.isMarkAsEnabled = s.isShowFilePath = s.allowRemoveFileInDB = true;
    f.storage->settings.refresh();
    // Both artists belong to library 1, the one opened below, so that the strip has two entries in
    // the pictures.
    choose(101, 1);
    choose(102, 1);
    f.player->sendJson(
        Json{{"getlibraries", Json::parse(R"([[1,"Karaoke","video"],[2,"Movies","Video"]])")}});
    QTRY_COMPARE(f.data()->videoLibraries().size(), 2);
    QTRY_COMPARE(f.data()->videoLibraries().first().name, QString("Karaoke"));
    auto* list =
        show(qobject_cast<LibrarySwiperScreen*>(pageEntryFor(toIndex(PageId::Libraries)).build(nullptr)));
    QVERIFY(list);
    f.screenshot(host.get(), "library-1101");
    // The click opens the library for real. No request is held back in this test, so the player's
    // own answer brings the ten items.
    QTest::mouseClick(list->findChild<LibraryScreen*>()->cards().first(), Qt::LeftButton);
    QTRY_COMPARE(f.data()->libraryItems().size(), 10);

    // show() replaces the host window here, so list and what it holds are gone from this point on.
    auto* swiper = show(qobject_cast<LibraryDetailSwiperScreen*>(
        pageEntryFor(toIndex(PageId::LibraryDetail)).build(nullptr)));
    auto* page = swiper->findChild<LibraryDetailScreen*>();
    f.storage->toggleWatchedList(f.data()->libraryItems().at(1)->filePath());
    f.library()->toggleSelection(f.data()->libraryItems().at(2));
    QTRY_VERIFY(!page->items()->graphicsEffect());  // the cross-fade of the items area ended
    f.screenshot(host.get(), "library-1102-list");
    f.library()->clearSelection();
    f.library()->isGridView.set(true);
    f.library()->isKeyboardOpen.set(true);
    // The panel slides in from the right; it has arrived when its left edge is its own width away
    // from the page's right edge. A picture taken earlier would show it halfway.
    QTRY_COMPARE(page->keyboardPanel()->panel()->x(),
                 page->width() - page->keyboardPanel()->panel()->width());
    f.screenshot(host.get(), "library-1102-grid-keyboard");
    f.library()->isKeyboardOpen.set(false);
    QTRY_VERIFY(!page->keyboardPanel()->isPanelShown());
    f.library()->isGridView.set(false);
    page->items()->_buildPopupMenu(0);
    ItemMenuPanel* menu = page->items()->openMenu();
    QVERIFY(menu);
    QPixmap shot = host->grab();
    {
      QPainter p(&shot);
      // The menu is not part of what host->grab() draws, so its own picture is painted over at its
      // place. menu->pos() is taken as a screen position and mapped into the host.
      p.drawPixmap(host->mapFromGlobal(menu->pos()), menu->grab());
    }
    shot.save(
        QDir(qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath())).filePath("library-item-menu.png"));
    QTest::mouseClick(menu->entryButton("removefile"), Qt::LeftButton);
    QDialog* dialog = Overlay::instance().topDialog();
    QVERIFY(dialog);
    f.screenshot(dialog, "library-removal-dialog");
    // Over the page, which lies blurred and dimmed behind it.
    QTRY_VERIFY(host->findChild<QWidget*>("dialogBackdrop"));
    QPixmap over = host->grab();
    {
      QPainter p(&over);
      // As with the menu, the dialog has to be painted onto the picture of the page. The painter's
      // block ends before the save, so that it no longer holds the pixmap.
      p.drawPixmap(host->mapFromGlobal(dialog->pos()), dialog->grab());
    }
    over.save(QDir(qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath()))
                  .filePath("library-removal-over-page.png"));
    // Closes the dialog without confirming, while the page behind it still exists; cleanup()
    // destroys that page next.
    dialog->reject();
  }
};

QTEST_MAIN(TestLibraryPages)
#include "tst_library_pages.moc"
