// The queue panel against a fake player: a queue of five rows (fileids 70-74, the third current), the
// taps, the row menu and its wait, the action bar, the reordering by keyboard, at model level and by a
// real mouse drag after a long press (a quick drag scrolls), the grant "ar", the times of the current row, and the panel inside the main screen.
#include "../library/library_fixture.h"
#include "../support/finger_drag.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/library/library_dialogs.h"
#include "features/playlist/playlist_controller.h"
#include "features/playlist/playlist_screen.h"
#include "features/playlist/queue_list_view.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/main.h"
#include "shell/shell_layout.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace korvane;
using korvane::testing::LibraryFixture;

class TestQueuePanel : public QObject {
  Q_OBJECT
  LibraryFixture f;
  std::unique_ptr<QWidget> host;
  PlaylistScreen* panel = nullptr;
  QStringList held;  // queue commands the fake player was kept from answering

  static Json queue(int rows, int current) {
    Json items = Json::array();
    for (int i = 0; i < rows; ++i)
      items.push_back(
          Json{{"fileid", 70 + i},
               {"title", QStringLiteral("Song %1").arg(70 + i).toStdString()},
               {"filepath", QStringLiteral("D:\\Songs\\Live/song%1.mp4").arg(70 + i).toStdString()}});
    return Json{{"getplaylistitems", {{"currentIndex", current}, {"items", items}, {"randomMode", false}}}};
  }
  bool pushQueue(int rows = 5, int current = 2) {
    f.player->sendJson(queue(rows, current));
    // The queue applied is this one (the fake player's own may be of the same length).
    return QTest::qWaitFor(
        [&] {
          const auto& items = f.data()->playlist().items;
          return items.size() == rows && (rows == 0 || items.first().fileid == 70) &&
                 f.data()->currentIndex() == current;
        },
        5000);
  }
  QueueListView* list() { return panel->list(); }
  QList<qint64> shownIds() {
    QList<qint64> ids;
    for (const PlaylistItem& item : f.data()->playlist().items) ids << item.fileid;
    return ids;
  }
  void setSettings(std::function<void(Settings&)> edit) {
    edit(f.storage->settings.edit());
    f.storage->settings.refresh();
  }
  QPushButton* dialogButton(const QString& text) {
    QDialog* dialog = Overlay::instance().topDialog();
    if (!dialog) return nullptr;
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  void press(ToolIconButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // A real drag with the mouse from the middle of one row to the middle of another, once the row has been
  // held long enough to lift.
  void drag(int fromRow, int toRow) {
    QWidget* vp = list()->viewport();
    const QPoint start = list()->rowRect(fromRow).center();
    const QPoint end = list()->rowRect(toRow).center();
    const QPoint away = start + QPoint(0, fromRow == toRow ? 40 : 0);
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    QTRY_VERIFY(list()->isDragging());
    for (int step = 1; step <= 20; ++step) {
      // Out to one side first (a row dropped back on its place travels there and back).
      const QPoint at =
          step <= 10 ? start + (away - start) * step / 10 : away + (end - away) * (step - 10) / 10;
      QMouseEvent move(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
  }

 private slots:
  void init() {
    f.setUp();
    held.clear();
    QVERIFY(f.connectPlayer());
    QVERIFY(f.pushGas(Json{{"ar", true}}));
    QVERIFY(pushQueue());
    // The fake player's own answers to these would replace the queue or move its current row (its queue is
    // its own): the tests look at the rows as the panel leaves them.
    f.player->setCommandHook([this](const QString& text, const Json*) {
      const bool keep = text.contains("removefromplaylist") || text.contains("reorderplaylist") ||
                        text.contains("togglerandommode") || text.contains("shuffle") ||
                        text.contains("clearplaylist") || text.contains("'play'") ||
                        text.contains("playlistplaynow");
      if (keep) held << text;
      return keep;
    });
    host = LibraryFixture::darkWindow(400, 800);
    panel = new PlaylistScreen(
        {f.data(), f.link(), f.storage, f.library(), Registry::instance().find<PlaylistController>()},
        host.get());
    panel->setGeometry(host->rect());
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    f.mark();
  }
  void cleanup() {
    host.reset();
    f.tearDown();
  }

  void rows() {
    QCOMPARE(panel->badgeText(), "5");
    QCOMPARE(list()->rowRect(0).top(), QueueListView::kTop);
    for (int i = 0; i < 5; ++i) QCOMPARE(list()->rowRect(i).height(), 70);
    QCOMPARE(list()->rowRect(3).top() - list()->rowRect(2).top(), 70);
    QCOMPARE(list()->model()->index(3, 0).data(QueueRowsModel::kKeyRole).toString(), "73_3");
    // The current row has the times and no menu; the others only their menu.
    QVERIFY(panel->menuValuesFor(2).isEmpty());
    QCOMPARE(panel->menuValuesFor(3), QStringList{"remove"});
    QVERIFY(panel->secondLineOf(2).has_value());
    QVERIFY(!panel->secondLineOf(1).has_value());
    f.library()->isShowFileName.set(true);
    QCOMPARE(panel->secondLineOf(1), std::optional<QString>("song71.mp4"));
    QVERIFY(panel->secondLineOf(2)->endsWith("song72.mp4"));
    QCOMPARE(PlaylistScreen::_getFileName("D:\\Songs\\Live/encore.mp4"), "encore.mp4");
    QCOMPARE(list()->accessibleName(), "Playlist");
  }

  void times_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("text");
    QTest::newRow("past an hour") << 3725.9 << 4000.0 << "01:02:05 / 01:06:40";
    QTest::newRow("below an hour") << 65.0 << 200.0 << "01:05 / 03:20";
  }
  // A position report draws the current row again, and no other.
  void times() {
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(QString, text);
    f.player->sendJson(Json{{"durationchanged", duration}});
    QTRY_COMPARE(f.data()->duration(), duration);
    QTRY_VERIFY(list()->rowsRepainted() > 0);
    // The scroll that brings the current row (2) into view after the build is over before the count
    // starts: its frames draw every row.
    QScrollBar* bar = list()->verticalScrollBar();
    QTRY_COMPARE(bar->value(), std::min(2 * 70 + 10, bar->maximum()));
    QCoreApplication::processEvents();
    const int before = list()->rowsRepainted();
    f.player->sendJson(Json{{"positionchanged", position}});
    QTRY_COMPARE(panel->secondLineOf(2), std::optional<QString>(text));
    QTRY_VERIFY(list()->rowsRepainted() > before);
    QCOMPARE(list()->rowsRepainted() - before, 1);
  }

  void taps() {
    // The current row plays at once, whatever the play state.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(2).center());
    QCOMPARE(f.takeSent(), QStringList{"{'send':{'cmd':'play'}}"});
    QVERIFY(!Overlay::instance().isDialogOpen());
    // Another row asks first; "No" sends nothing, "Play Now" the row number.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(0).center());
    QVERIFY(dialogButton("No"));
    QCOMPARE(Overlay::instance().topDialog()->windowTitle(), "Interrupt Current Media?");
    dialogButton("No")->click();
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
    QVERIFY(f.takeSent().isEmpty());
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(0).center() + QPoint(0, 12));
    QVERIFY(dialogButton("Play Now"));
    dialogButton("Play Now")->click();
    QCOMPARE(f.takeSent(), QStringList{"{'playlistplaynow':0}"});
    // By keyboard: Tab reaches the list, the arrows the rows, Enter taps.
    list()->setFocus(Qt::TabFocusReason);
    list()->setCurrentIndex(list()->model()->index(1, 0));
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(f.takeSent(), QStringList{"{'send':{'cmd':'play'}}"});
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    QVERIFY(dialogButton("Play Now"));
    dialogButton("Play Now")->click();
    QCOMPARE(f.takeSent(), QStringList{"{'playlistplaynow':3}"});
  }

  void rowMenu() {
    setSettings([](Settings& s) { s.isMarkAsEnabled = true; });
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->menuButtonRect(3).center());
    ItemMenuPanel* menu = panel->openMenu();
    QVERIFY(menu);
    QCOMPARE(menu->values(), (QStringList{"mark", "remove"}));
    QCOMPARE(menu->entryButton("mark")->accessibleName(), "Mark Watched");
    QTest::mouseClick(menu->entryButton("remove"), Qt::LeftButton);
    QTRY_COMPARE(held, QStringList{"{'removefromplaylist':'73_3'}"});
    QCOMPARE(shownIds(), (QList<qint64>{70, 71, 72, 73, 74}));
    // Mark: the entry follows the watched list while the menu is open.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->menuButtonRect(1).center());
    menu = panel->openMenu();
    QVERIFY(menu);
    f.storage->toggleWatchedList("D:\\Songs\\Live/song71.mp4");
    QCOMPARE(menu->entryButton("mark")->accessibleName(), "Unmark Watched");
    QTest::mouseClick(menu->entryButton("mark"), Qt::LeftButton);
    QTRY_VERIFY(!f.storage->checkWatchedItem("D:\\Songs\\Live/song71.mp4"));
    QCOMPARE(f.sent(), held);
    // The current row has no menu, by pointer or keyboard.
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(2, 0));
    QTest::keyClick(list(), Qt::Key_Menu);
    QVERIFY(!panel->openMenu());
  }

