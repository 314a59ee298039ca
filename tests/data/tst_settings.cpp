/*
 * Checks how the settings record becomes its stored map and is read back, how keywords exclude a
 * text, and what a reset restores. Reading goes through Settings::fromMap, which puts a default in
 * place of a value it cannot use and adds that key to a list passed by the caller. The tests rely
 * on this list to tell a tolerated form, which leaves it empty, from a fallback. The expected
 * values are mostly taken from a default-constructed record, so a changed default needs few edits
 * here.
 */
#include "core/helpers/log.h"
#include "data/models/settings.h"
#include "data/storage/key_value_store.h"
#include "storage_fakes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;

class TestSettings : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls the slot of this name once, before the first test. The fallback test later
  // counts captured log lines.
  void initTestCase() { log::install(); }
  void storedMapHasTheKeysInOrder();
  void roundTripThroughTheStoreFile();
  void wrongTypedValueFallsBack_data();
  void wrongTypedValueFallsBack();
  void acceptedValueForms_data();
  void acceptedValueForms();
  void isExcluded_data();
  void isExcluded();
  void resetRestoresListsAndWallpaper();
};

void TestSettings::storedMapHasTheKeysInOrder() {
  // Names are compared with their case and in order, so the uneven capitals belong to the stored
  // format. A new setting has to be added here, to the count below and to the map size checked in
  // the storage controller test.
  const QStringList expected = {"primarythemecolor",
                                "adminkey",
                                "userkey",
                                "tvmodepassword",
                                "tvmodeport",
                                "tabletctrlbarglow",
                                "searchmethod",
                                "pagesize",
                                "sorting",
                                "sessionmsg",
                                "isshowheader",
                                "isplayondevice",
                                "ismarkasenabled",
                                "isshowfilepath",
                                "ismulticolor",
                                "isBorderFrame",
                                "isTVmode",
                                "is24HourFormat",
                                "isShowSubtitle",
                                "isShowPower",
                                "isShowLogout",
                                "isTabMode",
                                "isMediaLibraryGrid",
                                "isTitleUpper",
                                "ismultiselectmode",
                                "allowRemoveFileInDB",
                                "allowVoiceOnAir",
                                "allowVidlane",
                                "allowTvShow",
                                "allowAdmin",
                                "allowNetworkDrive",
                                "allowFileUpload",
                                "allowUserFiles",
                                "allowEqualizer",
                                "allowDiskInfo",
                                "animSpeed",
                                "aniType",
                                "backgroundimagedata",
                                "sessionTitle",
                                "sessionMessage",
                                "sessionSubMessage",
                                "sessionActionTitle",
                                "sessionActionDesc",
                                "reminderMsg",
                                "excludedList",
                                "bottomBarButtons"};
  // A missing comma above would join two neighbouring literals without a compiler error; the count
  // would then be 45.
  QCOMPARE(expected.size(), 46);
  Settings s;
  // Being an admin is run-time state. The flag is set here so that a key written for it would show
  // up as an extra entry.
  s.isAdminUser = true;
  const Json map = s.toMap();
  QStringList keys;
  for (const auto& [key, value] : map.items()) keys.append(QString::fromStdString(key));
  QCOMPARE(keys, expected);
  // The key list and the written map are obtained separately and must agree.
  QCOMPARE(Settings::storedKeys(), expected);

  QVERIFY(map["primarythemecolor"].is_number_unsigned());
  // This is 0xFF00BCD4. It lies above 2147483647, the largest signed 32-bit value, so it must be
  // kept as an unsigned number to stay positive.
  QCOMPARE(map["primarythemecolor"].get<quint64>(), quint64(4278238420));
  QVERIFY(map["backgroundimagedata"].is_null());
  QVERIFY(map["animSpeed"].is_number_float());
  QCOMPARE(map["excludedList"].size(), size_t(6));
  QCOMPARE(map["bottomBarButtons"].size(), size_t(20));
  // Comparing the dumped text also fixes the order of the three fields inside a button entry.
  QCOMPARE(map["bottomBarButtons"][11].dump(),
           std::string(R"({"id":"play_pause","label":"Play/Pause","isVisible":true})"));
}

