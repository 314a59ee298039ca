// Selections of media rows and artists, the queue scroll and the collection-item command.
#include "core/commands/library_commands.h"
#include "features/artists/artists_controller.h"
#include "features/favorite/favorite_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/playlist/playlist_controller.h"

#include <QScrollBar>
#include <QtTest>

using namespace korvane;

namespace {

// The fields are given by position, so their order matters. Only the id varies, which means two
// calls with the same id give rows with equal content in separate objects.
MediaRowPtr row(int id) {
  return MediaRow::fromJson(Json::array({id, "Title", 60, "C:/x.mp4", 0, "", 0, "", ""}));
}

// Only the id and the library vary, the two values that the selection tests tell artists apart by.
ArtistPtr artist(qint64 id, qint64 lib) {
  return ArtistRecord::fromJson(
      Json{{"artist_id", id}, {"libid", lib}, {"artist_name", "N"}, {"artist_photo", 0}});
}

// Toggles rows by letter (equal letters: the same row object, "A" is a second row equal to "a") and
// reports the selection as letters.
template <typename C>
QString toggleSequence(C& controller, const QString& sequence) {
  // a and twinOfA are built from the same values by separate calls. The comparisons below go by
  // object, so they can be told apart although their content is equal.
  const MediaRowPtr a = row(1), b = row(2), twinOfA = row(1);
  for (QChar c : sequence) controller.toggleSelection(c == u'a' ? a : c == u'b' ? b : twinOfA);
  QString out;
  for (const MediaRowPtr& r : controller.selectedItems()) out += r == a ? u'a' : r == b ? u'b' : u'A';
  return out;
}

}  // namespace

class TestMediaState : public QObject {
  Q_OBJECT
 private slots:
  // Selection mode follows the selection: it is on while at least one row is chosen and goes off
  // when the last one is toggled away.
  void toggleSelection_data() {
    QTest::addColumn<QString>("toggles");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("selectionMode");
    QTest::newRow("one row") << "a"
                             << "a" << true;
    QTest::newRow("same row twice") << "aa"
                                    << "" << false;
    // a goes in, b goes in, a goes out again, which leaves b.
    QTest::newRow("two rows, then one again") << "aba"
                                              << "b" << true;
    QTest::newRow("equal rows are different rows") << "aA"
                                                   << "aA" << true;
  }
  // The same sequences run against both controllers, so their selection behavior has to stay
  // alike.
  void toggleSelection() {
    QFETCH(QString, toggles);
    LibraryDetailController library;
    QTEST(toggleSequence(library, toggles), "selected");
    QTEST(library.isSelectionMode(), "selectionMode");
    FavoriteController favorite;
    QTEST(toggleSequence(favorite, toggles), "selected");
    QTEST(favorite.isSelectionMode(), "selectionMode");
    // Clearing must also end selection mode, not just empty the list.
    library.clearSelection();
    QVERIFY(library.selectedItems().isEmpty());
    QVERIFY(!library.isSelectionMode());
  }

  // Gaining focus closes the panel, while losing it changes nothing: the panel reopened in between
  // stays open.
  void searchFocusClosesTheKeyboardPanel() {
    LibraryDetailController library;
    library.isKeyboardOpen.set(true);
    library.searchFocusNode.set(true);
    QVERIFY(!library.isKeyboardOpen());
    library.isKeyboardOpen.set(true);
    library.searchFocusNode.set(false);
    QVERIFY(library.isKeyboardOpen());
  }

