// Progress, volume and library paging rules of the player state.
#include "core/protocol/parse.h"
#include "data/server_data_controller.h"

#include <QtTest>

#include <cmath>

using namespace korvane;

namespace {

// Unparsable text becomes a default Json value, which the setters then have to deal with.
Json parse(const QString& text) { return parseJson(text.toStdString()).value_or(Json()); }

// A library page message as the dispatcher hands it over: parsed, then whatever was read applied. True
// when the page was read whole; else the reason in *error.
bool applyPage(ServerDataController& s, const QString& text, QString* error = nullptr) {
  const auto parsed = protocol::parseLibraryItems(parse(text));
  if (parsed.hasValue()) s.setItemData(parsed.value());
  if (error) *error = parsed.error();
  return !parsed.failed();
}

// A library page message with one row per title.
QString page(int limit, const QString& size, const QString& total, const QStringList& titles) {
  Json items = Json::array();
  int id = limit;
  for (const QString& t : titles) {
    items.push_back(
        Json::array({++id, t.toStdString(), 120, "C:/m/" + t.toStdString() + ".mp4", 0, "a", 0, "b", "c"}));
  }
  return QStringLiteral(R"({"limitpageindex":%1,"pagesize":%2,"totalpage":%3,"items":%4})")
      .arg(limit)
      .arg(size, total, dumpJson(items));
}

QStringList titles(const QString& prefix, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << prefix + QString::number(i);
  return out;
}

// Builds the filter handed to the controller: a text is excluded when it contains one of the
// words, in any letter case. The list is captured by value, so the filter outlives the caller's
// copy. An empty list excludes nothing, but an empty word would match every text.
ExclusionTest keywords(const QStringList& words) {
  return [words](const QString& text) {
    const QString lower = text.toLower();
    for (const QString& w : words) {
      if (lower.contains(w.toLower())) return true;
    }
    return false;
  };
}

}  // namespace

class TestServerData : public QObject {
  Q_OBJECT
 private slots:
  void initialValues() {
    ServerDataController s;
    QCOMPARE(s.playState(), PlayState::Stop);
    QCOMPARE(s.currentIndex(), 1);
    QCOMPARE(s.audioChannel(), QStringLiteral("s"));
    QCOMPARE(s.volume(), 1.0);
    QCOMPARE(s.repeatMode(), QStringLiteral("None"));
    QCOMPARE(s.currentPage(), 1);
    QVERIFY(s.gas.is_object() && s.gas.empty());
    QVERIFY(s.playlist().items.isEmpty());
    QVERIFY(!s.playlist().randomMode);
  }

  void progress_data() {
    QTest::addColumn<double>("startDuration");
    QTest::addColumn<double>("startPosition");
    QTest::addColumn<QString>("report");  // "position", "duration" or "durationchanged"
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("position");

    QTest::newRow("position halfway") << 120.0 << 0.0 << "position" << 60.0 << 0.5 << 120.0 << 60.0;
    QTest::newRow("position at end") << 120.0 << 0.0 << "position" << 120.0 << 1.0 << 120.0 << 120.0;
    QTest::newRow("position past end") << 120.0 << 0.0 << "position" << 130.0 << 1.0 << 130.0 << 130.0;
    QTest::newRow("position 0, duration 0") << 0.0 << 0.0 << "position" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("position, duration 0") << 0.0 << 0.0 << "position" << 5.0 << 1.0 << 5.0 << 5.0;
    QTest::newRow("negative position") << 100.0 << 0.0 << "position" << -5.0 << 0.0 << 100.0 << -5.0;
    QTest::newRow("duration above position") << 0.0 << 0.0 << "duration" << 200.0 << 0.0 << 200.0 << 0.0;
    QTest::newRow("duration below position") << 120.0 << 60.0 << "duration" << 50.0 << 1.0 << 60.0 << 60.0;
    QTest::newRow("duration 0, position 0") << 0.0 << 0.0 << "duration" << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("duration quarter") << 120.0 << 30.0 << "duration" << 120.0 << 0.25 << 120.0 << 30.0;
    QTest::newRow("new medium starts at 0")
        << 120.0 << 60.0 << "durationchanged" << 200.0 << 0.0 << 200.0 << 0.0;
    QTest::newRow("new medium of length 0") << 120.0 << 60.0 << "durationchanged" << 0.0 << 0.0 << 0.0 << 0.0;
  }
  void progress() {
    QFETCH(double, startDuration);
    QFETCH(double, startPosition);
    QFETCH(QString, report);
    QFETCH(double, value);
    QFETCH(double, percent);
    QFETCH(double, duration);
    QFETCH(double, position);
    ServerDataController s;
    s.setDuration(startDuration);
    s.setCurrentPosition(startPosition);
    s.setPlayState(PlayState::Pause);
    if (report == u"position") {
      s.setCurrentPosition(value);
    } else if (report == u"duration") {
      s.setDuration(value);
    } else {
      s.resetPercent();
      s.setDuration(value);
    }
    QVERIFY(std::isfinite(s.percent()));
    QVERIFY(s.percent() >= 0.0 && s.percent() <= 1.0);
    QCOMPARE(s.percent(), percent);
    QCOMPARE(s.duration(), duration);
    QCOMPARE(s.position(), position);
    // The reports leave the play state alone: the dispatcher settles it once per frame.
    QCOMPARE(s.playState(), PlayState::Pause);
  }