void TestSettings::roundTripThroughTheStoreFile() {
  QTemporaryDir dir;
  Settings s;
  // The top bit is set, so a detour through a signed 32-bit integer would show as a changed
  // colour.
  s.primarythemecolor = 0x80FF1020u;
  s.tvmodePort = "6123";
  s.pageSize = "50";
  s.isShowHeader = false;
  s.allowTvShow = true;
  s.animSpeed = 2.5;
  s.backgroundimagedata = QStringLiteral("iVBORw0KGgo=");
  // A title the user emptied has to come back empty instead of turning into the default text.
  s.sessionTitle = QString();
  s.excludedList = {"kids"};
  s.bottomBarButtons = {{"next", "Next", false}, {"home", "Home", true}};
  s.isAdminUser = true;
  {
    // The block destroys this store before a second one opens the same folder, so what is read
    // below comes from the file and not from memory.
    KeyValueStore store(dir.path());
    store.open();
    QVERIFY(store.write("appsettings", s.toMap()));
  }
  KeyValueStore reopened(dir.path());
  QVERIFY(reopened.open());
  const std::optional<Json> stored = reopened.value("appsettings");
  QVERIFY(stored);
  QStringList fallbacks;
  Settings read = Settings::fromMap(*stored, &fallbacks);
  QVERIFY(fallbacks.isEmpty());
  QVERIFY(!read.isAdminUser);
  // The flag was true when the map was written and came back false, so the original is brought in
  // line before the whole records are compared.
  s.isAdminUser = false;
  QVERIFY(read == s);
  QCOMPARE(QString::number(read.primarythemecolor, 16), QStringLiteral("80ff1020"));
  QCOMPARE(Settings::fromMap(Settings().toMap()).primarythemecolor, 0xFF00BCD4u);
}

// badValue is JSON text, which is why string rows carry their own quotes inside the raw literal.
void TestSettings::wrongTypedValueFallsBack_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("badValue");
  QTest::newRow("colour as text") << "primarythemecolor"
                                  << R"("cyan")";
  QTest::newRow("colour as real") << "primarythemecolor"
                                  << "1.5";
  QTest::newRow("admin key as number") << "adminkey"
                                       << "731954";
  QTest::newRow("password as list") << "tvmodepassword"
                                    << R"(["hunter2hunt"])";
  // A number is refused for the port but accepted for the page size, so the two text settings
  // follow different rules.
  QTest::newRow("port as number") << "tvmodeport"
                                  << "5000";
  QTest::newRow("page size as flag") << "pagesize"
                                     << "true";
  QTest::newRow("page size as list") << "pagesize"
                                     << "[10]";
  QTest::newRow("flag as text") << "isshowheader"
                                << R"("false")";
  // Zero is not taken as false; a flag must be a JSON boolean.
  QTest::newRow("flag as number") << "allowAdmin"
                                  << "0";
  QTest::newRow("speed as text") << "animSpeed"
                                 << R"("fast")";
  QTest::newRow("wallpaper as number") << "backgroundimagedata"
                                       << "7";
  QTest::newRow("keywords as text") << "excludedList"
                                    << R"("adult")";
  // One bad element makes the whole list fall back. The good keyword beside it is not kept on its
  // own.
  QTest::newRow("keywords with a number") << "excludedList"
                                          << R"(["adult", 18])";
  QTest::newRow("bar entry as text") << "bottomBarButtons"
                                     << R"(["home"])";
  QTest::newRow("bar entry without id") << "bottomBarButtons"
                                        << R"([{"label":"Home","isVisible":true}])";
  QTest::newRow("bar entry visible as text") << "bottomBarButtons"
                                             << R"([{"id":"home","isVisible":"yes"}])";
  QTest::newRow("session title as flag") << "sessionTitle"
                                         << "false";
}

void TestSettings::wrongTypedValueFallsBack() {
  QFETCH(QString, key);
  QFETCH(QString, badValue);
  korvane::test::LogCapture capture;
  // The map starts complete and valid and then gets a single bad value, so exactly one fallback
  // and one log line can be expected.
  Json map = Settings().toMap();
  map[key.toStdString()] = *parseJson(badValue.toStdString());
  map["aniType"] = "Bubble";  // a good neighbour is still read
  QStringList fallbacks;
  const Settings read = Settings::fromMap(map, &fallbacks);
  // The lines are copied before the checks below run more code that might log.
  const QStringList lines = capture.lines;

  QCOMPARE(fallbacks, QStringList{key});
  QCOMPARE(read.toMap()[key.toStdString()], Settings().toMap()[key.toStdString()]);
  QCOMPARE(read.aniType, QStringLiteral("Bubble"));
  QCOMPARE(lines.size(), 1);
  QVERIFY(lines.first().contains(key));
  // The log may name the key but must not show the value, because some rows hold an admin key or a
  // password.
  QVERIFY2(!lines.first().contains(badValue), qPrintable(lines.first()));
}