  void actionBar() {
    ToolIconButton* toggle = panel->actionButton("queueActionsToggle");
    QVERIFY(toggle && toggle->isVisible());
    QVERIFY(!panel->actionBar()->isVisible());
    press(toggle);
    QVERIFY(panel->actionBar()->isVisible());
    for (const char* name : {"repeatButton", "randomButton", "shuffleButton", "clearButton", "saveButton"}) {
      ToolIconButton* b = panel->actionButton(name);
      QVERIFY2(b && b->isVisible() && !b->accessibleName().isEmpty() && b->focusPolicy() & Qt::TabFocus,
               name);
    }
    press(panel->actionButton("repeatButton"));
    QCOMPARE(f.takeSent(), QStringList{"{'send':{'cmd':'repeat'}}"});
    // RANDOM turns over at once and shows it in orange.
    press(panel->actionButton("randomButton"));
    QTRY_COMPARE(held, QStringList{"{'send':{'cmd':'togglerandommode'}}"});
    QVERIFY(f.data()->playlist().randomMode);
    press(panel->actionButton("shuffleButton"));
    QTRY_COMPARE(held.size(), 2);
    QCOMPARE(shownIds(), (QList<qint64>{70, 71, 72, 73, 74}));
    // Clear asks; Cancel sends nothing.
    press(panel->actionButton("clearButton"));
    QCOMPARE(Overlay::instance().topDialog()->windowTitle(), "Clear Playlist?");
    dialogButton("Cancel")->click();
    press(panel->actionButton("clearButton"));
    dialogButton("Clear")->click();
    QTRY_COMPARE(held.last(), "{'send':{'cmd':'clearplaylist'}}");
    QCOMPARE(shownIds().size(), 5);
    QCOMPARE(f.sent(), held);
  }

