// The library pages' command texts: every form as the player reads it, and the quote rule on the values
// that come from the user or the player.
#include "core/commands/library_commands.h"
#include "core/helpers/json.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::cmd;

namespace {

// The page size 10, "contain" and "ASC" are fixed and return in the expected texts. The id and
// kind vary, and join to a key such as 5_video in the items request.
LibraryQuery query(const QString& libid = "5", const QString& kind = "video") {
  return {libid, kind, 10, "contain", "ASC"};
}

}  // namespace

// Checks the texts as plain strings, without a player or a page: a data row calls the builder
// while the table is filled, and the test compares the result.
class TestLibraryCommands : public QObject {
  Q_OBJECT

 private slots:
  void forms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("items next page")
        << libraryItemsNextPage(query(), 3, "abc", {12, 40})
        << "{'getlibraryitemsv207': '5_video','q':{'currentpage':3, 'pagesize':10,"
           "'wildcard':'contain', 'order':'ASC', 'q_str':'abc', 'artists':[12, 40]}}";
    // The artists builders can return no text at all; value_or("none") turns that into a value the
    // table can compare.
    QTest::newRow("artists search") << artistsSearch(query("5", "audio"), "ab").value_or("none")
                                    << "{'artists': {'libid': 5, 'tablename': 'audio', 'pagesize':10, "
                                       "'wildcard':'contain', 'order':'ASC', 'q_str':'ab'}}";
    QTest::newRow("artists next page") << artistsNextPage(query("5", "audio"), 2, "").value_or("none")
                                       << "{'artists': {'libid': 5, 'tablename': 'audio', 'currentpage':2, "
                                          "'pagesize':10, 'wildcard':'contain', 'order':'ASC', 'q_str':''}}";
    // The id stands without quotes in 'libid': 5, so one that is not a number would become part of
    // the message's structure. The builder gives no text for it.
    QTest::newRow("artists of a library id that is no number")
        << artistsSearch(query("5 OR 1"), "").value_or("none") << "none";
    QTest::newRow("artists next page, id no number")
        << artistsNextPage(query("x"), 2, "").value_or("none") << "none";
    QTest::newRow("play now") << addToAndPlay("1234_video") << "{'addtoandplay':'1234_video'}";
    QTest::newRow("add to next") << addToNext("1234_video") << "{'addtonext':'1234_video'}";
    QTest::newRow("add to playlist") << addToList("1234_video") << "{'addtolist':'1234_video'}";
    // The new state is appended to the key as _1 or _0, not sent as a field of its own.
    QTest::newRow("favourite on") << toggleFavorite("1234_video", true)
                                  << "{'togglefavorite':'1234_video_1'}";
    QTest::newRow("favourite off") << toggleFavorite("fav7", false) << "{'togglefavorite':'fav7_0'}";
    QTest::newRow("multi-add") << multiAddToPlaylist({"15_video", "16_video"})
                               << R"({'maddtlist': ["15_video","16_video"]})";
    // An empty selection still gives a complete message with an empty list; whether to send it is
    // up to the caller.
    QTest::newRow("multi-add of none") << multiAddToPlaylist({}) << "{'maddtlist': []}";
    QTest::newRow("add by artist") << addToListByArtist("audio", {3, 9})
                                   << "{'addtolistbyartist': {'tablename': 'audio', 'artists': [3, 9]}}";
    // The quote rule: typed text loses single quotes and backslashes, the player's values single quotes.
    QTest::newRow("typed search")
        << libraryItemsNextPage(query(), 2, "it's a \\ test", {})
        << "{'getlibraryitemsv207': '5_video','q':{'currentpage':2, 'pagesize':10,"
           "'wildcard':'contain', 'order':'ASC', 'q_str':'its a  test', 'artists':[]}}";
    // The quote is dropped and the rest kept, so vi'deo becomes video.
    QTest::newRow("player's kind") << artistsSearch(query("5", "vi'deo"), "").value_or("none")
                                   << "{'artists': {'libid': 5, 'tablename': 'video', 'pagesize':10, "
                                      "'wildcard':'contain', 'order':'ASC', 'q_str':''}}";
    // Left in, the quote would end the string after 1 and the brace would close the message early.
    QTest::newRow("key with a quote") << addToNext("1'}_video") << "{'addtonext':'1}_video'}";
    // These keys stand in double quotes, so a double quote inside is escaped and kept, not dropped
    // as a single quote is elsewhere.
    QTest::newRow("key in double quotes")
        << multiAddToPlaylist({"a\"b_video"}) << "{'maddtlist': [\"a\\\"b_video\"]}";
  }
  void forms() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
  }

  // The removal: exactly the player's layout, and JSON whatever the key holds.
  void removal_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("physical");
    QTest::newRow("ticked") << "1001_video" << true;
    QTest::newRow("cleared") << "1001_video" << false;
    // Each of these characters would break the JSON if it went in unescaped; parsing must give the
    // same key back.
    QTest::newRow("key with quotes and a backslash") << "a\"b\\c_video" << true;
  }
  // The key 1001_video is compared letter by letter, blanks and line breaks included. Every row is
  // then parsed, which also covers the key whose escaped form is not written out here.
  void removal() {
    QFETCH(QString, key);
    QFETCH(bool, physical);
    const QString text = removeFileFromDb(key, physical);
    if (key == "1001_video") {
      QCOMPARE(text, QStringLiteral(
                         "\n                {\"dbremovefiles\": {\n\n                                        "
                         "\"data\": [\"1001_video\"],\n\n                                        "
                         "\"delete_physical\": %1\n\n                                        }\n\n"
                         "                  }")
                         .arg(physical ? 1 : 0));
    }
    const Json parsed = Json::parse(text.toStdString());
    QCOMPARE(QString::fromStdString(parsed["dbremovefiles"]["data"][0].get<std::string>()), key);
    // The flag travels as the number 1 or 0, not as true or false.
    QCOMPARE(parsed["dbremovefiles"]["delete_physical"].get<int>(), physical ? 1 : 0);
  }
};

QTEST_MAIN(TestLibraryCommands)
#include "tst_library_commands.moc"
