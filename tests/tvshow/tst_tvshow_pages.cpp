// The TV channel browser, the favourite channels and the channel menu against a fake player on
// loopback: the exact request texts and their timing, the drawer, the hearts and what they store, the
// menu's entries and commands, and what the pages make of odd answers.
#include "core/commands/tvshow_commands.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "data/server_data_controller.h"
#include "features/player/player_pages.h"
#include "features/player/video_controller.h"
#include "features/player/video_screen.h"
#include "features/tvshow/channel_card.h"
#include "features/tvshow/channel_popup_menu.h"
#include "features/tvshow/channel_rows.h"
#include "features/tvshow/favorite_channel_card.h"
#include "features/tvshow/highlighted_name.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/tvshow/tevlora_favorite_screen.h"
#include "features/tvshow/tevlora_screen.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/main.h"
#include "shell/page_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "link_fixture.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// The page's picture with any open menu drawn where it is on screen.
void screenshot(QWidget* page, const QString& name) {
  const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath());
  QDir().mkpath(dir);
  QCoreApplication::processEvents();
  QPixmap shot = page->window()->grab();
  QPainter painter(&shot);
  for (AppMenu* menu : page->findChildren<AppMenu*>())
    if (menu->isVisible())
      painter.drawPixmap(menu->mapToGlobal(QPoint()) - page->window()->mapToGlobal(QPoint()), menu->grab());
  painter.end();
  shot.save(QDir(dir).filePath("tvshow_" + name + ".png"));
}

QAbstractButton* buttonNamed(QWidget* root, const QString& name) {
  for (auto* b : root->findChildren<QAbstractButton*>())
    if ((b->accessibleName() == name || b->text() == name) && b->isVisible()) return b;
  return nullptr;
}

void checkControlsNamed(QWidget* page) {
  for (auto* b : page->findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    QVERIFY2(!(b->accessibleName().isEmpty() && b->text().isEmpty()), qPrintable(b->objectName()));
    QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->accessibleName() + b->text()));
  }
  for (auto* field : page->findChildren<QLineEdit*>()) QVERIFY(!field->accessibleName().isEmpty());
}

QStringList entryValues(const QList<ChannelPopupMenu::Entry>& entries) {
  QStringList out;
  for (const auto& e : entries) out << (e.value.isEmpty() ? QStringLiteral("|") : e.value);
  return out;
}

QString dumped(const Json& j) { return QString::fromStdString(j.dump()); }

}  // namespace

class TestTvShowPages : public QObject {
  Q_OBJECT
  LinkFixture f;
  std::unique_ptr<QWidget> m_window;

  TevloraController* tevlora() { return Registry::instance().find<TevloraController>(); }
  MyStorageController* storage() { return f.storage; }