  // A selected artist is identified by id and library together, so id 3 may be chosen once in
  // library 1 and once in library 2.
  void selectedArtists() {
    ArtistsController c;
    const ArtistPtr a3 = artist(3, 1);
    QVERIFY(c.addSelectedArtist(a3));
    QVERIFY(!c.addSelectedArtist(artist(3, 1)));  // already chosen for that library
    QVERIFY(c.addSelectedArtist(artist(3, 2)));   // same id, another library
    QVERIFY(c.addSelectedArtist(artist(17, 1)));
    QCOMPARE(c.selectedArtists().list.size(), 3);
    QVERIFY(c.selectedArtists().checkExistByID(3, 2));
    QVERIFY(!c.selectedArtists().checkExistByID(17, 2));
    // The ids are those of the given library, in the order they were added: 3 and 17 for library
    // 1, without the 3 from library 2.
    QCOMPARE(c.selectedArtists().getSelecetedArtistsIds(1), (QList<qint64>{3, 17}));
    QCOMPARE(cmd::artistIdList(c.selectedArtists().getSelecetedArtistsIds(1)), QStringLiteral("[3, 17]"));
    // A library without selected artists gives an empty list in brackets, not an empty text.
    QCOMPARE(cmd::artistIdList(c.selectedArtists().getSelecetedArtistsIds(9)), QStringLiteral("[]"));
    QCOMPARE(c.selectedArtists().getCurrentLibrarySelectedArtists(1).first(), a3);  // the very record

    // Removal needs the matching library too and reports whether anything was removed. Taking 3
    // out of library 1 leaves the 3 of library 2 in place.
    QVERIFY(!c.removeSelectedArtist(3, 9));
    QVERIFY(c.removeSelectedArtist(3, 1));
    QCOMPARE(c.selectedArtists().getSelecetedArtistsIds(1), (QList<qint64>{17}));
    QCOMPARE(c.selectedArtists().getSelecetedArtistsIds(2), (QList<qint64>{3}));

    // The page called with 0 and page number 1 replaces the list, the later one with 20 and page 2
    // is appended: 2 and 1 make 3. Starting again with page 1 leaves a single artist.
    c.setArtistsPage({artist(1, 1), artist(2, 1)}, 0, 1, 4);
    c.setArtistsPage({artist(5, 1)}, 20, 2, 4);
    QCOMPARE(c.artists().list.size(), 3);
    QCOMPARE(c.artists().currentpage, 2);
    c.setArtistsPage({artist(8, 1)}, 0, 1, 1);
    QCOMPARE(c.artists().list.size(), 1);
    // The reset drops the selection along with the loaded pages and puts the current page back to
    // 1, not 0.
    c.resetArtists();
    QCOMPARE(c.artists().totalpage, 0);
    QCOMPARE(c.artists().currentpage, 1);
    QVERIFY(c.artists().list.isEmpty());
    QVERIFY(c.selectedArtists().list.isEmpty());
  }

  void artistRecord_data() {
    QTest::addColumn<QString>("map");
    QTest::addColumn<bool>("valid");
    QTest::newRow("complete") << R"({"artist_id":3,"libid":1,"artist_name":"A","artist_photo":"iVBO"})"
                              << true;
    // The photo may be the number 0 in place of a text.
    QTest::newRow("no photo") << R"({"artist_id":3,"libid":1,"artist_name":"A","artist_photo":0})" << true;
    // An id given as text is refused, not converted.
    QTest::newRow("id as text") << R"({"artist_id":"3","libid":1,"artist_name":"A"})" << false;
    QTest::newRow("library missing") << R"({"artist_id":3,"artist_name":"A"})" << false;
    QTest::newRow("name not a text") << R"({"artist_id":3,"libid":1,"artist_name":5})" << false;
    QTest::newRow("not a map") << R"([3,1])" << false;
  }
  void artistRecord() {
    QFETCH(QString, map);
    QString error;
    // Text that does not parse would arrive as a default Json value. The error text must be filled
    // exactly when no record comes back.
    const ArtistPtr record = ArtistRecord::fromJson(parseJson(map.toStdString()).value_or(Json()), &error);
    QTEST(bool(record), "valid");
    QCOMPARE(error.isEmpty(), bool(record));
  }

  // The offsets fit 10 plus 70 per row: index 3 gives 10 + 210 = 220. Index 100 would give 7010
  // and is held at the bar's maximum of 500.
  void scrollToIndex_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");
    QTest::newRow("first row") << 0 << 10;
    QTest::newRow("fourth row") << 3 << 220;
    QTest::newRow("past the end") << 100 << 500;
  }
  void scrollToIndex() {
    QFETCH(int, index);
    QFETCH(int, offset);
    PlaylistController c;
    c.scrollToIndex(index);  // no list attached: nothing happens
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 500);
    c.scrollController.set(&bar);
    c.scrollToIndex(index);
    // Keeps processing events for up to two seconds, so the bar need not reach its target at once.
    QTRY_COMPARE_WITH_TIMEOUT(bar.value(), offset, 2000);
  }

  void urlTitleCommand() {
    QCOMPARE(cmd::getUrlTitle("pcaddtonext", "http://127.0.0.1/v.mp4", "Song"),
             QString::fromUtf8("{\"pcaddtonext\":[[\"http://127.0.0.1/v.mp4\",\"Song\"]]}"));
    const QString title = QString::fromUtf8("He said \"hi\" \\ ok");
    const QString url = QString::fromUtf8("C:\\media\\a.mp4");
    // Reads the command back instead of comparing text: the quotes and backslashes must survive
    // the round trip, whatever form of escaping is used.
    const auto parsed = parseJson(cmd::getUrlTitle("pcaddtolist", url, title).toStdString());
    QVERIFY(parsed.has_value());
    QCOMPARE(toQString((*parsed)["pcaddtolist"][0][0].get<std::string>()), url);
    QCOMPARE(toQString((*parsed)["pcaddtolist"][0][1].get<std::string>()), title);
  }
};

// QScrollBar is a widget and needs a full QApplication, so the variant without a GUI would not do
// here.
QTEST_MAIN(TestMediaState)
#include "tst_media_state.moc"
