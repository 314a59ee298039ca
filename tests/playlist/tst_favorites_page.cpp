// The favourites page against a fake player: nothing sent on opening, the columns at 599 and 600
// pixels, the selection kept across the views and sent in the order of selection, the footer and the
// tools' names.
#include "../library/library_fixture.h"

#include "features/favorite/favorite_controller.h"
#include "features/favorite/favorite_screen.h"
#include "features/library/media_items.h"
#include "shared/widgets/fade_stack.h"
#include "shared/widgets/list_footer.h"
#include "shared/widgets/media_items_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace korvane;
using korvane::testing::LibraryFixture;

// Drives the page the way the player and a user would. init() connects a fake player, then each
// test pushes its favourites, builds the page with show() in a window of the width it needs, and
// acts on it by clicks or emitted signals. The results are read from the page, from the
// FavoriteController that the page and the tests share, and from the commands that reached the
// player.
class TestFavoritesPage : public QObject {
  Q_OBJECT
  LibraryFixture f;
  // The page is built inside this window and goes with it, so `page` must not be used after
  // host.reset().
  std::unique_ptr<QWidget> host;
  FavoriteScreen* page = nullptr;

  FavoriteController* favorites() { return Registry::instance().find<FavoriteController>(); }
  bool show(int w, int h) {
    host = LibraryFixture::darkWindow(w, h);
    page =
        new FavoriteScreen({f.data(), f.link(), f.storage, favorites(), f.tablet, f.library()}, host.get());
    page->setGeometry(host->rect());
    host->show();
    return QTest::qWaitForWindowExposed(host.get());
  }
  // The wait compares only the number of favourites, so it proves the arrival of these rows only
  // if n differs from the number held before.
  bool pushFavourites(int n) {
    Json rows = Json::array();
    for (int i = 0; i < n; ++i) {
      Json row = LibraryFixture::row(0, QStringLiteral("Favourite %1").arg(i), 10, 1);
      // Row i gets the id "fav" plus i, so a sent command shows which rows it came from: row 2
      // goes out as fav2.
      row[0] = QStringLiteral("fav%1").arg(i).toStdString();
      rows.push_back(row);
    }
    f.player->sendJson(Json{{"getfavoriteitems", rows}});
    return QTest::qWaitFor([&] { return f.data()->favoriteItems().size() == n; }, 5000);
  }

 private slots:
  void init() {
    f.setUp();
    QVERIFY(f.connectPlayer());
  }
  void cleanup() {
    // The page holds pointers to the fixture's data, link and storage, so the window goes before
    // the fixture is torn down.
    host.reset();
    f.tearDown();
  }

  void opensWithoutSending() {
    QVERIFY(pushFavourites(6));
    QVERIFY(show(1280, 720));
    QTRY_COMPARE(page->footer()->leftText(), "Items: 6");
    QVERIFY(f.sent().isEmpty());
    QCOMPARE(page->shownItems(), page->listItems());
    for (const char* name : {"homeButton", "listGridSwitch", "remoteButton", "queueButton"}) {
      QWidget* w = name == QLatin1String("homeButton") ? page->findChild<QWidget*>(name) : page->tool(name);
      QVERIFY2(w && w->isVisible() && !w->accessibleName().isEmpty() && (w->focusPolicy() & Qt::TabFocus),
               name);
    }
    LibraryFixture::screenshot(host.get(), "favorites_list");
    QTest::mouseClick(static_cast<QAbstractButton*>(page->tool("listGridSwitch")), Qt::LeftButton);
    QVERIFY(favorites()->isGridView());
    QCOMPARE(page->shownItems(), page->gridItems());
    QTRY_VERIFY(page->gridItems()->view()->isRowShown(0));
    auto* area = qobject_cast<FadeStack*>(page->gridItems()->parentWidget());
    // Checked before the wait below, which would also pass if the views had been swapped with no
    // transition at all.
    QVERIFY(area && area->isChanging());  // cross-fading and growing
    QTRY_VERIFY(!area->isChanging());
    LibraryFixture::screenshot(host.get(), "favorites_grid");
    // Scrolled to its end, the grid leaves 120 empty below its last cards.
    MediaItemsView* gridView = page->gridItems()->view();
    gridView->verticalScrollBar()->setValue(gridView->verticalScrollBar()->maximum());
    // Row 5 is the last of the six. QRect::bottom() is the last pixel inside the card, hence the
    // -1: with a viewport 600 high and a bottom of 479, 120 pixels are empty.
    const int below = gridView->viewport()->height() - gridView->rowRect(5).bottom() - 1;
    QVERIFY2(below >= 120 && below <= 120 + gridView->cellGap().height() + 16,
             qPrintable(QString::number(below)));
    QVERIFY(f.sent().isEmpty());
  }