  template <typename Page>
  Page* showPage(int index, int width = 1100, int height = 720) {
    m_window = std::make_unique<QWidget>();
    m_window->resize(width, height);
    m_window->setObjectName("testWindow");
    m_window->setStyleSheet("#testWindow { background: #0B0F14; }");
    QWidget* page = pageEntryFor(index).build(m_window.get());
    page->setGeometry(0, 0, width, height);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) return nullptr;
    return qobject_cast<Page*>(page);
  }
  // Text frames the player received after the first `from`.
  QStringList framesSince(qsizetype from) const { return f.player->receivedTextFrames().mid(from); }
  int countSince(qsizetype from, const QString& frame) const { return int(framesSince(from).count(frame)); }
  void enableDeviceEntries(bool playOnDevice, bool markAs) {
    Settings& s = f.storage->settings.edit();
    s.isPlayOnDevice = playOnDevice;
    s.isMarkAsEnabled = markAs;
    f.storage->settings.refresh();
  }
  // Presses the menu entry of that value the way a user does.
  bool chooseInMenu(QWidget* page, const QString& value) {
    AppMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = page->findChild<AppMenu*>()) && menu->isVisible(); }, 3000))
      return false;
    for (QAction* a : menu->actions()) {
      if (a->data().toString() != value) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
      return QTest::qWaitFor([&] { return page->findChildren<AppMenu*>().isEmpty(); }, 3000);
    }
    return false;
  }
  // Taps the middle of a widget as a user does: whatever the page shows on top there gets the touch.
  static bool tap(QWidget* page, QWidget* target) {
    if (!target) return false;
    const QPoint at = target->mapTo(page, target->rect().center());
    QWidget* hit = page->childAt(at);
    if (!hit) return false;
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(page, at));
    return hit == target || target->isAncestorOf(hit);
  }
  QList<ChannelCard*> cardsOf(TevloraScreen* page) {
    QCoreApplication::processEvents();
    return page->cards();
  }

 private slots:
  void init() {
    f.setUp();
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    QTRY_VERIFY(!tevlora()->groupNames().isEmpty());
  }
  void cleanup() {
    m_window.reset();
    f.tearDown();
  }

  // Typing fast sends one search, the debounce's length after the last letter; a cleared field, an
  // apostrophe and a backslash as the quote rule says; a page left before the debounce still sends.
  void searchDebounce() {
    Timings::current().tvSearchDebounceMs = 500;
    auto* page = showPage<TevloraScreen>(7);
    QVERIFY(page);
    const qsizetype from = f.player->receivedTextFrames().size();
    QTest::keyClicks(page->searchField(), "news");
    QElapsedTimer sinceLast;
    sinceLast.start();
    const QString news = "{'gettvshowitemsv3': ['F1', '', 'news']}";
    QTRY_COMPARE_WITH_TIMEOUT(countSince(from, news), 1, 3000);
    QVERIFY(sinceLast.elapsed() >= 400);  // not before the debounce
    QCOMPARE(tevlora()->searchText(), QStringLiteral("news"));
    QVERIFY(f.flushToPlayer());
    for (const QString& frame : framesSince(from))  // the first-frame search was replaced by the typing
      QVERIFY2(!frame.startsWith("{'gettvshowitemsv3'") || frame == news, qPrintable(frame));

    Timings::current().tvSearchDebounceMs = 30;
    page->searchField()->selectAll();
    QTest::keyClick(page->searchField(), Qt::Key_Backspace);
    QTRY_COMPARE(countSince(from, "{'gettvshowitemsv3': ['F1', '', '']}"), 1);
    QTest::keyClicks(page->searchField(), "it's");
    QTRY_COMPARE(countSince(from, "{'gettvshowitemsv3': ['F1', '', 'its']}"), 1);
    QCOMPARE(page->searchField()->text(), QStringLiteral("it's"));  // the field keeps what was typed
    QCOMPARE(tevlora()->searchText(), QStringLiteral("it's"));
    page->searchField()->clear();
    QTest::keyClicks(page->searchField(), "a\\b");
    QTRY_COMPARE(countSince(from, "{'gettvshowitemsv3': ['F1', '', 'ab']}"), 1);

    Timings::current().tvSearchDebounceMs = 300;
    QTest::keyClicks(page->searchField(), "c");
    m_window.reset();  // the page is gone before the request is due
    QTRY_COMPARE(countSince(from, "{'gettvshowitemsv3': ['F1', '', 'a\\\\bc']}") +
                     countSince(from, "{'gettvshowitemsv3': ['F1', '', 'abc']}"),
                 1);
  }

  // The drawer shows the open file and steps through the files; the arrows stop at the ends.
  void drawerSteps() {
    // The first-frame search brings every group of the file; after it no search goes out in between.
    Timings::current().tvSearchDebounceMs = 20;
    auto* page = showPage<TevloraScreen>(7);
    QTRY_COMPARE(tevlora()->groupNames().size(), 3);
    Timings::current().tvSearchDebounceMs = 10000;
    page->openDrawer();
    QVERIFY(page->isDrawerOpen());
    QCOMPARE(page->drawer()->width(), 280);
    QCOMPARE(page->drawer()->findChild<QLabel*>("channelFileName")->text(), QStringLiteral("F1"));
    QCOMPARE(page->drawer()->findChild<QLabel*>("channelFileChip")->text(), QStringLiteral("1 / 2"));
    QVERIFY(!buttonNamed(page->drawer(), "Previous channel file")->isEnabled());
    QVERIFY(buttonNamed(page->drawer(), "News, 3 channels"));
    checkControlsNamed(page);
    screenshot(page, "browser_drawer");

    const qsizetype from = f.player->receivedTextFrames().size();
    buttonNamed(page->drawer(), "Next channel file")->click();
    QTRY_COMPARE(countSince(from, "{'gettvshowitemsv3': ['F2','', '']}"), 1);
    QCOMPARE(tevlora()->fileIndex(), 1);
    QTRY_COMPARE(page->drawer()->findChild<QLabel*>("channelFileChip")->text(), QStringLiteral("2 / 2"));
    QTRY_VERIFY(buttonNamed(page->drawer(), "Movies, 2 channels"));
    QVERIFY(!buttonNamed(page->drawer(), "Next channel file")->isEnabled());
    QVERIFY(!tevlora()->moveFile(1, [](const QString&) { QFAIL("sent beyond the end"); }));

    screenshot(page, "browser_drawer_after_step");

    // The grid rebuilt by the step lies under the drawer: a tap on a group row reaches the row, opens
    // that group and closes the drawer; nothing is sent.
    const qsizetype beforeGroup = f.player->receivedTextFrames().size();
    QVERIFY(tap(page, buttonNamed(page->drawer(), "Kids, 1 channels")));
    QVERIFY(page->findChildren<AppMenu*>().isEmpty());
    QVERIFY(!page->isDrawerOpen());
    QCOMPARE(tevlora()->groupIndex(), 0);  // "Kids" sorts before "Movies"
    QTRY_COMPARE(cardsOf(page).size(), 1);
    QCOMPARE(cardsOf(page)[0]->row()[1], QStringLiteral("Kids 1"));
    QVERIFY(f.flushToPlayer());
    QCOMPARE(framesSince(beforeGroup).filter("gettvshow").size(), 0);

    // One file without a name: "Playlist", "1 / 1" and both arrows off.
    page->openDrawer();
    f.player->sendJson(Json::parse("{\"gettvshowfilev3\":[{\"groupdata\":[[\"A\",1]]}]}"));
    QTRY_COMPARE(page->drawer()->findChild<QLabel*>("channelFileChip")->text(), QStringLiteral("1 / 1"));
    QCOMPARE(page->drawer()->findChild<QLabel*>("channelFileName")->text(), QStringLiteral("Playlist"));
    QVERIFY(!buttonNamed(page->drawer(), "Previous channel file")->isEnabled());
    QVERIFY(!buttonNamed(page->drawer(), "Next channel file")->isEnabled());
  }

  // An empty answer shows "No Channels Found" in both places; REFRESH stops the pending search, empties
  // the search and asks for the files again.
  void emptyAnswerAndRefresh() {
    Timings::current().tvSearchDebounceMs = 10000;
    auto* page = showPage<TevloraScreen>(7);
    QTest::keyClicks(page->searchField(), "zz");
    f.player->sendJson(Json{{"gettvshowitemsv3", Json::object()}});
    QTRY_COMPARE(tevlora()->groupIndex(), -1);
    QTRY_VERIFY(page->findChild<QWidget*>("channelsEmpty") &&
                page->drawer()->findChild<QWidget*>("channelsEmpty"));
    screenshot(page, "browser_empty");
    const qsizetype from = f.player->receivedTextFrames().size();
    QAbstractButton* refresh = buttonNamed(page, "REFRESH");
    QVERIFY(refresh);
    QVERIFY(tevlora()->isSearchPending());  // "zz" still waits for its debounce
    refresh->click();
    QVERIFY(!tevlora()->isSearchPending());  // and never comes back under the emptied field
    QTRY_COMPARE(countSince(from, "{'gettvshowfiles': ''}"), 1);
    QCOMPARE(page->searchField()->text(), QString());
    QCOMPARE(tevlora()->searchText(), QString());
    QCOMPARE(tevlora()->fileIndex(), 0);
    // The player answers with its files, and the first file's first group comes back.
    QTRY_VERIFY_WITH_TIMEOUT(!cardsOf(page).isEmpty(), 5000);
  }

  // A file list that shrank below the open file moves to its last entry and asks for that file's first
  // group at once; an empty file list empties the files.
  void shrunkFileList() {
    tevlora()->fileIndex.set(1);
    const qsizetype from = f.player->receivedTextFrames().size();
    f.player->sendJson(Json::parse(R"({"gettvshowfilev3":[{"filename":"G1","groupdata":[["Alpha",1]]}]})"));
    QTRY_COMPARE(countSince(from, "{'gettvshowitemsv3':['G1', 'Alpha', '']}"), 1);
    QCOMPARE(tevlora()->fileIndex(), 0);
    QCOMPARE(tevlora()->fileNameAt(0), QStringLiteral("G1"));
    f.player->sendJson(Json{{"gettvshowfilev3", Json::array()}});
    QTRY_VERIFY(!tevlora()->hasFileAt(0));
    QCOMPARE(tevlora()->statusText(), QStringLiteral("No Tevlora File!"));
    // No file: a search sends nothing.
    Timings::current().tvSearchDebounceMs = 5;
    tevlora()->search("x", [](const QString&) { QFAIL("searched without a file"); });
    QTRY_VERIFY(!tevlora()->isSearchPending());
  }

  // Rows shorter than three or with non-text positions read "" (a number as its text); what is no list
  // is left out. Logos: a served one shows, a 404 the TV-off icon, none the TV icon.
  void oddRowsAndLogos() {
    Timings::current().tvSearchDebounceMs = 10000;
    auto* page = showPage<TevloraScreen>(7);
    f.player->sendJson(
        Json::parse("{\"gettvshowitemsv3\":{\"Odd\":[[\"http://127.0.0.1:1/l.png\"], 5, [7, \"Seven\"], "
                    "[\"\", \"Named\", 9], null, [true, {\"a\":1}, \"u\"]]}}"));
    QTRY_COMPARE(cardsOf(page).size(), 4);
    const QList<QStringList> expected{
        {"http://127.0.0.1:1/l.png", "", ""}, {"7", "Seven", ""}, {"", "Named", "9"}, {"", "", "u"}};
    for (int i = 0; i < 4; ++i) QCOMPARE(cardsOf(page)[i]->row(), expected[i]);
    QTRY_COMPARE(cardsOf(page)[1]->picture(), ChannelCard::Picture::TvOffIcon);
    QCOMPARE(cardsOf(page)[2]->picture(), ChannelCard::Picture::TvIcon);

    // The player's own News group: its first logo is served, the second is missing.
    f.link()->sendCommandToPlayer(cmd::getTvShowItems("F1", "News", ""));
    QTRY_COMPARE(cardsOf(page).size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(cardsOf(page)[0]->picture(), ChannelCard::Picture::Logo, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(cardsOf(page)[1]->picture(), ChannelCard::Picture::TvOffIcon, 5000);
    checkControlsNamed(page);
    screenshot(page, "browser_grid");
  }

  // The heart stores the favourite entry and takes it away again; the badge counts.
  void heartStoresEntry() {
    Timings::current().tvSearchDebounceMs = 10000;
    auto* page = showPage<TevloraScreen>(7);
    const Json row = Json::array({"http://127.0.0.1:1/l/1.png", "News", "http://127.0.0.1:1/s/1.m3u8"});
    f.player->sendJson(Json{{"gettvshowitemsv3", Json{{"News", Json::array({row})}}}});
    QTRY_COMPARE(cardsOf(page).size(), 1);
    ChannelCard* card = cardsOf(page)[0];
    QCOMPARE(page->favoriteCount()->text(), QStringLiteral("0"));
    card->heartButton()->click();
    const QStringList entry{"http://127.0.0.1:1/s/1.m3u8%%%News%%%http://127.0.0.1:1/l/1.png"};
    QCOMPARE(storage()->favChannels(), entry);
    QCOMPARE(storage()->storage().value("Favchannels"),
             std::optional<Json>(Json::array({entry[0].toStdString()})));
    QVERIFY(card->isFavorite());
    QCOMPARE(page->favoriteCount()->text(), QStringLiteral("1"));
    card->heartButton()->click();
    QCOMPARE(storage()->favChannels(), QStringList());
    QCOMPARE(storage()->storage().value("Favchannels"), std::optional<Json>(Json::array()));
    QVERIFY(!card->isFavorite());
    // The badge leads to the favourites.
    buttonNamed(page, "Favorite channels")->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 71);
  }

  // The favourites page: a two-part entry is not shown but counted and cleared; "Clear All" asks first.
  void favoritesPage() {
    storage()->favChannels.set(
        {"http://127.0.0.1:1/s/1.m3u8%%%News%%%http://127.0.0.1:1/l/1.png", "only%%%two",
         QString("%1/tv/music/1.m3u8%%%Music 1%%%%1/logo/music-1.png").arg(f.player->baseUrl()),
         "http://127.0.0.1:1/s/3.m3u8%%%No logo%%%"});
    auto* page = showPage<TevloraFavoriteScreen>(71, 900, 640);
    QVERIFY(page);
    QCOMPARE(page->cards().size(), 3);
    QCOMPARE(tevlora()->favoriteChannels().size(), 3);
    QVERIFY(page->clearAllButton()->isVisible());
    QCOMPARE(page->cards()[2]->picture(), FavoriteChannelCard::Picture::Fallback);
    QTRY_COMPARE_WITH_TIMEOUT(page->cards()[1]->picture(), FavoriteChannelCard::Picture::Logo, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(page->cards()[0]->picture(), FavoriteChannelCard::Picture::Failed, 5000);
    QVERIFY(page->cards()[0]->width() <= 200);
    QCOMPARE(page->cards()[0]->width(), page->cards()[0]->height());
    checkControlsNamed(page);
    screenshot(page, "favorites");

    // The heart removes exactly its entry.
    page->cards()[0]->heartButton()->click();
    QTRY_COMPARE(page->cards().size(), 2);
    QCOMPARE(storage()->favChannels().size(), 3);
    QVERIFY(!storage()->favChannels().join('\n').contains("News"));

    page->clearAllButton()->click();
    QDialog* dialog = Overlay::instance().topDialog();
    QVERIFY(dialog);
    buttonNamed(dialog, "Cancel")->click();
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
    QCOMPARE(storage()->favChannels().size(), 3);
    page->clearAllButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(Overlay::instance().topDialog()));
    QAbstractButton* clear = buttonNamed(Overlay::instance().topDialog(), "Clear All");
    // Its label keeps 16 px to the sides and 8 px above and below.
    QVERIFY(clear->sizeHint().width() >= clear->fontMetrics().horizontalAdvance(clear->text()) + 32);
    QVERIFY(clear->sizeHint().height() >= clear->fontMetrics().height() + 16);
    clear->click();
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
    QCOMPARE(storage()->favChannels(), QStringList());
    QCOMPARE(storage()->storage().value("Favchannels"), std::optional<Json>(Json::array()));
    QTRY_VERIFY(page->findChild<QWidget*>("favoritesEmpty"));
    QVERIFY(!page->clearAllButton()->isVisible());
    screenshot(page, "favorites_empty");
    page->backButton()->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), 7);
  }

  // The menu's entries by the grant "ar" (only exactly true counts) and the two settings.
  void menuEntries_data() {
    QTest::addColumn<QString>("ar");
    QTest::addColumn<bool>("playOnDevice");
    QTest::addColumn<bool>("markAs");
    QTest::addColumn<QStringList>("values");
    const QStringList queue{"play_now", "add_next", "add_list"};
    for (const char* ar : {"missing", "\"true\"", "true"})
      for (bool device : {false, true})
        for (bool mark : {false, true}) {
          QStringList values = queue;
          if (QByteArray(ar) == "true") {
            if (device)
              values << "|"
                     << "play_device";
            if (mark) values << "mark_watched";
          }
          QTest::addRow("ar %s, device %d, mark %d", ar, device, mark) << ar << device << mark << values;
        }
  }
  void menuEntries() {
    QFETCH(QString, ar);
    QFETCH(bool, playOnDevice);
    QFETCH(bool, markAs);
    QFETCH(QStringList, values);
    Json gas = Json::object();
    if (ar != "missing") gas["ar"] = Json::parse(ar.toStdString());
    Settings settings;
    settings.isPlayOnDevice = playOnDevice;
    settings.isMarkAsEnabled = markAs;
    QCOMPARE(entryValues(ChannelPopupMenu::_buildChannelMenuItems(gas, settings, Qt::cyan)), values);
  }

  // The three queue commands carry the name escaped as JSON; "Mark Watched" toggles the watched list.
  void menuCommands() {
    enableDeviceEntries(false, true);
    Timings::current().tvSearchDebounceMs = 10000;
    auto* page = showPage<TevloraScreen>(7);
    const QString url = "http://127.0.0.1:1/s/q.m3u8", name = "A \"B\" \\ C";
    f.player->sendJson(
        Json{{"gettvshowitemsv3",
              Json{{"Odd", Json::array({Json::array({"", name.toStdString(), url.toStdString()})})}}}});
    QTRY_COMPARE(cardsOf(page).size(), 1);
    ChannelCard* card = cardsOf(page)[0];
    const qsizetype from = f.player->receivedTextFrames().size();
    const Json pair = Json::array({url.toStdString(), name.toStdString()});
    const QStringList expected{dumped(Json{{"pcplaynow", pair}}),
                               dumped(Json{{"pcaddtonext", Json::array({pair})}}),
                               dumped(Json{{"pcaddtolist", Json::array({pair})}})};
    QCOMPARE(expected[0],
             QStringLiteral("{\"pcplaynow\":[\"http://127.0.0.1:1/s/q.m3u8\",\"A \\\"B\\\" \\\\ C\"]}"));
    bool shot = false;
    for (const QString value : {"play_now", "add_next", "add_list"}) {
      QTest::mousePress(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
      QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
      if (!shot) {
        QTRY_VERIFY(page->findChild<AppMenu*>() && page->findChild<AppMenu*>()->isVisible());
        const QStringList labels = [&] {
          QStringList out;
          for (QAction* a : page->findChild<AppMenu*>()->actions()) out << a->text();
          return out;
        }();
        QCOMPARE(labels, QStringList({"Play Now", "Add to Next", "Add to Playlist", "Mark Watched"}));
        screenshot(page, "menu_open");
        shot = true;
      }
      QVERIFY(chooseInMenu(page, value));
    }
    QVERIFY(f.flushToPlayer());
    QStringList sent;
    for (const QString& frame : framesSince(from))
      if (frame.startsWith("{\"pc")) sent << frame;
    QCOMPARE(sent, expected);

    // "Mark Watched" twice leaves the watched list as it was; the keyboard opens the menu too.
    const QStringList before = storage()->watchedList();
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Return);
    QVERIFY(chooseInMenu(page, "mark_watched"));
    QVERIFY(storage()->checkWatchedItem(url));
    QTest::keyClick(card, Qt::Key_Space);
    QVERIFY(chooseInMenu(page, "mark_watched"));
    QCOMPARE(storage()->watchedList(), before);
  }

  // "Play on Device" from the favourites plays on the stream page, whose back leads to the browser; a
  // grant withdrawn while the menu is open makes the choice do nothing. The watched label follows.
  void playOnDeviceFromFavorites() {
    enableDeviceEntries(true, true);
    const QString url = f.player->baseUrl() + "/tv/news/1.m3u8";
    storage()->favChannels.set({url + "%%%News 1%%%"});
    f.tablet->selectedMenuIndex.set(71);
    auto* page = showPage<TevloraFavoriteScreen>(71, 700, 500);
    FavoriteChannelCard* card = page->cards().value(0);
    QVERIFY(card);
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height() / 2));
    QVERIFY(chooseInMenu(page, "mark_watched"));
    QTRY_VERIFY(card->watchedChip()->isVisible());
    QCOMPARE(card->watchedChip()->text(), QStringLiteral("Watched"));

    // The grant goes away while the menu is open.
    auto* data = Registry::instance().find<ServerDataController>();
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, card->height() - 10));
    data->gas["ar"] = false;
    QVERIFY(chooseInMenu(page, "play_device"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 71);
    data->gas["ar"] = true;

    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, card->height() - 10));
    QVERIFY(chooseInMenu(page, "play_device"));
    auto* video = Registry::instance().find<VideoController>();
    QCOMPARE(f.tablet->selectedMenuIndex(), 781);
    QCOMPARE(video->videoUrl(), url);
    QCOMPARE(video->title(), QStringLiteral("News 1"));
    QCOMPARE(video->returnIndex(), 7);
    // The stream page's back leads to the browser, not to the favourites.
    m_window = std::make_unique<QWidget>();
    auto* stream = qobject_cast<VideoScreen*>(streamPlayerPage(m_window.get()));
    QVERIFY(stream);
    stream->_handleBackNavigation();
    QCOMPARE(f.tablet->selectedMenuIndex(), 7);
  }

  // Name highlighting: matches found without letter case in the name as written, never out of range,
  // markup shown as text.
  void highlight_data() {
    using Pieces = QList<channel_rows::NamePiece>;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("query");
    QTest::addColumn<Pieces>("pieces");
    QTest::newRow("ne in Channel One")
        << "Channel One"
        << "ne" << Pieces{{"Chan", false}, {"ne", true}, {"l O", false}, {"ne", true}};
    QTest::newRow("xyz") << "Channel One"
                         << "xyz" << Pieces{{"Channel One", false}};
    QTest::newRow("empty query") << "Channel One"
                                 << "" << Pieces{{"Channel One", false}};
    QTest::newRow("case kept") << "NEWS news"
                               << "News" << Pieces{{"NEWS", true}, {" ", false}, {"news", true}};
    // "İ" becomes two code units when lower-cased: cutting the name at the lower-cased positions went
    // wrong or out of range.
    QTest::newRow("U+0130 before") << QString::fromUtf8("İİ News") << "news"
                                   << Pieces{{QString::fromUtf8("İİ "), false}, {"News", true}};
    QTest::newRow("U+0130 at end") << QString::fromUtf8("Tv İ") << QString::fromUtf8("İ")
                                   << Pieces{{"Tv ", false}, {QString::fromUtf8("İ"), true}};
    QTest::newRow("markup") << "<b>Bold</b> TV"
                            << "<b>" << Pieces{{"<b>", true}, {"Bold</b> TV", false}};
  }
  void highlight() {
    QFETCH(QString, name);
    QFETCH(QString, query);
    QFETCH(QList<channel_rows::NamePiece>, pieces);
    QCOMPARE(channel_rows::highlightPieces(name, query), pieces);
    HighlightedName label(name, Qt::cyan);
    label.setQuery(query);
    label.resize(40, 20);
    QVERIFY(!label.grab().isNull());  // drawn cut short without trouble
    QCOMPARE(label.accessibleName(), name);
  }

  // The pages inside the main screen, reached as a user does: the home tile's page index, the badge, the
  // back arrow.
  void inTheMainScreen() {
    Settings& s = f.storage->settings.edit();
    s.allowTvShow = true;
    f.storage->settings.refresh();
    storage()->favChannels.set(
        {f.player->baseUrl() + "/tv/music/1.m3u8%%%Music 1%%%" + f.player->baseUrl() + "/logo/music-1.png"});
    Timings::current().tvSearchDebounceMs = 20;
    TabletMainScreen screen;
    screen.resize(1280, 800);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    f.tablet->selectedMenuIndex.set(7);
    TevloraScreen* page = nullptr;
    QTRY_VERIFY((page = screen.findChild<TevloraScreen*>()) != nullptr);
    QTRY_COMPARE(tevlora()->groupNames().size(), 3);  // the first-frame search brings all of F1
    QTRY_COMPARE(cardsOf(page).size(), 3);            // Music, the first group
    QTRY_COMPARE_WITH_TIMEOUT(cardsOf(page)[0]->picture(), ChannelCard::Picture::Logo, 5000);
    QVERIFY(cardsOf(page)[0]->isFavorite());
    QCOMPARE(page->favoriteCount()->text(), QStringLiteral("1"));
    screenshot(page, "shell_browser");
    buttonNamed(page, "Favorite channels")->click();
    TevloraFavoriteScreen* favorites = nullptr;
    QTRY_VERIFY((favorites = screen.findChild<TevloraFavoriteScreen*>()) != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(favorites->cards().value(0)->picture(), FavoriteChannelCard::Picture::Logo,
                              5000);
    screenshot(favorites, "shell_favorites");
    favorites->backButton()->click();
    QTRY_VERIFY(screen.findChild<TevloraScreen*>() != nullptr);
  }

  // Columns and drawer width by the screen width, also on the page itself.
  void widths_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("drawer");
    QTest::newRow("599") << 599 << 2 << 479;
    QTest::newRow("600") << 600 << 3 << 280;
    QTest::newRow("999") << 999 << 3 << 280;
    QTest::newRow("1000") << 1000 << 5 << 280;
  }
  void widths() {
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(int, drawer);
    QCOMPARE(TevloraScreen::columnCountFor(width), columns);
    QCOMPARE(TevloraScreen::drawerWidthFor(width), drawer);
    Timings::current().tvSearchDebounceMs = 10000;
    auto* page = showPage<TevloraScreen>(7, width, 700);
    QTRY_VERIFY(cardsOf(page).size() == 3);
    QTRY_VERIFY(cardsOf(page)[1]->y() == cardsOf(page)[0]->y());
    QCOMPARE(cardsOf(page)[2]->y() == cardsOf(page)[0]->y(), columns > 2);
    page->openDrawer();
    QCOMPARE(page->drawer()->width(), drawer);
    QCOMPARE(buttonNamed(page, "Remote control") != nullptr, width < 600);
    if (width == 599) screenshot(page, "browser_mobile_drawer");
  }
};

QTEST_MAIN(TestTvShowPages)
#include "tst_tvshow_pages.moc"