  // The notice tells of a save only when the command went out.
  void saveNotice() {
    press(panel->actionButton("queueActionsToggle"));
    Overlay::instance().clearNotices();
    press(panel->actionButton("saveButton"));
    QCOMPARE(f.takeSent(), QStringList{"{'send':{'cmd':'saveplaylist'}}"});
    QCOMPARE(Overlay::instance().notices().size(), size_t(1));
    QCOMPARE(Overlay::instance().notices().back().title, "Playlist");
    QCOMPARE(Overlay::instance().notices().back().message, "Saved to server successfully");
    f.link()->wsLogout();
    QTRY_VERIFY(!f.link()->isConnected());
    Overlay::instance().clearNotices();
    press(panel->actionButton("saveButton"));
    QVERIFY(Overlay::instance().notices().empty());
  }

  void reorderByKeyboard_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<qint64>>("order");
    QTest::newRow("up") << 1 << int(Qt::Key_Up) << "{'reorderplaylist':'71_1_0'}"
                        << QList<qint64>{71, 70, 72, 73, 74};
    QTest::newRow("down") << 1 << int(Qt::Key_Down) << "{'reorderplaylist':'71_1_2'}"
                          << QList<qint64>{70, 72, 71, 73, 74};
    QTest::newRow("up at the top") << 0 << int(Qt::Key_Up) << "" << QList<qint64>{70, 71, 72, 73, 74};
  }
  void reorderByKeyboard() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, command);
    QFETCH(QList<qint64>, order);
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(row, 0));
    QTest::keyClick(list(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(shownIds(), order);
    if (command.isEmpty()) {
      QVERIFY(f.sent().isEmpty());
    } else {
      QTRY_COMPARE(held, QStringList{command});
      // The focus stays on the moved row.
      QCOMPARE(list()->currentIndex().row(), row + (key == Qt::Key_Up ? -1 : 1));
    }
  }

  // The list's drag, by a real mouse: row 0 to the end goes out as 0 to 4 and shows at once; a row
  // dropped back on its place sends nothing.
  void dragWithTheMouse() {
    drag(2, 2);
    QVERIFY(f.sent().isEmpty());
    drag(0, 4);
    QCOMPARE(shownIds(), (QList<qint64>{71, 72, 73, 74, 70}));
    QTRY_COMPARE(held, QStringList{"{'reorderplaylist':'70_0_4'}"});
    QVERIFY(!list()->isDragging());
  }

  // A quick drag over the rows scrolls the queue: no row moves and nothing is sent, at a phone's and at a
  // tablet's width.
  void quickDragScrolls_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("phone") << 400;
    QTest::newRow("tablet") << 1280;
  }
  void quickDragScrolls() {
    QFETCH(int, width);
    host->resize(width, 800);
    panel->setGeometry(host->rect());
    QVERIFY(pushQueue(30, 0));
    QScrollBar* bar = list()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    const QList<qint64> before = shownIds();
    QWidget* vp = list()->viewport();
    const QPoint from = list()->rowRect(6).center();
    testing::swipe(vp, from, from - QPoint(0, 300));
    QTRY_VERIFY(testing::scrollerAtRest(vp));
    QVERIFY(bar->value() > 0);
    QVERIFY(!list()->isDragging());
    QCOMPARE(shownIds(), before);
    QVERIFY(f.flushToPlayer());
    QVERIFY(held.isEmpty());
    QVERIFY(!dialogButton("Play Now"));  // no row was tapped either
    LibraryFixture::screenshot(host.get(), QStringLiteral("queue_dragged_%1").arg(width));
  }

  // The action bar's toggle floats over the list's right edge: no row's menu button lies under it.
  void toggleKeepsClearOfTheRows() {
    auto* toggle = panel->findChild<QWidget*>("queueActionsToggle");
    QVERIFY(toggle && toggle->isVisible());
    const QRect over(list()->viewport()->mapFrom(toggle->parentWidget(), toggle->pos()), toggle->size());
    for (int row = 0; row < 5; ++row) {
      QVERIFY(list()->menuButtonRect(row).isValid() || row == 2);
      QVERIFY2(!over.intersects(list()->menuButtonRect(row)), qPrintable(QString::number(row)));
    }
    press(qobject_cast<ToolIconButton*>(toggle));  // the open bar keeps to the same lane
    QTRY_VERIFY(panel->findChild<QWidget*>("queueActionsBar")->isVisible());
    const QWidget* bar = panel->findChild<QWidget*>("queueActionsBar");
    const QRect barRect(list()->viewport()->mapFrom(bar->parentWidget(), bar->pos()), bar->size());
    for (int row = 0; row < 5; ++row) QVERIFY(!barRect.intersects(list()->menuButtonRect(row)));
  }

  // Without "ar": no RANDOM, no Remove, and a dragged row returns with nothing sent.
  void withoutGrant() {
    QVERIFY(f.pushGas(Json{{"ar", "true"}}));
    QVERIFY(!panel->actionButton("randomButton")->isVisibleTo(panel));
    QVERIFY(panel->menuValuesFor(4).isEmpty());
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->menuButtonRect(4).center());
    QVERIFY(!panel->openMenu());  // no empty menu
    setSettings([](Settings& s) { s.isMarkAsEnabled = true; });
    QCOMPARE(panel->menuValuesFor(4), QStringList{"mark"});
    drag(0, 4);
    QCOMPARE(shownIds(), (QList<qint64>{70, 71, 72, 73, 74}));
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(1, 0));
    QTest::keyClick(list(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(shownIds(), (QList<qint64>{70, 71, 72, 73, 74}));
    QVERIFY(f.sent().isEmpty());
    QVERIFY(held.isEmpty());
  }

  void currentIndexOutsideTheRows() {
    QVERIFY(pushQueue(5, 9));
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(panel->menuValuesFor(i), QStringList{"remove"});
      QVERIFY(!panel->secondLineOf(i).has_value());
    }
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->rowRect(0).center());
    QVERIFY(dialogButton("Play Now"));
  }

  void emptyQueue() {
    f.player->sendJson(
        Json{{"getplaylistitems", {{"currentIndex", 0}, {"items", Json::array()}, {"randomMode", false}}}});
    QTRY_VERIFY(panel->isShowingEmptyState());
    QCOMPARE(panel->badgeText(), "0");
    QVERIFY(!panel->actionButton("queueActionsToggle")->isVisible());
  }

  // A tap on the title finds the current song: row i starts at i * 70 + 10.
  void findCurrentSong() {
    QVERIFY(pushQueue(40, 20));
    QScrollBar* bar = list()->verticalScrollBar();
    bar->setValue(0);
    QTest::mouseClick(panel->findChild<QWidget*>("queueTitle"), Qt::LeftButton);
    QTRY_COMPARE(bar->value(), std::min(20 * 70 + 10, bar->maximum()));
    // Opening the action bar builds the panel anew, which finds it as well.
    bar->setValue(0);
    press(panel->actionButton("queueActionsToggle"));
    QTRY_COMPARE(bar->value(), std::min(20 * 70 + 10, bar->maximum()));
  }

  // The panel in the main screen: the sidebar with its action bar open, and page 1200.
  void inTheMainScreen() {
    host.reset();
    panel = nullptr;
    f.player->setCommandHook({});
    f.player->sendJson(queue(5, 2));
    f.player->sendJson(Json{{"durationchanged", 200.0}});
    f.player->sendJson(Json{{"positionchanged", 65.0}});
    QTRY_COMPARE(f.data()->position(), 65.0);
    auto screen = std::make_unique<TabletMainScreen>();
    screen->resize(1440, 900);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    f.tablet->setSelectedMenuIndex(0);
    f.tablet->isPlaylistOpen.set(true);
    PlaylistScreen* sidebar = nullptr;
    QTRY_VERIFY((sidebar = screen->findChild<PlaylistScreen*>()) && sidebar->isVisible());
    QTest::mouseClick(sidebar->actionButton("queueActionsToggle"), Qt::LeftButton);
    QTRY_VERIFY(sidebar->actionBar()->isVisible() && !sidebar->actionBar()->graphicsEffect());
    // The picture once the sidebar has slid fully in.
    ShellLayout* shell = screen->shell();
    QTRY_COMPARE(shell->queueRow()->geometry(), shell->targetGeometry(shell->queueRow()));
    LibraryFixture::screenshot(screen.get(), "queue_sidebar_actions");
    f.tablet->isPlaylistOpen.set(false);
    f.tablet->setSelectedMenuIndex(1200);
    QTRY_VERIFY(screen->findChildren<PlaylistScreen*>().size() == 2);
    PlaylistScreen* page = nullptr;
    for (PlaylistScreen* p : screen->findChildren<PlaylistScreen*>())
      if (p != sidebar) page = p;
    QTRY_VERIFY(page && page->isVisible() && page->list()->rowsRepainted() > 0);
    for (QWidget* part : {shell->queueRow(), shell->pageHost()})
      QTRY_COMPARE(part->geometry(), shell->targetGeometry(part));
    QTRY_COMPARE(page->mapTo(shell->pageHost(), QPoint(0, 0)), QPoint(0, 0));
    LibraryFixture::screenshot(screen.get(), "queue_page_1200");
  }
};

QTEST_MAIN(TestQueuePanel)
#include "tst_queue_panel.moc"