  void columns_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("columns");
    QTest::newRow("list 599") << 599 << false << 1;
    QTest::newRow("list 600") << 600 << false << 2;
    QTest::newRow("grid 599") << 599 << true << 1;
    QTest::newRow("grid 600") << 600 << true << 3;
  }
  void columns() {
    QFETCH(int, width);
    QFETCH(bool, grid);
    QFETCH(int, columns);
    QVERIFY(pushFavourites(4));
    // Set before the page is built, so that it opens in the wanted view and no cross-fade disturbs
    // the measuring.
    favorites()->isGridView.set(grid);
    QVERIFY(show(width, 900));
    MediaItemsView* view = page->shownItems()->view();
    QCOMPARE(view->width(), width);
    QCOMPARE(view->columnCount(), columns);
    const QRect cell = view->rowRect(0);
    if (!grid) {
      QCOMPARE(cell.height(), 130);
    } else if (width < 600) {
      // Width to height, so a cell 560 wide would be 400 high. The cast keeps the division from
      // being cut to a whole number.
      QVERIFY(qAbs(double(cell.width()) / cell.height() - 1.4) < 0.01);
    } else {
      QVERIFY(cell.width() <= 250);
      QVERIFY(qAbs(double(cell.width()) / cell.height() - 0.8) < 0.01);
    }
  }

  // Selected in the list, still selected in the grid; sent in the order of selection.
  void selectionAcrossViews() {
    QVERIFY(pushFavourites(5));
    QVERIFY(show(1280, 720));
    MediaItemsView* list = page->listItems()->view();
    // Neither ascending nor descending, so the ids expected below differ from the order of the
    // rows.
    for (int row : {2, 0, 4}) emit list->longPressed(row);
    QCOMPARE(favorites()->selectedItems().size(), 3);
    auto* count = page->findChild<QLabel*>("selectionCount");
    QCOMPARE(count->text(), "3");
    QTest::mouseClick(static_cast<QAbstractButton*>(page->tool("listGridSwitch")), Qt::LeftButton);
    QVERIFY(favorites()->isSelectionMode());
    QCOMPARE(favorites()->selectedItems().size(), 3);
    QVERIFY(page->gridItems()->lookFor(2).selected);
    // Row 1 was never selected: a grid that marked every card would fail here.
    QVERIFY(!page->gridItems()->lookFor(1).selected);
    QTest::mouseClick(static_cast<QAbstractButton*>(page->tool("addSelection")), Qt::LeftButton);
    QCOMPARE(f.takeSent(), QStringList{R"({'maddtlist': ["fav2","fav0","fav4"]})"});
    QVERIFY(!favorites()->isSelectionMode());
    QVERIFY(!page->tool("addSelection")->isVisible());
  }

  // The mobile class carries the tools on the floating bar.
  void mobileBar() {
    QVERIFY(pushFavourites(2));
    QVERIFY(show(420, 800));
    QVERIFY(page->floatingBar()->isVisible());
    QVERIFY(!page->findChild<QWidget*>("headerActions")->isVisible());
    // The header's actions are hidden at this width, so tool() has to return the button the user
    // can really see.
    QVERIFY(page->tool("queueButton")->isVisible());
    QTest::mouseClick(static_cast<QAbstractButton*>(page->tool("queueButton")), Qt::LeftButton);
    QVERIFY(f.tablet->isPlaylistOpen());
  }
};

// The widgets need the QApplication that this macro creates. The .moc include follows because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFavoritesPage)
#include "tst_favorites_page.moc"
