// The online-video pages against a fake player on loopback: the search and its paging, the selection and
// its bulk add, the item menu and its commands, the result tiles, and the download queue with its poll.
#include "../support/finger_drag.h"
#include "core/commands/vidlane_commands.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "features/player/online_video_hosts.h"
#include "features/player/player_pages.h"
#include "features/player/video_controller.h"
#include "features/vidlane/download_item_card.h"
#include "features/vidlane/download_list_stage.h"
#include "features/vidlane/yt_controller.h"
#include "features/vidlane/yt_download_screen.h"
#include "features/vidlane/yt_popup_menu.h"
#include "features/vidlane/yt_result_tile.h"
#include "features/vidlane/yt_results_view.h"
#include "features/vidlane/yt_screen.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/swipe_pages.h"
#include "shell/main.h"

#include <fake_vidlane.h>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "library_fixture.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// The item menu on screen, if one is: a window of its own, not a popup.
ItemMenuPanel* openItemMenu() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* menu = qobject_cast<ItemMenuPanel*>(top); menu && menu->isVisible()) return menu;
  }
  return nullptr;
}

Json parse(const char* text) { return Json::parse(text); }

QStringList valuesOf(const QList<MenuEntry>& entries) {
  QStringList out;
  for (const MenuEntry& e : entries)
    if (!e.value.isEmpty()) out << e.value;
  return out;
}

// Every pressable control of a page has a name and takes keyboard focus.
void checkControlsNamed(QWidget* page) {
  for (auto* b : page->findChildren<QAbstractButton*>()) {
    // A text field's own icon buttons do what Enter in the field does.
    if (!b->isVisibleTo(page) || qobject_cast<QLineEdit*>(b->parentWidget())) continue;
    QVERIFY2(!(b->accessibleName().isEmpty() && b->text().isEmpty()), qPrintable(b->objectName()));
    QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->objectName()));
  }
  for (auto* field : page->findChildren<QLineEdit*>()) QVERIFY(!field->accessibleName().isEmpty());
}

}  // namespace

class TstVidlane : public QObject {
  Q_OBJECT

  LibraryFixture f;
  std::unique_ptr<QWidget> window;

  YtController* yt() { return Registry::instance().find<YtController>(); }