  void volume_data() {
    QTest::addColumn<double>("cuvol");
    QTest::addColumn<int>("volumePercent");
    QTest::addColumn<double>("volume");
    // Only the whole-number percent is rounded. The volume keeps the exact fraction, so 49.5 gives
    // 50 but 0.495.
    QTest::newRow("half rounds up") << 49.5 << 50 << 0.495;
    QTest::newRow("below half") << 50.4 << 50 << 0.504;
    QTest::newRow("silent") << 0.0 << 0 << 0.0;
    QTest::newRow("full") << 100.0 << 100 << 1.0;
  }
  void volume() {
    QFETCH(double, cuvol);
    ServerDataController s;
    s.setVolumePercent(cuvol);
    QTEST(s.volumePercent(), "volumePercent");
    QTEST(s.volume(), "volume");
  }

  void itemPaging_data() {
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<bool>("lastOk");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<int>("totalPage");
    QTest::addColumn<QString>("firstTitle");

    const QString first = page(0, "10", "3", titles("a", 10));
    const QString second = page(10, "10", "3", titles("b", 10));
    QTest::newRow("first page") << QStringList{first} << QStringList{} << true << 10 << 1 << 3 << "a0";
    QTest::newRow("next page appends")
        << QStringList{first, second} << QStringList{} << true << 20 << 2 << 3 << "a0";
    QTest::newRow("first page again replaces")
        << QStringList{first, second, page(0, "10", "1", titles("c", 5))} << QStringList{} << true << 5 << 1
        << 1 << "c0";
    QTest::newRow("empty first page")
        << QStringList{page(0, "10", "0", {})} << QStringList{} << true << 0 << 0 << 0 << "";
    QTest::newRow("every row excluded") << QStringList{page(0, "10", "1", {"KARAOKE one", "karaoke two"})}
                                        << QStringList{"Karaoke"} << true << 0 << 0 << 1 << "";
    QTest::newRow("exclusion ignores letter case")
        << QStringList{page(0, "10", "1", {"Song", "LIVE at home"})} << QStringList{"live"} << true << 1 << 1
        << 1 << "Song";
    QTest::newRow("page size 0 never divides")
        << QStringList{page(0, "0", "1", titles("a", 2))} << QStringList{} << true << 2 << 1 << 1 << "a0";
    QTest::newRow("later page, page size 0") << QStringList{first, page(10, "0", "3", titles("b", 2))}
                                             << QStringList{} << true << 12 << 1 << 3 << "a0";
    QTest::newRow("total pages rounded")
        << QStringList{page(0, "10", "2.6", titles("a", 3))} << QStringList{} << true << 3 << 1 << 3 << "a0";
    QTest::newRow("page size as text keeps the rows") << QStringList{page(0, "\"10\"", "3", titles("a", 2))}
                                                      << QStringList{} << false << 2 << 1 << 0 << "a0";
    QTest::newRow("total pages as text") << QStringList{page(0, "10", "\"3\"", titles("a", 2))}
                                         << QStringList{} << false << 2 << 1 << 0 << "a0";
    QTest::newRow("items not a list")
        << QStringList{R"({"limitpageindex":0,"pagesize":10,"totalpage":1,"items":5})"} << QStringList{}
        << false << 0 << 1 << 0 << "";
    QTest::newRow("title not a text")
        << QStringList{R"({"limitpageindex":0,"pagesize":10,"totalpage":1,"items":[[1,2]]})"} << QStringList{}
        << false << 0 << 1 << 0 << "";
    QTest::newRow("limit index missing") << QStringList{R"({"pagesize":10,"totalpage":1,"items":[]})"}
                                         << QStringList{} << false << 0 << 1 << 0 << "";
    QTest::newRow("limit index real")
        << QStringList{first, R"({"limitpageindex":0.0,"pagesize":10,"totalpage":1})"} << QStringList{}
        << false << 10 << 1 << 3 << "a0";
    QTest::newRow("not an object") << QStringList{"[1,2]"} << QStringList{} << false << 0 << 1 << 0 << "";
  }
  void itemPaging() {
    QFETCH(QStringList, pages);
    QFETCH(QStringList, excluded);
    QFETCH(bool, lastOk);
    QFETCH(QString, firstTitle);
    ServerDataController s(keywords(excluded));
    bool ok = true;
    QString error;
    for (const QString& p : pages) {
      s.isLoading.set(true);
      ok = applyPage(s, p, &error);
    }
    QCOMPARE(ok, lastOk);
    QCOMPARE(error.isEmpty(), lastOk);
    QVERIFY(!s.isLoading());
    QTEST(int(s.libraryItems().size()), "count");
    QTEST(s.currentPage(), "currentPage");
    QTEST(s.totalPage(), "totalPage");
    QCOMPARE(s.libraryItems().isEmpty() ? QString() : s.libraryItems().first()->title(), firstTitle);
  }

