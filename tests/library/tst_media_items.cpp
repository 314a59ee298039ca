// The media rows of the library page and their item menu, against a fake player: texts, looks, the menu
// table by grants and settings, every action's frame, the confirmation and removal dialogs, selection
// gestures and the keyboard.
#include "library_fixture.h"

#include "core/commands/library_commands.h"
#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/favorite/favorite_controller.h"
#include "features/library/library_dialogs.h"
#include "features/library/media_items.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/media_row_text.h"
#include "shared/widgets/media_rows_model.h"
#include "shared/widgets/thumb_image_cache.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace korvane;
using korvane::testing::LibraryFixture;

// Drives a MediaItems widget in a real window while the fixture plays the other end of the player
// link. Rows, grants and play states are pushed in through f. The tests then click or type on the
// view, read what would be drawn through lookFor(), and compare f.sent() with the exact frames
// expected. Qt Test runs init() and cleanup() around each test function and each data row, so the
// window, the fixture state and the counter start fresh. A function whose name ends in _data fills
// the table that its namesake reads with QFETCH.
class TestMediaItems : public QObject {
  Q_OBJECT
  LibraryFixture f;
  // Owns the window, and through Qt parenting the MediaItems inside it, so items is a plain
  // pointer that dangles once host is reset.
  std::unique_ptr<QWidget> host;
  MediaItems* items = nullptr;
  // Counts calls of the callback given to libraryItemsPolicy. The callback does nothing else here,
  // so the list is not reloaded and a test can check just that a new search was asked for.
  int researches = 0;