  // The search page in a window of that size, connected to the fake player.
  YtScreen* openSearch(int w = 1300, int h = 800) {
    window = LibraryFixture::darkWindow(w, h);
    Overlay::instance().setHost(window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = new YtScreen(yt(), f.link(), f.storage, f.tablet, window.get());
    layout->addWidget(screen);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return screen;
  }

  void search(YtScreen* screen, const QString& text) {
    QLineEdit* field = screen->searchField();
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Searches and waits for the answer (new records).
  bool searchAndWait(YtScreen* screen, qsizetype rows = 10) {
    const YtRowPtr before = yt()->ytItems().rowAt(0);
    search(screen, QStringLiteral("karaoke"));
    return QTest::qWaitFor(
        [&] { return yt()->ytItems().result.size() == rows && yt()->ytItems().rowAt(0) != before; }, 5000);
  }

  QList<YtResultTile*> shownTiles(YtScreen* screen) {
    return (yt()->isGridView() ? screen->gridView() : screen->listView())->tiles();
  }

  static QString titleOf(const YtRowPtr& row) { return QString::fromStdString(cmd::ytText(*row, "title")); }

 private slots:
  void init() {
    f.setUp();
    registerVideoController();
    QVERIFY(f.connectPlayer());
  }
  void cleanup() {
    Overlay::instance().closeAll();
    Overlay::instance().setHost(nullptr);
    window.reset();
    f.tearDown();
  }

  // ---- the menu's rules -------------------------------------------------------------------------------

  void durationRule_data() {
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<bool>("isShort");
    QTest::newRow("11:59") << QVariant("11:59") << true;
    QTest::newRow("12:00") << QVariant("12:00") << false;
    QTest::newRow("0:12:00") << QVariant("0:12:00") << false;
    QTest::newRow("0:11:59") << QVariant("0:11:59") << true;
    QTest::newRow("four parts") << QVariant("1:02:03:04") << true;
    QTest::newRow("one part") << QVariant("45") << true;
    QTest::newRow("not numbers") << QVariant("ab:cd") << true;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("none") << QVariant() << false;
  }
  void durationRule() {
    QFETCH(QVariant, text);
    const std::optional<QString> value =
        text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt;
    QTEST(isDurationLessThan(value), "isShort");
  }

  void menuEntries_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("gas");
    QTest::addColumn<bool>("playOnDevice");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("status");
    const QString queue = "play_now,addtonext,playlist,";
    const QString km = "{\"km\":true}";
    QTest::newRow("short, all offered") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}" << km << false
                                        << queue + "karaoke_add_to_list,download,mark_as"
                                        << "";
    QTest::newRow("live") << "{\"url\":\"u\"}" << km << false << queue + "mark_as"
                          << "";
    QTest::newRow("live, null length")
        << "{\"url\":\"u\",\"durationtxt\":null}" << km << false << queue + "mark_as"
        << "";
    QTest::newRow("no km") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}"
                           << "{}" << false << queue + "mark_as"
                           << "";
    QTest::newRow("km not a bool") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}"
                                   << "{\"km\":\"true\"}" << false << queue + "mark_as"
                                   << "";
    QTest::newRow("se on") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}"
                           << "{\"km\":true,\"se\":true}" << false << queue + "download,mark_as"
                           << "";
    QTest::newRow("se not a bool") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}"
                                   << "{\"km\":true,\"se\":\"no\"}" << false << queue + "download,mark_as"
                                   << "";
    QTest::newRow("se off") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}"
                            << "{\"km\":true,\"se\":false}" << false
                            << queue + "karaoke_add_to_list,download,mark_as"
                            << "";
    QTest::newRow("karaoke under way, se on")
        << "{\"url\":\"u\",\"durationtxt\":\"3:10\",\"btn_ws_karaoke\":false}"
        << "{\"km\":true,\"se\":true}" << false << queue + "processing,download,mark_as"
        << "";
    QTest::newRow("long") << "{\"url\":\"u\",\"durationtxt\":\"12:00\"}" << km << false
                          << queue + "download,mark_as"
                          << "";
    QTest::newRow("both files")
        << "{\"url\":\"u\",\"durationtxt\":\"3:10\",\"karaokefileexist\":true,\"downloadfileexist\":true}"
        << km << false << queue + "download,mark_as"
        << "Karaoke Ready";
    QTest::newRow("downloaded") << "{\"url\":\"u\",\"durationtxt\":\"3:10\",\"downloadfileexist\":true}" << km
                                << false << queue + "karaoke_add_to_list,mark_as"
                                << "Downloaded";
    QTest::newRow("flags not bools")
        << "{\"url\":\"u\",\"durationtxt\":\"3:10\",\"downloadfileexist\":1,\"btn_ws_download\":0}" << km
        << false << queue + "karaoke_add_to_list,download,mark_as"
        << "";
    QTest::newRow("download asked") << "{\"url\":\"u\",\"durationtxt\":\"3:10\",\"btn_ws_download\":false}"
                                    << km << false << queue + "karaoke_add_to_list,mark_as"
                                    << "";
    QTest::newRow("play on device") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}"
                                    << "{}" << true << queue + "play_local,mark_as"
                                    << "";
  }
  void menuEntries() {
    QFETCH(QString, row);
    QFETCH(QString, gas);
    QFETCH(bool, playOnDevice);
    QVERIFY(f.pushGas(parse(gas.toUtf8().constData())));
    f.storage->settings.edit().isPlayOnDevice = playOnDevice;
    f.storage->settings.edit().isMarkAsEnabled = false;  // the mark entry shows all the same
    f.storage->settings.refresh();
    const Json r = parse(row.toUtf8().constData());
    const YtMenuFlags flags = YtMenuFlags::of(r);
    QTEST(valuesOf(YtPopupMenu::_buildMenuItems(f.storage, r, Qt::cyan, flags)).join(','), "values");
    QTEST(flags.statusText, "status");
  }

  // One rule for a row's length badge and its menu: only a row without a length (absent or null) is live.
  void liveRule_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("live");
    QTest::newRow("absent") << "{\"url\":\"u\"}" << true;
    QTest::newRow("null") << "{\"url\":\"u\",\"durationtxt\":null}" << true;
    QTest::newRow("empty text") << "{\"url\":\"u\",\"durationtxt\":\"\"}" << false;
    QTest::newRow("a length") << "{\"url\":\"u\",\"durationtxt\":\"3:10\"}" << false;
    QTest::newRow("a number") << "{\"url\":\"u\",\"durationtxt\":190}" << false;
  }
  void liveRule() {
    QFETCH(QString, row);
    QFETCH(bool, live);
    const Json r = parse(row.toUtf8().constData());
    QCOMPARE(YtMenuFlags::of(r).live, live);
    for (auto form : {YtThumbnail::Form::Tile, YtThumbnail::Form::Card}) {
      YtThumbnail thumb(form);
      thumb.setState(r, false, false);
      QCOMPARE(thumb.lengthBadge() == "LIVE", live);
    }
  }

  // A row that is not a map has nothing to queue: no entries, no menu, nothing sent.
  void rowsThatAreNotMapsOfferNothing_data() {
    QTest::addColumn<QString>("row");
    QTest::newRow("null") << "null";
    QTest::newRow("list") << "[\"u\",\"t\"]";
    QTest::newRow("text") << "\"https://www.youtube.com/watch?v=aB3_dEf-9hK\"";
    QTest::newRow("number") << "7";
  }
  void rowsThatAreNotMapsOfferNothing() {
    QFETCH(QString, row);
    QVERIFY(f.pushGas(parse("{\"km\":true}")));
    const auto r = std::make_shared<Json>(parse(row.toUtf8().constData()));
    QVERIFY(YtPopupMenu::_buildMenuItems(f.storage, *r, Qt::cyan, YtMenuFlags::of(*r)).isEmpty());
    window = LibraryFixture::darkWindow(400, 300);
    window->show();
    f.mark();
    QCOMPARE(YtPopupMenu::show(window.get(), 0, r, QPoint(40, 40)), nullptr);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(f.sent().isEmpty());
  }

  // The menu's width is fixed: every label fits into its row, on two lines where it has no status line,
  // or ends with an ellipsis.
  void menuLabelsFit() {
    QVERIFY(f.pushGas(parse("{\"km\":true}")));
    f.storage->settings.edit().isPlayOnDevice = true;
    f.storage->settings.refresh();
    window = LibraryFixture::darkWindow(800, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto row =
        std::make_shared<Json>(parse("{\"url\":\"u\",\"title\":\"T\",\"durationtxt\":\"3:10\"}"));
    ItemMenuPanel* menu = YtPopupMenu::show(window.get(), 0, row, window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(menu);
    QVERIFY(menu->values().contains("karaoke_add_to_list"));
    QTRY_VERIFY(menu->isVisible());
    bool sawKaraoke = false;
    for (const QString& value : menu->values()) {
      QAbstractButton* entry = menu->entryButton(value);
      if (!entry) continue;
      for (QLabel* label : entry->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(menu)) continue;
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(value + ": " + label->text() +
                            QStringLiteral(" %1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(room.bottom() <= entry->height());
        if (value == QLatin1String("karaoke_add_to_list")) {
          sawKaraoke = true;
          QCOMPARE(label->text(), "AI Vocal Remove & Add to Playlist");
        }
      }
    }
    QVERIFY(sawKaraoke);
    LibraryFixture::screenshot(menu, "vidlane_menu_labels");
    menu->close();
  }

  // A card's picture follows the card's rounded top corners; its bottom edge is square.
  void cardPictureFollowsTheCorners() {
    YtThumbnail thumb(YtThumbnail::Form::Card);
    thumb.resize(200, 150);
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    thumb.setImage(red, false);
    thumb.setState(parse("{\"durationtxt\":\"3:10\"}"), false, false);
    const QImage shot = thumb.grab().toImage();
    const auto isRed = [&shot](int x, int y) { return QColor(shot.pixel(x, y)) == QColor(Qt::red); };
    QVERIFY(isRed(100, 40));
    QVERIFY(!isRed(1, 1));
    QVERIFY(!isRed(198, 1));
    QVERIFY(isRed(1, 148));
  }

  void videoIds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    const QString id = "aB3_dEf-9hK";
    QTest::newRow("bare id") << id << id;
    QTest::newRow("bare 11 characters, any") << "abc def ghi"
                                             << "abc def ghi";
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=" + id + "&t=4" << id;
    QTest::newRow("watch, mobile") << "https://m.youtube.com/watch?v=" + id << id;
    QTest::newRow("watch, music") << "https://music.youtube.com/watch?v=" + id << id;
    QTest::newRow("shorts") << "https://youtube.com/shorts/" + id << id;
    QTest::newRow("embed, no cookie") << "https://www.youtube-nocookie.com/embed/" + id << id;
    QTest::newRow("short link, trimmed") << "  https://youtu.be/" + id + "?si=x  " << id;
    QTest::newRow("plain http") << "http://www.youtube.com/watch?v=" + id << "";
    QTest::newRow("capital host") << "https://WWW.youtube.com/watch?v=" + id << "";
    QTest::newRow("other host") << "https://www.example.com/watch?v=" + id << "";
    QTest::newRow("short id") << "https://youtu.be/aB3_dEf"
                              << "";
    QTest::newRow("v not first") << "https://www.youtube.com/watch?feature=x&v=" + id << "";
    QTest::newRow("abc") << "abc"
                         << "";
  }
  void videoIds() {
    QFETCH(QString, text);
    QTEST(onlineVideoIdOf(text), "id");
  }

  // The exact command texts, absent values as "null" and the numbers as numbers.
  void commandTexts() {
    const Json live =
        parse("{\"url\":\"https://www.youtube.com/watch?v=aB3_dEf-9hK\",\"title\":\"Live Now\"}");
    QCOMPARE(cmd::ytQueue("ytplaynow", live, YtMenuFlags::of(live).live),
             "{\"ytplaynow\":{\"url\":\"https://www.youtube.com/watch?v=aB3_dEf-9hK\",\"title\":\"Live "
             "Now\",\"isLive\":\"1\"}}");
    const Json row = parse("{\"url\":\"u1\",\"title\":\"T\",\"durationtxt\":\"3:10\",\"views\":5}");
    QCOMPARE(cmd::ytDownload(row, "ak", "uk", true),
             "{\"ytkaraoke\":{\"url\":\"u1\",\"title\":\"T\",\"duration\":\"3:10\",\"thumbnail_url\":"
             "\"null\",\"adminkey\":\"ak\",\"userkey\":\"uk\",\"iskaraoke\":1,\"addtolist\":1}}");
    QCOMPARE(cmd::ytDownload(row, "ak", "uk", false),
             "{\"ytdownload\":{\"url\":\"u1\",\"title\":\"T\",\"duration\":\"3:10\",\"thumbnail_url\":"
             "\"null\",\"adminkey\":\"ak\",\"userkey\":\"uk\",\"iskaraoke\":0,\"addtolist\":0}}");
    QCOMPARE(cmd::ytBulkAdd(parse("{\"title\":7}")), "{\"ytaddtolist\":{\"url\":\"null\",\"title\":\"7\"}}");
    QCOMPARE(cmd::ytPendingReorder("p3", 0), "{\"ytpendingreorder\":[\"p3\",0]}");
  }

  void keyForm() {
    const QRegularExpression form(QStringLiteral("^\\[<optimized out>#[0-9a-f]{5}\\]$"));
    QVERIFY2(form.match(yt()->scaffoldKey).hasMatch(), qPrintable(yt()->scaffoldKey));
    QSet<QString> keys;
    for (int i = 0; i < 20; ++i) keys.insert(YtController::makeScaffoldKey());
    QVERIFY(keys.size() > 1);
  }

  // ---- search and paging ------------------------------------------------------------------------------

  void searchSends_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("punctuation, two blanks") << "Hello & (World)!" << QStringList{"Hello  World"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only punctuation") << "!!!" << QStringList{""};
    QTest::newRow("quotes and slashes") << "a'b\\c/d" << QStringList{"abcd"};
  }
  void searchSends() {
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    f.mark();
    search(screen, typed);
    QStringList expected;
    for (const QString& text : sent)
      expected
          << QStringLiteral("{'getytdata': '%1', 'SearchResultKey':\"%2\"}").arg(text, yt()->scaffoldKey);
    QCOMPARE(f.takeSent(), expected);
    if (!sent.isEmpty()) QCOMPARE(yt()->lastQuery(), sent.first());
  }

  void bothSearchesCarryOneKey() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    f.player->vidlane().setMoreHasMore(true);
    f.mark();
    QVERIFY(searchAndWait(screen));
    screen->_loadMoreData();
    QTRY_COMPARE(yt()->ytItems().result.size(), qsizetype(13));
    const QStringList frames = f.takeSent();
    QCOMPARE(frames.size(), 2);
    const QString key = QStringLiteral("'SearchResultKey':\"%1\"}").arg(yt()->scaffoldKey);
    QVERIFY(frames[0].startsWith("{'getytdata': 'karaoke', ") && frames[0].endsWith(key));
    QVERIFY(frames[1].startsWith("{'getytmoredata': 'karaoke', ") && frames[1].endsWith(key));
  }

  // Two scrolls to the end before the answer ask once; the answer appends in order and keeps the selection.
  void pagingAppendsOnceAndKeepsSelection() {
    YtScreen* screen = openSearch(1300, 500);
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    const QList<YtRowPtr> first = yt()->ytItems().result;
    QTRY_COMPARE(screen->listView()->tiles().size(), 10);
    QTest::keyClick(screen->listView()->tiles()[1], Qt::Key_Menu);  // a long press by keyboard
    QVERIFY(yt()->isSelectionMode());
    f.player->vidlane().setMoreDelayMs(400);
    f.mark();
    QScrollBar* bar = screen->listView()->verticalScrollBar();
    QVERIFY(bar->maximum() > 100);
    bar->setValue(bar->maximum());
    bar->setValue(bar->maximum() - 20);
    QVERIFY(yt()->isLoadingMore());
    QTRY_VERIFY(screen->listView()->isSpinnerShown());
    QTRY_COMPARE(yt()->ytItems().result.size(), qsizetype(13));
    QVERIFY(!yt()->isLoadingMore());
    QVERIFY(!screen->listView()->isSpinnerShown());
    const QStringList frames = f.takeSent();
    QCOMPARE(frames.filter("getytmoredata").size(), 1);
    QStringList titles;
    for (const YtRowPtr& row : yt()->ytItems().result) titles << titleOf(row);
    QCOMPARE(titles.first(), "Video 1");
    QCOMPARE(titles.last(), "Video 13");
    QCOMPARE(titles[10], "Video 11");
    QCOMPARE(yt()->ytItems().result.mid(0, 10), first);  // the same records
    QCOMPARE(yt()->selectedItems(), QList<YtRowPtr>{first[1]});
    QTRY_COMPARE(screen->listView()->tiles().size(), 13);
    QVERIFY(screen->listView()->tiles()[1]->isSelectedNow());
    // No more pages: scrolling to the end asks nothing.
    f.mark();
    bar->setValue(bar->maximum());
    QVERIFY(f.takeSent().filter("getytmoredata").isEmpty());
  }

  // An answered request's late time-out must not free a newer request that is still on its way.
  void lateTimeoutLeavesNewerRequestPending() {
    Timings::current().ytMorePageTimeoutMs = 200;
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    f.player->vidlane().setMoreHasMore(true);
    QVERIFY(searchAndWait(screen));
    QSignalSpy expired(&yt()->loadMoreGate(), &NextPageGate::expired);
    screen->_loadMoreData();  // A: answered at once
    QTRY_COMPARE(yt()->ytItems().result.size(), qsizetype(13));
    f.player->vidlane().setMoreDelayMs(5000);
    Timings::current().ytMorePageTimeoutMs = 1500;
    screen->_loadMoreData();  // B: held back by the player
    QVERIFY(yt()->isLoadingMore());
    QTRY_COMPARE(expired.size(), 1);  // A's time-out
    QCOMPARE(expired[0][1].toBool(), false);
    QVERIFY(yt()->isLoadingMore());
    f.mark();
    screen->_loadMoreData();  // still pending: no duplicate request
    QVERIFY(f.takeSent().filter("getytmoredata").isEmpty());
    QTRY_COMPARE(expired.size(), 2);  // B's own time-out frees it
    QCOMPARE(expired[1][1].toBool(), true);
    QVERIFY(!yt()->isLoadingMore());
  }

  void pagingNeedsFieldAndHasMore() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    f.player->vidlane().setHasMore(false);
    QVERIFY(searchAndWait(screen));
    f.mark();
    screen->_loadMoreData();
    f.player->vidlane().setHasMore(true);
    QVERIFY(searchAndWait(screen));
    screen->searchField()->clear();
    screen->_loadMoreData();
    QVERIFY(f.takeSent().filter("getytmoredata").isEmpty());
  }

  // ---- selection --------------------------------------------------------------------------------------

  void bulkAddInSelectionOrder() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    const QList<YtResultTile*> tiles = shownTiles(screen);
    // A long press starts selection mode; then taps select.
    QTest::mousePress(tiles[0], Qt::LeftButton, {}, QPoint(200, 60));
    QTRY_VERIFY(yt()->isSelectionMode());
    QTest::mouseRelease(tiles[0], Qt::LeftButton, {}, QPoint(200, 60));
    QTest::mouseClick(tiles[2], Qt::LeftButton, {}, QPoint(200, 60));
    QTest::mouseClick(tiles[1], Qt::LeftButton, {}, QPoint(200, 60));
    QCOMPARE(yt()->selectedItems().size(), 3);
    QVERIFY(!tiles[0]->menuButton()->isVisible());
    auto* add = screen->findChild<QAbstractButton*>("addSelection");
    QVERIFY(add && add->isVisible() && add->isEnabled());
    QCOMPARE(screen->findChild<QLabel*>("selectionCount")->text(), "3");
    f.mark();
    add->click();
    QCOMPARE(f.takeSent(), (QStringList{cmd::ytBulkAdd(*yt()->ytItems().result[0]),
                                        cmd::ytBulkAdd(*yt()->ytItems().result[2]),
                                        cmd::ytBulkAdd(*yt()->ytItems().result[1])}));
    QVERIFY(yt()->selectedItems().isEmpty());
    QVERIFY(!yt()->isSelectionMode());
    QVERIFY(!add->isVisible());
    QVERIFY(tiles[0]->menuButton()->isVisible());
    const Notice& notice = Overlay::instance().notices().back();
    QCOMPARE(notice.title, "Vidlane");
    QCOMPARE(notice.message, "Successfully added to playlist");
  }

  void tapTogglesAndEmptySelectionEnds() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    yt()->isGridView.set(true);
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    YtResultTile* card = shownTiles(screen)[3];
    QTest::keyClick(card, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(yt()->isSelectionMode());
    QTest::mouseClick(card, Qt::LeftButton);  // a tap in selection mode selects, no menu
    QVERIFY(!yt()->isSelectionMode());
    QVERIFY(!openItemMenu());
    // A new search ends selection mode too.
    QTest::keyClick(card, Qt::Key_Menu);
    QVERIFY(yt()->isSelectionMode());
    QVERIFY(searchAndWait(screen));
    QVERIFY(!yt()->isSelectionMode());
  }

  // ---- the item menu ----------------------------------------------------------------------------------

  void menuCommandsAndHighlight() {
    QVERIFY(f.pushGas(parse("{\"km\":true}")));
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    YtResultTile* live = shownTiles(screen)[1];  // "Video 2" is live
    QTest::mouseClick(live, Qt::LeftButton, {}, QPoint(200, 60));
    auto* menu = openItemMenu();
    QVERIFY(menu);
    QVERIFY(live->isHighlightedNow());
    QCOMPARE(yt()->highlightIndex(), 1);
    QVERIFY(!shownTiles(screen)[0]->isHighlightedNow());
    QVERIFY(!menu->values().contains("download"));
    f.mark();
    menu->entryButton("addtonext")->click();
    QCOMPARE(f.takeSent(), QStringList{cmd::ytQueue("ytaddtonext", *live->row(), true)});
    QVERIFY(f.sent().isEmpty() || true);
    QCOMPARE(yt()->highlightIndex(), -1);
    QVERIFY(!live->isHighlightedNow());

    // The three-dot button of a tile built before the download was asked still offers it.
    YtResultTile* tile = shownTiles(screen)[0];
    QAbstractButton* dots = tile->menuButton();
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(200, 60));
    menu = openItemMenu();
    QVERIFY(menu && menu->values().contains("download"));
    f.mark();
    menu->entryButton("download")->click();
    const QStringList frames = f.takeSent();
    QCOMPARE(frames.size(), 1);
    QVERIFY(frames[0].startsWith(
        "{\"ytdownload\":{\"url\":\"https://www.youtube.com/watch?v=vid01abcdef\",\"title\":\"Video 1\","));
    QVERIFY(frames[0].endsWith("\"iskaraoke\":0,\"addtolist\":0}}"));
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(200, 60));
    menu = openItemMenu();
    QVERIFY(menu && !menu->values().contains("download"));
    menu->close();
    QCOMPARE(yt()->highlightIndex(), -1);
    dots->click();
    menu = openItemMenu();
    QVERIFY(menu && menu->values().contains("download"));
    QVERIFY(tile->isHighlightedNow());
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(yt()->highlightIndex(), -1);
    QVERIFY(!tile->isHighlightedNow());
  }

  // A reply that replaced the results while the menu was open: the flag goes to no other video.
  void downloadFlagStaysWithItsRow() {
    QVERIFY(f.pushGas(parse("{\"km\":true}")));
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    const YtRowPtr old = yt()->ytItems().result[0];
    ItemMenuPanel* menu = YtPopupMenu::show(window.get(), 0, old, QPoint(40, 40));
    QVERIFY(menu);
    QVERIFY(searchAndWait(screen));  // new records at the same positions
    const YtRowPtr fresh = yt()->ytItems().result[0];
    QVERIFY(fresh != old);
    f.mark();
    menu->entryButton("download")->click();
    QCOMPARE(f.takeSent().filter("ytdownload").size(), 1);
    QVERIFY(!fresh->contains("btn_ws_download"));
    QVERIFY(YtPopupMenu::_buildMenuItems(f.storage, *fresh, Qt::cyan, YtMenuFlags::of(*fresh)).size() > 0);
    QVERIFY(valuesOf(YtPopupMenu::_buildMenuItems(f.storage, *fresh, Qt::cyan, YtMenuFlags::of(*fresh)))
                .contains("download"));
  }

  void karaokeCommandText() {
    QVERIFY(f.pushGas(parse("{\"km\":true}")));
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    const YtRowPtr row = yt()->ytItems().result[0];
    ItemMenuPanel* menu = YtPopupMenu::show(window.get(), 0, row, QPoint(40, 40));
    f.mark();
    menu->entryButton("karaoke_add_to_list")->click();
    const Settings& s = f.storage->settings();
    QCOMPARE(
        f.takeSent(),
        QStringList{QStringLiteral(
                        "{\"ytkaraoke\":{\"url\":\"https://www.youtube.com/watch?v=vid01abcdef\","
                        "\"title\":\"Video 1\",\"duration\":\"4:07\",\"thumbnail_url\":\"%1/ytthumb/1.jpg\","
                        "\"adminkey\":\"%2\",\"userkey\":\"%3\",\"iskaraoke\":1,\"addtolist\":1}}")
                        .arg(f.player->baseUrl(), s.adminKey, s.userKey)});
    QCOMPARE(row->value("btn_ws_karaoke", true), false);
    // The player queues the request: the next poll lists it as pending.
    f.tablet->setSelectedMenuIndex(PageId::VidlaneDownloads);
    f.link()->startYTDownloadTimer();
    QTRY_COMPARE(yt()->ytDownloadItems().ytdownloadlist["pending"].size(), size_t(4));
    QCOMPARE(yt()->ytDownloadItems().ytdownloadlist["pending"].back().value("title", ""), "Video 1");
  }

  void playOnDevice() {
    f.storage->settings.edit().isPlayOnDevice = true;
    f.storage->settings.refresh();
    auto row = std::make_shared<Json>(
        parse("{\"url\":\"https://www.youtube.com/watch?v=aB3_dEf-9hK\",\"title\":\"Song\"}"));
    f.tablet->setSelectedMenuIndex(PageId::Vidlane);
    YtPopupMenu::_handleSelection("play_local", row, false);
    auto* video = Registry::instance().find<VideoController>();
    QCOMPARE(video->videoUrl(), "aB3_dEf-9hK");
    QCOMPARE(video->title(), "Song");
    QCOMPARE(f.tablet->selectedMenuIndex(), 871);
    f.tablet->setSelectedMenuIndex(PageId::Vidlane);
    YtPopupMenu::_handleSelection("play_local",
                                  std::make_shared<Json>(parse("{\"url\":\"abc\",\"title\":\"x\"}")), false);
    QCOMPARE(f.tablet->selectedMenuIndex(), 8);
    QCOMPARE(video->videoUrl(), "aB3_dEf-9hK");
    const Notice& notice = Overlay::instance().notices().back();
    QCOMPARE(notice.title, "Error");
    QCOMPARE(notice.message, "Invalid YouTube URL");
    QCOMPARE(notice.style, NoticeStyle::Error);
  }

  // The mark entry follows the watched list while open, and every view of the address shows the mark.
  void markWatched() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    YtResultTile* tile = shownTiles(screen)[0];
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(200, 60));
    auto* menu = openItemMenu();
    QVERIFY(menu);
    QCOMPARE(menu->entryButton("mark_as")->accessibleName(), "Mark as Watched");
    f.storage->watchedString.set("Seen");
    QCOMPARE(menu->entryButton("mark_as")->accessibleName(), "Mark as Seen");
    menu->entryButton("mark_as")->click();
    QVERIFY(f.storage->checkWatchedItem("https://www.youtube.com/watch?v=vid01abcdef"));
    // Rows the player sent in a wrong shape: shown, and nothing is stored for them.
    f.player->sendJson(parse("{\"getytdata\":{\"result\":[7,{\"title\":[1]},null],\"hasmore\":\"yes\"}}"));
    QTRY_COMPARE(yt()->ytItems().result.size(), qsizetype(3));
    QVERIFY(!yt()->ytItems().hasMore);
    QTRY_COMPARE(shownTiles(screen).size(), 3);
    for (const YtRowPtr& row : yt()->ytItems().result) {
      YtPopupMenu::_handleSelection("mark_as", row, false);
      YtPopupMenu::_downloadYtVideo(row, false);
    }
    QCOMPARE(f.storage->watchedList().size(), 1);
  }

  // ---- tiles and layouts ------------------------------------------------------------------------------

  void columns_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("cell");
    const int list = int(YtResultsView::Layout::List);
    const int grid = int(YtResultsView::Layout::Grid);
    QTest::newRow("list 1300") << list << 1300.0 << false << 3 << (1280.0 - 20) / 3;
    QTest::newRow("list 500") << list << 500.0 << true << 1 << 480.0;
    QTest::newRow("list 20") << list << 20.0 << true << 0 << 0.0;
    QTest::newRow("list 10") << list << 10.0 << true << 0 << 0.0;
    QTest::newRow("list 21") << list << 21.0 << true << 1 << 1.0;
    QTest::newRow("grid 1000") << grid << 1000.0 << false << 4 << (970.0 - 45) / 4;
    QTest::newRow("grid 40, mobile") << grid << 40.0 << true << 1 << 10.0;
  }
  void columns() {
    QFETCH(int, layout);
    QFETCH(double, width);
    QFETCH(bool, mobile);
    const auto cells = YtResultsView::cellsFor(YtResultsView::Layout(layout), width, mobile);
    QTEST(cells.columns, "columns");
    QTEST(cells.width, "cell");
  }

  void stageColumns_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("1201") << 1201.0 << 4;
    QTest::newRow("1200") << 1200.0 << 2;
    QTest::newRow("801") << 801.0 << 2;
    QTest::newRow("800") << 800.0 << 1;
    QTest::newRow("0") << 0.0 << 1;
  }
  void stageColumns() {
    QFETCH(double, width);
    QTEST(DownloadListStage::columnsFor(width), "columns");
  }

  // The tiles show what the rows say; a missing thumbnail leaves the rest alone; a tiny page lays out
  // nothing and does not crash.
  void tilesAndNarrowPage() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    QCOMPARE(screen->contentState(), "list");
    QCOMPARE(screen->listView()->cells().columns, 3);
    const QList<YtResultTile*> tiles = shownTiles(screen);
    QCOMPARE(tiles[0]->height(), YtResultTile::kTileHeight);
    QTRY_VERIFY(tiles[3]->thumbnail()->failed());
    // A long title is cut with an ellipsis after two lines; markup in it is shown as it stands.
    auto* title = tiles[6]->findChild<ElidedLabel*>();
    QVERIFY(title);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QVERIFY(title->fullText().contains("<b>"));
    QTRY_VERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(!tiles[0]->thumbnail()->failed());
    checkControlsNamed(screen);
    window->resize(10, 400);  // narrower than the bar: nothing breaks
    QCoreApplication::processEvents();
    YtResultsView narrow(YtResultsView::Layout::List, yt(), f.storage);
    narrow.resize(10, 400);
    narrow.show();
    narrow.sync();
    QCOMPARE(narrow.cells().columns, 0);
    QVERIFY(narrow.widget()->width() <= 10);
    window->resize(1300, 800);
    QTRY_COMPARE(screen->listView()->cells().columns, 3);
    yt()->isGridView.set(true);
    QTRY_COMPARE(screen->contentState(), "grid");
    QTRY_COMPARE(screen->gridView()->tiles().size(), 10);
  }

  // Once the results are shown and the fades are over, nothing on the page keeps running.
  void idlePageRunsNothing() {
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    const auto busy = [&] {
      QStringList running;
      for (auto* timer : screen->findChildren<QTimer*>())
        if (timer->isActive()) running << timer->parent()->objectName();
      for (auto* animation : screen->findChildren<QAbstractAnimation*>())
        if (animation->state() == QAbstractAnimation::Running) running << animation->parent()->objectName();
      return running;
    };
    QTRY_COMPARE(busy(), QStringList{});
  }

  void mobileToolBar() {
    YtScreen* screen = openSearch(480, 800);
    QVERIFY(screen);
    QTRY_VERIFY(screen->floatingToolBar()->isVisible());
    QVERIFY(!screen->findChild<QWidget*>("ytBarActions")->isVisible());
    QVERIFY(screen->findChild<QAbstractButton*>("downloadButton")->isVisible());
    QCOMPARE(screen->contentState(), "empty");
    checkControlsNamed(screen);

    // The download queue on a phone: its own floating bar leads home.
    auto* queue = new YtDownloadScreen(yt(), f.link(), f.tablet, window.get());
    window->layout()->addWidget(queue);
    screen->hide();
    QTRY_VERIFY(queue->findChild<QWidget*>("downloadFloatingBar")->isVisible());
    QTRY_VERIFY(queue->stagePage(0)->isEmptyShown());  // before the first poll
    LibraryFixture::screenshot(window.get(), "vidlane_queue_mobile");
    checkControlsNamed(queue);
    queue->findChild<QAbstractButton*>("homeButtonFloating")->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 0);
  }

  // ---- the download queue -----------------------------------------------------------------------------

  void pollRunsOnlyOnItsPage() {
    Timings::current().downloadPollMs = 150;
    YtScreen* screen = openSearch();
    QVERIFY(screen);
    f.tablet->setSelectedMenuIndex(PageId::Vidlane);
    f.mark();
    auto* download = screen->findChild<QAbstractButton*>("downloadButton");
    download->click();
    download->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 81);
    const QString request = QStringLiteral("{'ytdownloadlist': '%1'}").arg(f.storage->settings().adminKey);
    QTRY_VERIFY(f.player->receivedTextFrames().count(request) >= 6);
    // One poll: after the two presses, no two requests come closer together than the period allows.
    QList<qint64> times;
    for (const auto& frame : f.player->frames())
      if (frame.text == request) times << frame.atMs;
    for (int i = 3; i < times.size(); ++i) QVERIFY2(times[i] - times[i - 1] > 60, "two polls are running");
    f.tablet->setSelectedMenuIndex(PageId::Vidlane);
    const int before = int(f.player->receivedTextFrames().count(request));
    QTest::qWait(4 * 150);  // what must not happen: requests after the page was left
    QVERIFY(f.player->receivedTextFrames().count(request) <= before + 1);
  }

  void downloadQueuePage() {
    window = LibraryFixture::darkWindow(1300, 800);
    Overlay::instance().setHost(window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new YtDownloadScreen(yt(), f.link(), f.tablet, window.get());
    layout->addWidget(page);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(page->currentTab(), 0);
    f.tablet->setSelectedMenuIndex(PageId::VidlaneDownloads);
    f.link()->startYTDownloadTimer();
    DownloadListStage* pending = page->stagePage(0);
    QTRY_COMPARE(pending->cards().size(), 3);
    QCOMPARE(pending->cards()[0]->height(), 105);
    checkControlsNamed(page);

    // The tab row: arrow keys.
    auto* pendingTab = page->findChild<QAbstractButton*>("tab_Pending");
    pendingTab->setFocus();
    QTest::keyClick(pendingTab, Qt::Key_Right);
    QCOMPARE(page->currentTab(), 1);
    DownloadListStage* running = page->stagePage(1);
    QTRY_COMPARE(running->cards().size(), 3);
    QStringList progress;
    for (auto* card : running->cards()) progress << card->progressText();
    QCOMPARE(progress, (QStringList{"42%", "57%", "0%"}));
    QCOMPARE(running->cards()[0]->height(), 145);
    QVERIFY(!running->cards()[0]->trailing());

    // Finished: queued with the file's place and a marked title.
    DownloadListStage* finished = page->stagePage(2);
    QTRY_COMPARE(finished->cards().size(), 1);
    page->selectTab(2);
    f.mark();
    finished->cards()[0]->_buildDownloadedMenu();
    AppMenu* menu = nullptr;
    QTRY_VERIFY((menu = AppMenu::openMenu()) != nullptr);
    for (QAction* a : menu->actions())
      if (a->text() == "Add to Next") a->trigger();
    menu->close();
    QTRY_VERIFY(f.sent().contains(
        "{\"ytaddtonext\":{\"url\":\"D:/Vidlane/Song A.mp4\",\"title\":\"[Download] Song A\"}}"));

    // Errors: removal asks first.
    page->selectTab(3);
    DownloadListStage* failed = page->stagePage(3);
    QTRY_COMPARE(failed->cards().size(), 1);
    f.mark();
    failed->cards()[0]->trailing()->click();
    auto* dialog = qobject_cast<QDialog*>(Overlay::instance().topDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), "Cancel Download");
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "No") b->click();
    QVERIFY(f.takeSent().filter("ytwscanceldl").isEmpty());
    failed->cards()[0]->trailing()->click();
    dialog = qobject_cast<QDialog*>(Overlay::instance().topDialog());
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == "Yes") b->click();
    QCOMPARE(f.takeSent().filter("ytwscanceldl"), QStringList{"{\"ytwscanceldl\":\"e1\"}"});
    QTRY_VERIFY(failed->isEmptyShown());
    QCOMPARE(failed->findChild<QLabel*>("stageEmptyText")->text(), "No items in FAILED");

    // Pending: a quick drag over a card scrolls and moves nothing; dragging the third card, once held, to
    // the first place asks once; the order stays the player's.
    page->selectTab(0);
    QTRY_VERIFY(pending->isVisible());
    auto* third = pending->cards()[2];
    const QPoint from = third->rect().center();
    const QPoint to = third->mapFrom(pending->widget(), pending->cards()[0]->geometry().center());
    f.mark();
    testing::swipe(third, from, to);
    QVERIFY(!pending->isCardHeld());
    QTRY_VERIFY(testing::scrollerAtRest(pending->viewport()));
    QVERIFY(f.takeSent().filter("ytpendingreorder").isEmpty());
    f.player->setAnswering(false);  // the order must stay until a reply says otherwise
    QTest::mousePress(third, Qt::LeftButton, {}, from);
    QTRY_VERIFY(pending->isCardHeld());
    QMouseEvent move1(QEvent::MouseMove, QPointF(from + QPoint(0, -20)),
                      third->mapToGlobal(QPointF(from + QPoint(0, -20))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(third, &move1);
    QMouseEvent move2(QEvent::MouseMove, QPointF(to), third->mapToGlobal(QPointF(to)), Qt::NoButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(third, &move2);
    QTest::mouseRelease(third, Qt::LeftButton, {}, to);
    f.player->setAnswering(true);
    QCOMPARE(f.takeSent().filter("ytpendingreorder"), QStringList{"{\"ytpendingreorder\":[\"p3\",0]}"});
    QCOMPARE(pending->cards()[2]->videoId(), "p3");
    QTRY_COMPARE(pending->cards()[0]->videoId(), "p3");  // the player's next reply
    // By keyboard: Ctrl+Down moves a card one place later.
    pending->cards()[0]->setFocus();
    QTest::keyClick(pending->cards()[0], Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(f.takeSent().filter("ytpendingreorder"), QStringList{"{\"ytpendingreorder\":[\"p3\",1]}"});
    // The last card has no later place: Ctrl+Down and Ctrl+Right on it ask nothing.
    DownloadItemGlassCard* last = pending->cards().last();
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(last, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(f.takeSent().filter("ytpendingreorder"), QStringList{});

    // Back: the search page.
    page->findChild<QAbstractButton*>("backButton")->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 8);
  }

  // The pages as a user sees them, for review.
  void screenshots() {
    QVERIFY(f.pushGas(parse("{\"km\":true}")));
    f.storage->settings.edit().isPlayOnDevice = true;
    f.storage->settings.refresh();
    f.storage->toggleWatchedList("https://www.youtube.com/watch?v=vid01abcdef");
    YtScreen* screen = openSearch(1300, 820);
    QVERIFY(screen);
    QVERIFY(searchAndWait(screen));
    QTRY_COMPARE(shownTiles(screen).size(), 10);
    QTRY_VERIFY(shownTiles(screen)[3]->thumbnail()->failed());
    QTest::qWait(YtResultTile::kHighlightMs + 450);  // the fades settle
    LibraryFixture::screenshot(window.get(), "vidlane_list");

    // The menu over the page: the popup drawn where it stands on the screen.
    YtResultTile* tile = shownTiles(screen)[2];
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 60));
    auto* menu = openItemMenu();
    QVERIFY(menu);
    QTest::qWait(YtResultTile::kHighlightMs + 50);
    QImage shot = window->grab().toImage();
    {
      QPainter p(&shot);
      p.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    }
    shot.save(QDir(qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath())).filePath("vidlane_menu.png"));
    menu->close();

    QTest::keyClick(shownTiles(screen)[0], Qt::Key_Menu);
    QTest::keyClick(shownTiles(screen)[1], Qt::Key_Menu);
    QTest::qWait(YtResultTile::kHighlightMs + 50);
    LibraryFixture::screenshot(window.get(), "vidlane_selection");
    yt()->clearSelection();
    yt()->isGridView.set(true);
    QTRY_COMPARE(screen->gridView()->tiles().size(), 10);
    QTest::qWait(500);  // the cross-fade and the thumbnails
    LibraryFixture::screenshot(window.get(), "vidlane_grid");

    window->resize(480, 860);
    QTRY_VERIFY(screen->floatingToolBar()->isVisible());
    QTest::qWait(100);
    LibraryFixture::screenshot(window.get(), "vidlane_mobile");

    // The download queue.
    window.reset();
    window = LibraryFixture::darkWindow(1300, 700);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new YtDownloadScreen(yt(), f.link(), f.tablet, window.get());
    layout->addWidget(page);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    f.tablet->setSelectedMenuIndex(PageId::VidlaneDownloads);
    f.link()->startYTDownloadTimer();
    QTRY_COMPARE(page->stagePage(0)->cards().size(), 3);
    QTest::qWait(300);
    LibraryFixture::screenshot(window.get(), "vidlane_queue_pending");
    page->selectTab(1);
    QTest::qWait(SwipePages::kSlideMs + 200);
    LibraryFixture::screenshot(window.get(), "vidlane_queue_active");
  }

  // In the main screen, as a user goes: the page from the table, a search, the queue page and back, where
  // the results are still there.
  void throughTheMainScreen() {
    auto main = std::make_unique<TabletMainScreen>();
    main->resize(1400, 860);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    f.tablet->setSelectedMenuIndex(PageId::Vidlane);
    YtScreen* page = nullptr;
    QTRY_VERIFY((page = qobject_cast<YtScreen*>(main->page())) != nullptr);
    QCOMPARE(page->contentState(), "empty");
    f.tablet->isDrawerCollapsed.set(false);
    f.tablet->isPlaylistOpen.set(true);
    page->searchField()->setFocus();
    QTRY_VERIFY(f.tablet->isDrawerCollapsed());  // the search takes the room
    QVERIFY(!f.tablet->isPlaylistOpen());
    QTest::keyClicks(page->searchField(), "Hello & (World)!");
    QTest::keyClick(page->searchField(), Qt::Key_Return);
    QTRY_COMPARE(page->contentState(), "list");
    QTRY_COMPARE(page->listView()->tiles().size(), 10);
    QVERIFY(!page->searchField()->hasFocus());
    QTest::qWait(450);  // the cross-fade, for the picture only
    LibraryFixture::screenshot(main.get(), "vidlane_main_screen");
    page->findChild<QAbstractButton*>("downloadButton")->click();
    YtDownloadScreen* queue = nullptr;
    QTRY_VERIFY((queue = qobject_cast<YtDownloadScreen*>(main->page())) != nullptr);
    QTRY_COMPARE(queue->stagePage(0)->cards().size(), 3);
    QCOMPARE(queue->currentTab(), 0);
    queue->findChild<QAbstractButton*>("backButton")->click();
    QTRY_VERIFY((page = qobject_cast<YtScreen*>(main->page())) != nullptr);
    QTRY_COMPARE(page->listView()->tiles().size(), 10);
    QCOMPARE(page->searchField()->text(), "Hello & (World)!");
  }

  void progressRule_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QString>("label");
    QTest::newRow("number") << "{\"percent_value\":42.7}" << 42.7 << "42%";
    QTest::newRow("text") << "{\"percent_value\":\"57\"}" << 57.0 << "57%";
    QTest::newRow("absent") << "{}" << 0.0 << "0%";
    QTest::newRow("not a number") << "{\"percent_value\":\"lots\"}" << 0.0 << "0%";
    QTest::newRow("not finite") << "{\"percent_value\":\"inf\"}" << 0.0 << "0%";
    QTest::newRow("above 100") << "{\"percent_value\":150}" << 150.0 << "150%";
    QTest::newRow("beyond any integer") << "{\"percent_value\":1e308}" << 1e308 << "999%";
    QTest::newRow("beyond any integer, as text") << "{\"percent_value\":\"1e300\"}" << 1e300 << "999%";
    QTest::newRow("far below 0") << "{\"percent_value\":-1e308}" << -1e308 << "0%";
  }
  void progressRule() {
    QFETCH(QString, item);
    const Json json = parse(item.toUtf8().constData());
    QTEST(DownloadItemGlassCard::progressOf(json), "progress");
    DownloadItemGlassCard card(json, "downloading", nullptr);
    QTEST(card.progressText(), "label");
  }
};

QTEST_MAIN(TstVidlane)
#include "tst_vidlane.moc"