  void nextPageKeepsTheRowsHeld() {
    ServerDataController s;
    QObject context;
    int notified = 0;
    s.libraryItems.onChange(&context, [&](const MediaRows&) { ++notified; });
    QVERIFY(applyPage(s, page(0, "2", "2", {"x", "y"})));
    const MediaRowPtr held = s.libraryItems().first();
    QVERIFY(applyPage(s, page(2, "2", "2", {"z"})));
    QCOMPARE(s.libraryItems().first(), held);
    QCOMPARE(s.libraryItems().size(), 3);
    QCOMPARE(s.limitPageIndex(), 2);
    QCOMPARE(s.pageSize(), 2);
    QCOMPARE(notified, 2);
  }

  void logoutStopsAndZeroes() {
    ServerDataController s;
    s.setKeyboards({Json::object({{"name", "en"}, {"keys", Json::array()}})});
    s.setDuration(100);
    s.setCurrentPosition(40);
    s.resetForLostLink();
    QVERIFY(s.keyboards().isEmpty());
    QCOMPARE(s.position(), 40.0);
    s.setPlayState(PlayState::Play);
    s.resetForLogout();
    QCOMPARE(s.playState(), PlayState::Stop);
    QCOMPARE(s.position(), 0.0);
    QCOMPARE(s.duration(), 0.0);
    QCOMPARE(s.percent(), 0.0);
  }

  void librariesByKind() {
    ServerDataController s;
    // "Video" and "audio" are both accepted, and the kind is stored as it was received, capital
    // letter included. Another kind is refused and goes into neither list.
    QVERIFY(s.appendLibrary({"1", "Movies", "Video"}));
    QVERIFY(s.appendLibrary({"2", "Songs", "audio"}));
    QVERIFY(!s.appendLibrary({"3", "Other", "photo"}));
    QCOMPARE(s.videoLibraries().size(), 1);
    QCOMPARE(s.videoLibraries().first().kind, QStringLiteral("Video"));
    QCOMPARE(s.audioLibraries().size(), 1);
    s.clearLibraries();
    QVERIFY(s.videoLibraries().isEmpty() && s.audioLibraries().isEmpty());
  }

  void featureFlags() {
    ServerDataController s;
    // Only the JSON value true grants a feature. The text "true", the number 1 and a missing key
    // all count as not granted.
    s.setGas(parse(R"({"ar":true,"va":"true","ns":1})"));
    QVERIFY(s.isGranted("ar"));
    QVERIFY(!s.isGranted("va"));
    QVERIFY(!s.isGranted("ns"));
    QVERIFY(!s.isGranted("tv"));
    // Flags that are not an object are ignored, so the grants received earlier stay in force.
    s.setGas(parse("[1]"));
    QVERIFY(s.isGranted("ar"));
  }
};

// The player state is tested without widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestServerData)
#include "tst_server_data.moc"
