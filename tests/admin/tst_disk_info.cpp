// The disk page: the drives of the player's feature map as the page is built, each with how full it is.
#include "admin_fixture.h"

#include "features/admin/admin_views.h"
#include "features/admin/diskinfo_screen.h"
#include "shared/widgets/panel_grid.h"

#include <QLabel>

using namespace korvane;
using namespace korvane::testing;

// Tests come in pairs: a `_data` function fills the table and the function of the same name runs
// once per row. The fixture `f` is shared by all of them, so what one row puts into its data must
// not reach the next.
class TestDiskInfo : public QObject {
  Q_OBJECT
  AdminFixture f;

  // The map has to be set before openPage, because the page takes its drives from it while being
  // built. Text that does not parse becomes an empty object. The cast gives null if the opened
  // page is of another class, so callers check the result before using it.
  DiskInfoWidget* openWith(const char* gas) {
    f.data()->gas = parseJson(gas).value_or(Json::object());
    return qobject_cast<DiskInfoWidget*>(f.openPage(PageId::DiskInfo));
  }

 private slots:
  // Qt Test calls init and cleanup around each data row, not just around each test function, so
  // every row opens its page on a fresh fixture.
  void init() { f.setUp(); }
  void cleanup() { f.tearDownAll(); }

  void drives_data() {
    QTest::addColumn<QString>("du");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<double>("ring");

    // The argument goes into the JSON as it stands, so the caller picks the type: `91.6` becomes a
    // number, while `"80.5"` with its own quotes becomes a string.
    const auto drive = [](const char* percentage) {
      return QStringLiteral(R"([{"drive":"C:","percentage":%1,"used":"437 GB","total":"476 GB"}])")
          .arg(percentage);
    };
    QTest::newRow("91.6 is red") << drive("91.6") << "92%"
                                 << "red"
                                 << "Local Disk (C:)"
                                 << "437 GB / 476 GB" << 0.916;
    QTest::newRow("exactly 90 is red") << drive("90") << "90%"
                                       << "red"
                                       << "Local Disk (C:)"
                                       << "437 GB / 476 GB" << 0.9;
    // The limits 75 and 90 belong to the higher colour.
    QTest::newRow("exactly 75 is orange") << drive("75") << "75%"
                                          << "orange"
                                          << "Local Disk (C:)"
                                          << "437 GB / 476 GB" << 0.75;
    // The colour follows the unrounded value: 74.9 is shown as 75% but stays cyan, as it is below
    // 75.
    QTest::newRow("74.9 is cyan") << drive("74.9") << "75%"
                                  << "cyan"
                                  << "Local Disk (C:)"
                                  << "437 GB / 476 GB" << 0.749;
    QTest::newRow("text 80.5") << drive("\"80.5\"") << "81%"
                               << "orange"
                               << "Local Disk (C:)"
                               << "437 GB / 476 GB" << 0.805;
    QTest::newRow("text with blanks") << drive("\" 80.5 \"") << "81%"
                                      << "orange"
                                      << "Local Disk (C:)"
                                      << "437 GB / 476 GB" << 0.805;
    // Text has to be a number as a whole apart from outer blanks. The leading 12 is not picked
    // out, and the level falls back to 0.
    QTest::newRow("text with a percent sign is 0") << drive("\"12%\"") << "0%"
                                                   << "cyan"
                                                   << "Local Disk (C:)"
                                                   << "437 GB / 476 GB" << 0.0;
    QTest::newRow("text nan is 0") << drive("\"nan\"") << "0%"
                                   << "cyan"
                                   << "Local Disk (C:)"
                                   << "437 GB / 476 GB" << 0.0;
    // A half goes up, not to the nearest even number, which would show 0% here.
    QTest::newRow("half rounds up") << drive("0.5") << "1%"
                                    << "cyan"
                                    << "Local Disk (C:)"
                                    << "437 GB / 476 GB" << 0.005;
    // Only the ring is limited to the range 0 to 1. The text and the colour still use the raw 150.
    QTest::newRow("above 100: the ring is full") << drive("150") << "150%"
                                                 << "red"
                                                 << "Local Disk (C:)"
                                                 << "437 GB / 476 GB" << 1.0;
    QTest::newRow("below 0: the ring is empty") << drive("-20") << "-20%"
                                                << "cyan"
                                                << "Local Disk (C:)"
                                                << "437 GB / 476 GB" << 0.0;
    // An element that is not an object still counts as a drive and gets a tile with default texts.
    QTest::newRow("null element") << "[null]"
                                  << "0%"
                                  << "cyan"
                                  << "Local Disk (Unknown)"
                                  << "0 GB / 0 GB" << 0.0;
    QTest::newRow("a number element shows like null") << "[7]"
                                                      << "0%"
                                                      << "cyan"
                                                      << "Local Disk (Unknown)"
                                                      << "0 GB / 0 GB" << 0.0;
    // Numbers and booleans are turned into text, so `true` appears as the total, while a null
    // percentage counts as 0.
    QTest::newRow("other types shown as text") << R"([{"drive":5,"percentage":null,"used":1,"total":true}])"
                                               << "0%"
                                               << "cyan"
                                               << "Local Disk (5)"
                                               << "1 / true" << 0.0;
  }
  // The page must report one drive for every row, even for `[null]`. QVERIFY leaves the function
  // on failure, so the pointers are not used when null. The ring is compared with an absolute
  // tolerance, which also works for the rows that expect 0.
  void drives() {
    QFETCH(QString, du);
    QFETCH(QString, colour);
    QFETCH(double, ring);
    auto* page = openWith(QStringLiteral(R"({"ar":true,"du":%1})").arg(du).toUtf8().constData());
    QVERIFY(page);
    QVERIFY(page->grid());
    QCOMPARE(page->subtitleLabel()->text(), QStringLiteral("Detected 1 Drives"));
    // `value(0)` gives null instead of failing on an empty list, and the check below then reports
    // it.
    auto* tile = qobject_cast<DriveTile*>(page->grid()->tiles().value(0));
    QVERIFY(tile);
    QTEST(tile->percentText(), "percent");
    QTEST(tile->titleText(), "title");
    QTEST(tile->usageText(), "usage");
    // Any word other than red or orange selects cyan, so a misspelt colour in the table would be
    // tested as cyan.
    const QColor expected = colour == "red"      ? admin::kRed
                            : colour == "orange" ? admin::kOrange
                                                 : admin::kCyan;
    QCOMPARE(tile->colour(), expected);
    // The ring grows from empty to the level and stays there.
    QTRY_VERIFY(qAbs(tile->ringValue() - ring) < 1e-9);
  }