  // Builds the list under the library policy. The wait for exposure matters because the tests aim
  // mouse events at row rectangles, which need a window that is shown and laid out.
  void build() {
    host = LibraryFixture::darkWindow(1280, 720);
    auto policy = libraryItemsPolicy(*f.data(), *f.library(), [this] { ++researches; });
    items =
        new MediaItems(std::move(policy), {f.storage, f.data(), f.link(), f.tablet, f.library()}, host.get());
    items->setGeometry(host->rect());
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
  }
  MediaItemsView* view() { return items->view(); }
  // Applies a group of changes in place and follows them with a single refresh(), so a test can
  // switch several settings in one step.
  void setSettings(std::function<void(Settings&)> edit) {
    edit(f.storage->settings.edit());
    f.storage->settings.refresh();
  }
  // Clicks the row's own menu button and returns the menu, or null if none opened. There is no
  // waiting here, so callers rely on this button opening the menu within the click, unlike a tap
  // on the row body, which goes through the delay.
  ItemMenuPanel* openMenu(int row) {
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->menuButtonRect(row).center());
    return items->openMenu();
  }
  // Finds the entry by its value, not its label, since labels change with state. A failed QVERIFY
  // returns from this helper alone: the test is marked failed, but the calling function goes on to
  // its next line.
  void choose(int row, const QString& value) {
    ItemMenuPanel* menu = openMenu(row);
    QVERIFY(menu);
    QAbstractButton* entry = menu->entryButton(value);
    QVERIFY2(entry, qPrintable(value));
    QTest::mouseClick(entry, Qt::LeftButton);
  }
  QDialog* topDialog() { return Overlay::instance().topDialog(); }
  // Looks a button up by object name or visible text, so T must have a text() method. The search
  // covers nested children and returns the first match, or null.
  template <typename T>
  T* child(QWidget* in, const QString& name) {
    for (T* w : in->findChildren<T*>())
      if (w->objectName() == name || w->text() == name) return w;
    return nullptr;
  }

 private slots:
  // The order counts: the fixture must exist before the player connects, and the library type is
  // set before the widget is built. The keys expected in library frames, such as 1234_video, end
  // in that type.
  void init() {
    f.setUp();
    researches = 0;
    QVERIFY(f.connectPlayer());
    f.library()->libraryType.set("video");
    build();
  }
  // The widget goes first because it was handed the fixture's storage, controllers and link;
  // tearing those down earlier would leave it pointing at destroyed objects.
  void cleanup() {
    host.reset();
    f.tearDown();
  }

  // The favourites page's list is the same rows under another policy: keys as the player gave them, the
  // menu at once after a tap, no removal even where the library would offer it.
  void favouritesPolicy() {
    // Grant and setting together are what make the library menu offer removefile, as the "removal"
    // row of menuTable shows. With both on, its absence below must come from the favourites
    // policy.
    QVERIFY(f.pushGas(Json{{"del", true}}));
    setSettings([](Settings& s) { s.allowRemoveFileInDB = true; });
    auto* favorites = Registry::instance().find<FavoriteController>();
    QVERIFY(favorites);
    // Drops the library window, and the items in it, before the favourites one is created, so the
    // two never exist side by side.
    host.reset();
    host = LibraryFixture::darkWindow(1280, 720);
    items = new MediaItems(favoriteItemsPolicy(*f.data(), *favorites, false),
                           {f.storage, f.data(), f.link(), f.tablet, f.library()}, host.get());
    items->setGeometry(host->rect());
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // The last argument is the favourite flag, set to 1 here. Position 0 is then overwritten with
    // a complete text key, which must come back unchanged in the frame sent.
    Json favourite = f.row(0, "Fav", 9, 1);
    favourite[0] = "12_video";
    f.player->sendJson(Json{{"getfavoriteitems", Json::array({favourite})}});
    // The frame arrives over the link, so the check is retried. The size test comes first and
    // short-circuits, which keeps first() from being called on an empty list.
    QTRY_VERIFY(f.data()->favoriteItems().size() == 1 &&
                f.data()->favoriteItems().first()->id() == "12_video");
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(0).center());
    QVERIFY(items->openMenu());  // at once
    // The highlight belongs to the controller behind the policy: the favourites index moves to 0
    // while the library's index stays at -1, as checked at the end.
    QCOMPARE(favorites->highlightIndex(), 0);
    QVERIFY(!items->openMenu()->values().contains("removefile"));
    // The row is already a favourite, so the choice asks for the opposite flag: key 12_video plus
    // _0.
    QTest::mouseClick(items->openMenu()->entryButton("fav"), Qt::LeftButton);
    QCOMPARE(f.sent(), QStringList{"{'togglefavorite':'12_video_0'}"});
    QCOMPARE(f.library()->highlightIndex(), -1);
    QCOMPARE(favorites->highlightIndex(), -1);
  }

  // Covers the edges of the format. 3599 seconds is 59:59, one more adds an hours field, and
  // 360000 / 3600 = 100 hours shows that hours neither wrap at a day nor get cut to two digits.
  void lengthText_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "00:00";
    QTest::newRow("59") << qint64(59) << "00:59";
    QTest::newRow("3599") << qint64(3599) << "59:59";
    QTest::newRow("3600") << qint64(3600) << "01:00:00";
    QTest::newRow("360000") << qint64(360000) << "100:00:00";
  }
  void lengthText() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(printDuration(seconds), text);
  }

  // The name starts after the last separator of either kind, so a path mixing both is cut at the
  // slash in "Songs/a.mp4". With no separator the text stays as it is, and a trailing separator
  // leaves an empty name.
  void pathText_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("text");
    QTest::newRow("both separators") << "C:\\Media\\Songs/a.mp4" << false << "a.mp4";
    QTest::newRow("whole path") << "C:\\Media\\Songs/a.mp4" << true << "C:\\Media\\Songs/a.mp4";
    QTest::newRow("slash only") << "/srv/m/b.mp3" << false << "b.mp3";
    QTest::newRow("no separator") << "plain.mkv" << false << "plain.mkv";
    QTest::newRow("ends with a separator") << "C:\\Media\\" << false << "";
  }
  void pathText() {
    QFETCH(QString, path);
    QFETCH(bool, whole);
    QFETCH(QString, text);
    QCOMPARE(getFileName(path, whole), text);
  }

  // The fake player's own rows: JPEG thumbnails decoded at their drawn size through the shared cache, rows
  // without one or with broken text drawn with the placeholder, every fourth row with a tenth field.
  void thumbnailsFromThePlayer() {
    f.link()->sendCommandToPlayer(cmd::libraryItemsFirstPage({"1", "video", 40, "contain", "ASC"}, "", {}));
    QTRY_COMPARE(f.data()->libraryItems().size(), 25);
    const MediaRows rows = f.data()->libraryItems();
    // The first look starts the decodes beside the UI thread (placeholders are drawn meanwhile).
    for (int i = 0; i < rows.size(); ++i) (void)items->lookFor(i);
    // Without this wait the loop below could meet placeholders for pictures still being decoded
    // and count them as broken.
    ThumbImageCache::waitForDecodes();
    const QSize box = items->view()->thumbnailBox();
    int pictures = 0;
    for (int i = 0; i < rows.size(); ++i) {
      const int number = i + 1;
      const QImage thumbnail = items->lookFor(i).thumbnail;
      // Mirrors the fake player's rule for rows without a usable picture, numbered from 1. Among
      // 25 rows it picks 3, 13, 17, 19 and 23, which leaves the 20 pictures checked after the
      // loop. A change to the fake player's rule has to be repeated here.
      const bool broken = number % 17 == 0 || number % 19 == 0 || number % 10 == 3;
      QCOMPARE(thumbnail.isNull(), broken);
      if (!thumbnail.isNull()) QVERIFY(thumbnail.width() <= box.width() && thumbnail.height() <= box.height());
      pictures += thumbnail.isNull() ? 0 : 1;
      // True for rows 4, 8, 12, 16, 20 and 24.
      QCOMPARE(rows[i]->extraLine().has_value(), number % 4 == 0);
    }
    QCOMPARE(pictures, 20);
    // Drawn again, the pictures come from the cache.
    const int decoded = ThumbImageCache::decodeCount();
    for (int i = 0; i < rows.size(); ++i) (void)items->lookFor(i);
    // The decode counter is compared with its value after the first pass, so decoding any of these
    // thumbnails again would show up as a higher number.
    QCOMPARE(ThumbImageCache::decodeCount(), decoded);
  }

  // Rows of 8, 9 and 10 fields: the info line from 9 fields on, the extra line from 10.
  void linesByFieldCount() {
    // The third argument of f.row is the number of fields, so the three rows sit on both sides of
    // each threshold.
    QVERIFY(f.pushItems(Json::array({f.row(1, "Eight", 8), f.row(2, "Nine", 9), f.row(3, "Ten", 10)})));
    QVERIFY(!items->lookFor(0).info && !items->lookFor(0).extraLine);
    QVERIFY(items->lookFor(1).info && !items->lookFor(1).extraLine);
    QCOMPARE((*items->lookFor(1).info)[0], QString("Artist"));
    QCOMPARE(items->lookFor(2).extraLine.value_or(""), QString("Live"));
    // 03:35 stands for 215 seconds, 3 * 60 + 35.
    QCOMPARE(items->lookFor(2).lengthText, QString("03:35"));
    QCOMPARE(items->lookFor(2).pathText, QString("a.mp4"));
  }

  // Each row pairs the player's grants with the local settings that are on. play_local and
  // removefile need both their grant and their setting, while mark_as and path need a setting
  // alone. A grant counts only as the JSON boolean true: the text "true" and the number 1 are
  // refused.
  void menuTable_data() {
    QTest::addColumn<QString>("gas");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("values");
    // These three entries lead the menu in all the rows. play_local, when offered, goes between
    // them and fav, and the rest follow fav.
    const QString base = "play_now,addtonext,playlist";
    QTest::newRow("nothing granted, all off") << "{}" << QStringList{} << base + ",fav";
    QTest::newRow("settings on, nothing granted") << "{}" << QStringList{"device", "remove"} << base + ",fav";
    QTest::newRow("play on device") << R"({"ar":true})" << QStringList{"device"} << base + ",play_local,fav";
    QTest::newRow("ar without its setting") << R"({"ar":true})" << QStringList{} << base + ",fav";
    QTest::newRow("ar as text") << R"({"ar":"true"})" << QStringList{"device"} << base + ",fav";
    QTest::newRow("ar as 1") << R"({"ar":1})" << QStringList{"device"} << base + ",fav";
    QTest::newRow("removal") << R"({"del":true})" << QStringList{"remove"} << base + ",fav,removefile";
    QTest::newRow("del as text") << R"({"del":"true"})" << QStringList{"remove"} << base + ",fav";
    QTest::newRow("del as 1") << R"({"del":1})" << QStringList{"remove"} << base + ",fav";
    QTest::newRow("mark and path") << "{}" << QStringList{"mark", "path"} << base + ",fav,mark_as,path";
    QTest::newRow("everything") << R"({"ar":true,"del":true})"
                                << QStringList{"device", "mark", "path", "remove"}
                                << base + ",play_local,fav,mark_as,path,removefile";
  }
  void menuTable() {
    QFETCH(QString, gas);
    QFETCH(QStringList, settings);
    QFETCH(QString, values);
    // Parsing the text keeps the JSON types apart, so true, "true" and 1 reach the grant check as
    // different values.
    QVERIFY(f.pushGas(Json::parse(gas.toStdString())));
    // Assigns all four settings, to false as well as true, so a result does not depend on their
    // defaults.
    setSettings([&](Settings& s) {
      s.isPlayOnDevice = settings.contains("device");
      s.isMarkAsEnabled = settings.contains("mark");
      s.isShowFilePath = settings.contains("path");
      s.allowRemoveFileInDB = settings.contains("remove");
    });
    QVERIFY(f.pushItems(Json::array({f.row(1, "Song")})));
    ItemMenuPanel* menu = openMenu(0);
    QVERIFY(menu);
    // Comparing the joined text checks the order of the entries as well as which ones are present.
    QCOMPARE(menu->values().join(","), values);
    for (QAbstractButton* b : menu->findChildren<QAbstractButton*>()) QVERIFY(!b->accessibleName().isEmpty());
  }

  // The favourite entry reads position 6; each choice sends the new flag and turns the label.
  void favouriteFlip_data() {
    // The label names what the choice will do, so it is the reverse of the current state. Any
    // non-zero flag in the table reads as a favourite: 2 gives "Remove Favorite" and sends _0,
    // just as 1 does.
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("firstSent");
    QTest::newRow("not a favourite") << 0 << "Add to Favorites"
                                     << "{'togglefavorite':'1234_video_1'}";
    QTest::newRow("favourite") << 1 << "Remove Favorite"
                               << "{'togglefavorite':'1234_video_0'}";
    QTest::newRow("flag 2 counts as a favourite") << 2 << "Remove Favorite"
                                                  << "{'togglefavorite':'1234_video_0'}";
  }
  // Goes round twice. With flag 0 the menu says "Add to Favorites" and sends _1, the reopened menu
  // says "Remove Favorite" and sends _0, and a third opening says "Add to Favorites" again. No new
  // list is pushed in between, so the row itself must take on the flag that was sent.
  void favouriteFlip() {
    QFETCH(int, flag);
    QFETCH(QString, firstLabel);
    QFETCH(QString, firstSent);
    QVERIFY(f.pushItems(Json::array({f.row(1234, "Song", 9, flag)})));
    ItemMenuPanel* menu = openMenu(0);
    QCOMPARE(menu->entryButton("fav")->accessibleName(), firstLabel);
    QTest::mouseClick(menu->entryButton("fav"), Qt::LeftButton);
    QCOMPARE(f.library()->highlightIndex(), -1);
    // The state after the first choice is read from the expected frame: a frame ending in _1 made
    // the row a favourite.
    const bool nowFavorite = firstSent.endsWith("_1'}");
    QCOMPARE(openMenu(0)->entryButton("fav")->accessibleName(),
             nowFavorite ? QString("Remove Favorite") : QString("Add to Favorites"));
    // Uses the menu that the comparison above has just left open.
    QTest::mouseClick(items->openMenu()->entryButton("fav"), Qt::LeftButton);
    QCOMPARE(openMenu(0)->entryButton("fav")->accessibleName(),
             nowFavorite ? QString("Add to Favorites") : QString("Remove Favorite"));
    items->openMenu()->close();
    // The search text includes the closing quote and brace, so only the flag at the end is swapped
    // and not a digit within the key.
    const QString second =
        QString(firstSent).replace(nowFavorite ? "_1'}" : "_0'}", nowFavorite ? "_0'}" : "_1'}");
    QCOMPARE(f.sent(), (QStringList{firstSent, second}));
  }

  // The entry value and the command differ for the second choice: "playlist" is sent as addtolist.
  void queueCommands() {
    QVERIFY(f.pushItems(Json::array({f.row(1234, "Song")})));
    choose(0, "addtonext");
    choose(0, "playlist");
    QCOMPARE(f.sent(), (QStringList{"{'addtonext':'1234_video'}", "{'addtolist':'1234_video'}"}));
  }

  // Playing at once is allowed when the player is stopped. A paused item counts as current media,
  // so it asks just as a playing one does.
  void playNowByPlayState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("asks");
    QTest::newRow("stop") << "stop" << false;
    QTest::newRow("play") << "play" << true;
    QTest::newRow("pause") << "pause" << true;
  }
  void playNowByPlayState() {
    QFETCH(QString, state);
    QFETCH(bool, asks);
    QVERIFY(f.pushItems(Json::array({f.row(7, "Tom's <b>song</b>")})));
    f.player->sendJson(Json{{"playstatechanged", state.toStdString()}});
    // The state change comes over the link; choosing before it has arrived would test the previous
    // state.
    QTRY_COMPARE(playStateText(f.data()->playState()), state);
    choose(0, "play_now");
    // When stopped, the frame goes out without any dialog, and the return skips the dialog checks.
    if (!asks) {
      QVERIFY(!topDialog());
      QCOMPARE(f.sent(), QStringList{"{'addtoandplay':'7_video'}"});
      return;
    }
    QDialog* dialog = topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Interrupt Current Media?"));
    // The title is shown literally, never as markup.
    auto* title = dialog->findChild<QLabel*>("playNowTitle");
    QVERIFY(title);
    QCOMPARE(title->text(), QString("Tom's <b>song</b>"));
    QCOMPARE(title->textFormat(), Qt::PlainText);
    // "No" must send nothing. The frame compared at the end then holds a single command, which
    // proves that it came from the second round.
    QTest::mouseClick(child<QPushButton>(dialog, "No"), Qt::LeftButton);
    QVERIFY(f.sent().isEmpty());
    choose(0, "play_now");
    QTest::mouseClick(child<QPushButton>(topDialog(), "Play Now"), Qt::LeftButton);
    QTRY_VERIFY(!topDialog());
    QCOMPARE(f.sent(), QStringList{"{'addtoandplay':'7_video'}"});
  }

  // A tap highlights the row and opens its menu a moment later; closing it clears the highlight.
  void tapOpensTheMenuAfterTheDelay() {
    QVERIFY(f.pushItems(Json::array({f.row(1, "One"), f.row(2, "Two")})));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(1).center());
    QCOMPARE(f.library()->highlightIndex(), 1);
    // The highlight is set within the click, but the menu must not be there yet. The retry on the
    // next line then waits out the delay.
    QVERIFY(!items->openMenu());
    QTRY_VERIFY(items->openMenu());
    QVERIFY(items->lookFor(1).highlighted);
    items->openMenu()->close();
    QCOMPARE(f.library()->highlightIndex(), -1);
  }

  // The window is hidden while the delayed opening is still pending. When its time comes, the row
  // is no longer visible and no menu may appear.
  void menuDoesNotOpenOnARowNoLongerShown() {
    QVERIFY(f.pushItems(Json::array({f.row(1, "One")})));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(0).center());
    host->hide();
    // Four times the configured delay gives a late opening time to show itself; checking sooner
    // would pass without proving anything.
    QTest::qWait(Timings::current().itemMenuDelayMs * 4);
    QVERIFY(!items->openMenu());
  }

  // Long press (and Ctrl+Space) toggles; in selection mode a tap toggles and the menu buttons go.
  void selectionGestures() {
    QVERIFY(f.pushItems(Json::array({f.row(1, "One"), f.row(2, "Two"), f.row(3, "Three")})));
    // A press without a release. Holding the button until selection mode starts is what makes this
    // a long press and not a tap.
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(0).center());
    QTRY_VERIFY(f.library()->isSelectionMode());
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(0).center());
    // The release that ends a long press must not count as a tap, which would open the menu or
    // toggle the row back.
    QVERIFY(!items->openMenu());
    // Row 1 is not selected, so this shows that the buttons go for unselected rows too.
    QVERIFY(!items->lookFor(1).menuButton);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(2).center());
    QCOMPARE(f.library()->selectedItems().size(), 2);
    QVERIFY(items->lookFor(2).selected);
    // Lets the tap delay pass several times over, so a menu opened late by the selecting tap would
    // be noticed.
    QTest::qWait(Timings::current().itemMenuDelayMs * 3);
    QVERIFY(!items->openMenu());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(0).center());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->rowRect(2).center());
    // Tapping both selected rows again empties the selection, and an empty selection ends the mode
    // without a separate command.
    QVERIFY(!f.library()->isSelectionMode());
    QVERIFY(items->lookFor(1).menuButton);
    // A list sent again replaces the rows; the selection keeps the earlier row objects.
    view()->setFocus();
    // Ctrl+Space acts on the current row, so it is set to row 1 here and does not depend on where
    // the earlier clicks left it.
    view()->setCurrentIndex(items->model()->index(1));
    QTest::keyClick(view(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(f.library()->isSelectionMode());
    QVERIFY(f.pushItems(Json::array({f.row(1, "One"), f.row(2, "Two"), f.row(3, "Three")})));
    QCOMPARE(f.library()->selectedItems().size(), 1);
    // The new row has the same content yet is not drawn as selected: a selected row is recognised
    // by its object, not by its key, while the count stays at 1.
    QVERIFY(!items->lookFor(1).selected);
  }

  // Walks the list by keyboard. The Menu key opens the current row's menu at once, while Return
  // behaves like a tap: it highlights the row first and the menu follows after the delay.
  void keyboard() {
    QVERIFY(f.pushItems(Json::array({f.row(1, "One"), f.row(2, "Two"), f.row(3, "Three")})));
    QCOMPARE(view()->accessibleName(), QString("Library items"));
    view()->setFocus();
    QTRY_VERIFY(view()->hasFocus());
    // Row 0 is current as soon as the view has focus, so a single Right reaches row 1.
    QCOMPARE(view()->currentIndex().row(), 0);
    QTest::keyClick(view(), Qt::Key_Right);
    QCOMPARE(view()->currentIndex().row(), 1);
    QCOMPARE(items->model()->data(view()->currentIndex(), Qt::AccessibleTextRole).toString(), QString("Two"));
    QTest::keyClick(view(), Qt::Key_Menu);
    QVERIFY(items->openMenu());
    QCOMPARE(f.library()->highlightIndex(), 1);
    QTest::keyClick(items->openMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!items->openMenu());
    QCOMPARE(f.library()->highlightIndex(), -1);
    QTest::keyClick(view(), Qt::Key_Return);
    QCOMPARE(f.library()->highlightIndex(), 1);
    QTRY_VERIFY(items->openMenu());
    // Down and Enter in the menu choose its second entry.
    ItemMenuPanel* menu = items->openMenu();
    QTest::keyClick(menu, Qt::Key_Down);
    // Return goes to the widget holding the focus, because Down moved the focus inside the menu.
    // The second entry is addtonext, and the key 2_video shows that it acted on the highlighted
    // row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.sent(), QStringList{"{'addtonext':'2_video'}"});
  }

  void removal_data() {
    QTest::addColumn<bool>("untick");
    QTest::addColumn<int>("digit");
    QTest::newRow("box ticked") << false << 1;
    QTest::newRow("box cleared") << true << 0;
  }
  // Follows one removal from menu to player: the dialog opens ticked, DELETE sends the frame, the
  // search callback runs once, and the fake player reads back the same key and digit. Cancelling
  // afterwards must leave the callback count at 1.
  void removal() {
    QFETCH(bool, untick);
    QFETCH(int, digit);
    QVERIFY(f.pushGas(Json{{"del", true}}));
    setSettings([](Settings& s) { s.allowRemoveFileInDB = true; });
    QVERIFY(f.pushItems(Json::array({f.row(1001, "Song")})));
    choose(0, "removefile");
    auto* dialog = qobject_cast<RemoveFileDialog*>(topDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Confirm Delete"));
    QVERIFY(dialog->physicalBox()->isChecked());
    auto* subtitle = dialog->findChild<QLabel*>("physicalSubtitle");
    // The subtitle follows the box. Ticked, it says the file is also deleted from the disk for
    // good; cleared, it says only the list entry goes and the file stays.
    QCOMPARE(subtitle->text(), QString("Hard disk ထဲမှပါ အပြီးတိုင် ဖျက်မည်"));
    if (untick) {
      QTest::mouseClick(dialog->physicalBox(), Qt::LeftButton);
      QCOMPARE(subtitle->text(), QString("စာရင်းသာဖျက်မည် (ဖိုင်ကျန်ခဲ့မည်)"));
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>("deleteButton"), Qt::LeftButton);
    QTRY_VERIFY(!topDialog());
    // The frame is compared character by character, with its line breaks and indentation, so
    // reformatting the command text breaks this test even if the JSON means the same. Only the
    // digit varies: 1 for a ticked box, 0 for a cleared one.
    const QString expected =
        QStringLiteral(
            "\n                {\"dbremovefiles\": {\n\n                                        "
            "\"data\": [\"1001_video\"],\n\n                                        "
            "\"delete_physical\": %1\n\n                                        }\n\n"
            "                  }")
            .arg(digit);
    QCOMPARE(f.sent(), QStringList{expected});
    QCOMPARE(researches, 1);
    // The fake player handles the frame on its own side of the link, so its record is waited for.
    QTRY_COMPARE(f.player->removals().size(), 1);
    QCOMPARE(f.player->removals().first().keys, QStringList{"1001_video"});
    QCOMPARE(f.player->removals().first().deletePhysical, digit);
    // The box starts ticked again at the next opening.
    choose(0, "removefile");
    QVERIFY(qobject_cast<RemoveFileDialog*>(topDialog())->physicalBox()->isChecked());
    QTest::mouseClick(child<QPushButton>(topDialog(), "CANCEL"), Qt::LeftButton);
    QTRY_VERIFY(!topDialog());
    QCOMPARE(researches, 1);
  }

  // A grant or setting withdrawn while the dialog is up: DELETE sends nothing.
  void removalWithdrawnWhileAsking_data() {
    // True takes back the player's grant, false turns off the local setting; either one alone has
    // to stop the removal.
    QTest::addColumn<bool>("grant");
    QTest::newRow("del withdrawn") << true;
    QTest::newRow("setting turned off") << false;
  }
  // The permission that put the entry in the menu is not enough: it has to hold again when DELETE
  // is pressed. The dialog still closes, but no frame is sent and no new search is asked for.
  void removalWithdrawnWhileAsking() {
    QFETCH(bool, grant);
    QVERIFY(f.pushGas(Json{{"del", true}}));
    setSettings([](Settings& s) { s.allowRemoveFileInDB = true; });
    QVERIFY(f.pushItems(Json::array({f.row(1001, "Song")})));
    choose(0, "removefile");
    QVERIFY(topDialog());
    if (grant) {
      QVERIFY(f.pushGas(Json{{"del", false}}));
    } else {
      setSettings([](Settings& s) { s.allowRemoveFileInDB = false; });
    }
    QTest::mouseClick(topDialog()->findChild<QPushButton*>("deleteButton"), Qt::LeftButton);
    QTRY_VERIFY(!topDialog());
    QVERIFY(f.sent().isEmpty());
    QCOMPARE(researches, 0);
  }

  void playOnDevice() {
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    setSettings([](Settings& s) { s.isPlayOnDevice = true; });
    QVERIFY(f.pushItems(Json::array({f.row(55, "Night Song", 9, 0, "D:\\Media\\night.mp4")})));
    // Starts from another page, so the change to LibraryItemPlayer checked below must come from
    // the choice.
    f.tablet->setSelectedMenuIndex(PageId::LibraryDetail);
    choose(0, "play_local");
    QCOMPARE(f.library()->playTitle(), QString("Night Song"));
    // The id for local playing is the bare number, without the _video ending that the player's
    // commands carry, and the path keeps its backslashes.
    QCOMPARE(f.library()->playId(), QString("55"));
    QCOMPARE(f.library()->playFilePath(), QString("D:\\Media\\night.mp4"));
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::LibraryItemPlayer));
    QVERIFY(f.sent().isEmpty());
  }

  // Marking stores the path with forward slashes; the badge shows for either spelling; the mark and
  // file-name entries follow their values while the menu is open.
  void markAndFileName() {
    setSettings([](Settings& s) {
      s.isMarkAsEnabled = true;
      s.isShowFilePath = true;
    });
    // Both rows name the same file and differ only in their separators, so marking the first must
    // give both the badge.
    QVERIFY(f.pushItems(Json::array(
        {f.row(1, "One", 9, 0, "C:\\Media\\Songs/a.mp4"), f.row(2, "Two", 9, 0, "C:/Media/Songs/a.mp4")})));
    QVERIFY(!items->lookFor(0).watchedBadge);
    choose(0, "mark_as");
    QCOMPARE(f.storage->watchedList(), QStringList{"C:/Media/Songs/a.mp4"});
    QCOMPARE(items->lookFor(0).watchedBadge.value_or(""), QString("Watched"));
    QCOMPARE(items->lookFor(1).watchedBadge.value_or(""), QString("Watched"));

    ItemMenuPanel* menu = openMenu(1);
    QCOMPARE(menu->entryButton("mark_as")->accessibleName(), QString("Mark as Watched"));
    QCOMPARE(menu->entryButton("path")->accessibleName(), QString("Show Filename"));
    // Both values are changed from outside while the menu is open. The same menu object is read
    // again, so its labels have to update without being reopened.
    f.storage->watchedString.set("Seen");
    f.library()->isShowFileName.set(true);
    QCOMPARE(menu->entryButton("mark_as")->accessibleName(), QString("Mark as Seen"));
    QCOMPARE(menu->entryButton("path")->accessibleName(), QString("Hide Filename"));
    // The value was just set to true, so this choice turns it off and the row shows a.mp4.
    // Choosing "path" again turns it on and brings back the whole path with its original
    // separators, not the slash form stored for the mark.
    QTest::mouseClick(menu->entryButton("path"), Qt::LeftButton);
    QVERIFY(!f.library()->isShowFileName());
    QCOMPARE(items->lookFor(0).pathText, QString("a.mp4"));
    choose(0, "path");
    QCOMPARE(items->lookFor(0).pathText, QString("C:\\Media\\Songs/a.mp4"));
  }
};

// Supplies main() with the application object that the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestMediaItems)
#include "tst_media_items.moc"