// The expected column is the JSON text written after the read, so it shows the normal form: the
// number 50 becomes the text "50", and the integer 2 becomes 2.0.
void TestSettings::acceptedValueForms_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("expected");  // the key's value after a write of the record read
  QTest::newRow("page size as number") << "pagesize"
                                       << "50"
                                       << R"("50")";
  QTest::newRow("speed as integer") << "animSpeed"
                                    << "2"
                                    << "2.0";
  // Null is a real value for the wallpaper and means none. For a flag, as in the next row, it
  // means that the default applies.
  QTest::newRow("null wallpaper") << "backgroundimagedata"
                                  << "null"
                                  << "null";
  QTest::newRow("null flag keeps default") << "isshowheader"
                                           << "null"
                                           << "true";
  // The same 32 bits read as signed: -16728876 + 4294967296 = 4278238420, the default colour.
  QTest::newRow("signed colour") << "primarythemecolor"
                                 << "-16728876"
                                 << "4278238420";
  // An empty list is a choice of the user and must not be refilled with the default buttons.
  QTest::newRow("empty bar") << "bottomBarButtons"
                             << "[]"
                             << "[]";
  QTest::newRow("empty keywords") << "excludedList"
                                  << "[]"
                                  << "[]";
  QTest::newRow("empty admin key") << "adminkey"
                                   << R"("")"
                                   << R"("")";
}

void TestSettings::acceptedValueForms() {
  QFETCH(QString, key);
  QFETCH(QString, stored);
  QFETCH(QString, expected);
  // The map holds just the key under test. The missing ones take their defaults and do not count
  // as fallbacks.
  Json map = Json::object();
  map[key.toStdString()] = *parseJson(stored.toStdString());
  QStringList fallbacks;
  const Settings read = Settings::fromMap(map, &fallbacks);
  QVERIFY(fallbacks.isEmpty());
  QCOMPARE(dumpJson(read.toMap()[key.toStdString()]), expected);
}

void TestSettings::isExcluded_data() {
  QTest::addColumn<QStringList>("keywords");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("excluded");
  const QStringList defaults = Settings().excludedList;
  QTest::newRow("capitals") << defaults << "Best ADULT Songs" << true;
  // The keyword matches inside a word: "Top18+Hits" contains "18+", while "Route 18" in the next
  // row lacks the plus sign and passes.
  QTest::newRow("inside a word") << defaults << "Top18+Hits" << true;
  QTest::newRow("no plus sign") << defaults << "Route 18" << false;
  // Case is ignored on both sides, so capitals in the keyword must not prevent a match either.
  QTest::newRow("mixed case keyword") << QStringList{"KaraOke"} << "karaoke night" << true;
  QTest::newRow("no keywords") << QStringList{} << "xxx adult" << false;
}

void TestSettings::isExcluded() {
  QFETCH(QStringList, keywords);
  QFETCH(QString, text);
  QFETCH(bool, excluded);
  Settings s;
  s.excludedList = keywords;
  QCOMPARE(s.isExcluded(text), excluded);
}

void TestSettings::resetRestoresListsAndWallpaper() {
  Settings s;
  const Settings defaults;
  s.excludedList.clear();
  // Reversing keeps the number of entries, so only the checks on the first and last id show that
  // the order was restored.
  std::reverse(s.bottomBarButtons.begin(), s.bottomBarButtons.end());
  s.backgroundimagedata = QStringLiteral("AAAA");
  s.isAdminUser = true;
  // A plain reset drops the port too. Keeping it after a refused admin key is a rule of the
  // storage controller.
  s.tvmodePort = "7000";
  s.resetToDefault();
  QVERIFY(s == defaults);
  QCOMPARE(s.bottomBarButtons.first().id, QStringLiteral("home"));
  QCOMPARE(s.bottomBarButtons.last().id, QStringLiteral("audio_tracks"));
  QCOMPARE(s.excludedList.size(), 6);
  QVERIFY(!s.backgroundimagedata);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