  void noDrives_data() {
    QTest::addColumn<QString>("gas");
    QTest::newRow("no du") << R"({"ar":true})";
    QTest::newRow("du null") << R"({"du":null})";
    // A single drive object is not taken as a list of one.
    QTest::newRow("du not a list") << R"({"du":{"drive":"C:"}})";
    QTest::newRow("du empty") << R"({"du":[]})";
  }
  // The label and the grid exclude each other: without drives no grid is created, so `grid()` is
  // null.
  void noDrives() {
    QFETCH(QString, gas);
    auto* page = openWith(gas.toUtf8().constData());
    QVERIFY(page);
    QVERIFY(page->emptyLabel());
    QCOMPARE(page->emptyLabel()->text(), QStringLiteral("No Disk Information Available"));
    QVERIFY(!page->grid());
  }

  // Several drives: the count, the order, and tiles at most 400 wide side by side at desktop width.
  void manyDrivesAndScreenshot() {
    // The drives mix number and text percentages, and the final null is counted too, which makes
    // four.
    auto* page = openWith(R"({"du":[
        {"drive":"C:","percentage":91.6,"used":"437 GB","total":"476 GB"},
        {"drive":"D:","percentage":"80.5","used":"1.5 TB","total":"1.8 TB"},
        {"drive":"E:","percentage":42,"used":"402 GB","total":"953 GB"},
        null]})");
    QVERIFY(page);
    QCOMPARE(page->subtitleLabel()->text(), QStringLiteral("Detected 4 Drives"));
    const auto tiles = page->grid()->tiles();
    // The count is checked first because the lines below index into the list.
    QCOMPARE(tiles.size(), 4);
    QCOMPARE(qobject_cast<DriveTile*>(tiles[1])->titleText(), QStringLiteral("Local Disk (D:)"));
    for (QWidget* tile : tiles) QVERIFY2(tile->width() <= 400, qPrintable(QString::number(tile->width())));
    QCOMPARE(tiles[0]->y(), tiles[1]->y());
    // `right()` is x + width - 1, so one more is subtracted to get the free space. A tile at 0
    // with width 400 has right 399, and a neighbour at 400 + kGap gives exactly kGap.
    QCOMPARE(tiles[1]->x() - tiles[0]->geometry().right() - 1, PanelGrid::kGap);
    // Waiting for the first ring to reach its level keeps the screenshot from catching it half
    // grown.
    QTRY_VERIFY(qAbs(qobject_cast<DriveTile*>(tiles[0])->ringValue() - 0.916) < 1e-9);
    QVERIFY(saveScreenshot(f.host.get(), "disk_info.png"));
  }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated .moc file is included
// below, after the class definition.
QTEST_MAIN(TestDiskInfo)
#include "tst_disk_info.moc"
