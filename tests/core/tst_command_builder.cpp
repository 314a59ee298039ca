/*
 * Compares the command texts built for the player with exact expected strings, down to blanks and
 * the order of keys. The first tables cover the building blocks: the quote rule, JSON escaping and
 * the filling of numbered placeholders. The later ones cover the library, channel and admin
 * builders, whose results show the same rules at work. Many rows call the builder while the table
 * is being filled, so their test function only compares two finished strings. A changed blank or
 * quote in a builder therefore fails here even if the meaning stays the same.
 */
#include "core/commands/admin_commands.h"
#include "core/commands/library_commands.h"
#include "core/commands/tvshow_commands.h"
#include "core/helpers/command_builder.h"

#include <QtTest>

using namespace korvane;

class TestCommandBuilder : public QObject {
  Q_OBJECT
 private slots:
  // Single quotes are dropped from both kinds of text, since they would end a single-quoted value.
  // Backslashes are dropped only from typed text.
  void quoteRule_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain player text") << "Song A" << false << "Song A";
    QTest::newRow("player text loses quotes") << "Don't Stop" << false << "Dont Stop";
    // Paths that come from the player must keep their backslashes, or they would no longer name
    // the same file.
    QTest::newRow("player text keeps backslashes") << "C:\\Music\\a.mp3" << false << "C:\\Music\\a.mp3";
    // Characters are removed, not replaced by a blank, so the two blanks around the backslash both
    // remain.
    QTest::newRow("typed text loses quotes and backslashes") << "it's a \\ test" << true << "its a  test";
    // The result may be empty; the quotes leave nothing behind.
    QTest::newRow("typed text only quotes") << "'''" << true << "";
    QTest::newRow("typed text keeps double quotes") << "say \"hi\"" << true << "say \"hi\"";
    QTest::newRow("burmese kept") << QString::fromUtf8("မင်္ဂလာ'ပါ") << true << QString::fromUtf8("မင်္ဂလာပါ");
  }
  void quoteRule() {
    QFETCH(QString, value);
    QFETCH(bool, typed);
    QFETCH(QString, expected);
    QCOMPARE(cmd::singleQuoted(value, typed ? cmd::Source::User : cmd::Source::Player), expected);
  }

  // For double-quoted values nothing is dropped: special characters are escaped, so the original
  // text can be read back.
  void jsonEscaping_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc"
                           << "abc";
    QTest::newRow("double quote") << "a\"b"
                                  << "a\\\"b";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\\\b";
    QTest::newRow("single quote untouched") << "it's"
                                            << "it's";
    QTest::newRow("newline and tab") << "a\nb\tc"
                                     << "a\\nb\\tc";
    // The expected text is six characters, a backslash followed by u0001, not the control
    // character itself.
    QTest::newRow("control character") << QString(QChar(0x01)) << "\\u0001";
    QTest::newRow("non-ascii kept as utf-8") << QString::fromUtf8("ü") << QString::fromUtf8("ü");
  }
  void jsonEscaping() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(cmd::jsonEscaped(value), expected);
  }

  // The kind of Arg decides the treatment: user and player values follow the quote rule, json
  // values are escaped, and numbers and number lists go in without quotes.
  void fillPattern_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single value") << cmd::fill(u"{'chkadmin': '%1'}", {cmd::Arg::user(u"ke'y")})
                                  << "{'chkadmin': 'key'}";
    // Filling has to be a single pass. Replacing %1 first and then searching the result for %2
    // would also change the inserted text and give 'x' twice.
    QTest::newRow("value with a placeholder is not rescanned")
        << cmd::fill(u"{'a':'%1','b':'%2'}", {cmd::Arg::player(u"%2"), cmd::Arg::player(u"x")})
        << "{'a':'%2','b':'x'}";
    QTest::newRow("json value") << cmd::fill(u"{\"getnetworkfiles\": \"%1\" }", {cmd::Arg::json(u"a\"b")})
                                << "{\"getnetworkfiles\": \"a\\\"b\" }";
    QTest::newRow("number") << cmd::fill(u"{'vol': %1}", {cmd::Arg::number(-5)}) << "{'vol': -5}";
    // A placeholder without a value stays in the text, so a short argument list shows up in the
    // result.
    QTest::newRow("missing value keeps placeholder") << cmd::fill(u"%1 %2", {cmd::Arg::number(1)}) << "1 %2";
    // A percent sign that is not followed by a digit is ordinary text.
    QTest::newRow("percent sign alone") << cmd::fill(u"100% %1", {cmd::Arg::number(7)}) << "100% 7";
    QTest::newRow("number list") << cmd::fill(u"'artists':%1", {cmd::Arg::numbers({12, 40})})
                                 << "'artists':[12, 40]";
    // An empty list still gives brackets, which keeps the command well formed.
    QTest::newRow("empty number list")
        << cmd::fill(u"'artists':%1", {cmd::Arg::numbers({})}) << "'artists':[]";
    // The channel browser's three forms: a file name loses its single quotes, a search text its
    // backslashes too; the file step has no blank after the first comma.
    QTest::newRow("channel search") << cmd::tvShowSearch("Kid's\\TV.m3u", "it's a\\b")
                                    << "{'gettvshowitemsv3': ['Kids\\TV.m3u', '', 'its ab']}";
    QTest::newRow("channel file step") << cmd::tvShowFileStep("F'2", "news")
                                       << "{'gettvshowitemsv3': ['F2','', 'news']}";
    QTest::newRow("channel files") << cmd::tvShowFiles() << "{'gettvshowfiles': ''}";
  }
  void fillPattern() {
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QCOMPARE(result, expected);
  }

  // The braces fill a LibraryQuery in the order library id, table name, page size, wildcard and
  // sort order. The id and table name join to form `5_video` in the item queries but stay separate
  // in the artist queries.
  void libraryQueries_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    const cmd::LibraryQuery video5{"5", "video", 10, "contain", "ASC"};
    const cmd::LibraryQuery audio5{"5", "audio", 10, "contain", "ASC"};
    QTest::newRow("items, first page")
        << cmd::libraryItemsFirstPage(video5, "", {})
        << "{'getlibraryitemsv207': '5_video','q':{'pagesize':10,'wildcard':'contain', 'order':'ASC', "
           "'q_str':'', "
           "'artists':[]}}";
    // The table name keeps its case, and the artist numbers are joined with a comma and a blank.
    QTest::newRow("items with search and artists")
        << cmd::libraryItemsFirstPage({"3", "Video", 20, "start", "ASC"}, "ab", {12, 40})
        << "{'getlibraryitemsv207': '3_Video','q':{'pagesize':20,'wildcard':'start', 'order':'ASC', "
           "'q_str':'ab', "
           "'artists':[12, 40]}}";
    // Id, table name and search text are each cleaned before they are joined, so `5'` and `vi'deo`
    // give `5_video`.
    QTest::newRow("items: typed quotes and backslashes dropped, player quotes dropped")
        << cmd::libraryItemsFirstPage({"5'", "vi'deo", 10, "end", "ASC"}, "it's a \\ b", {})
        << "{'getlibraryitemsv207': '5_video','q':{'pagesize':10,'wildcard':'end', 'order':'ASC', "
           "'q_str':'its a  b', 'artists':[]}}";
    QTest::newRow("artists, opening form") << cmd::artistsOpening(video5, "")
                                           << "{'artists': {'libid': '5', 'tablename': "
                                              "'video','pagesize':10,'wildcard':'contain', 'order':'ASC', "
                                              "'q_str':''}}";
    // The id is quoted in this form, so it need not be a number: `a'b` simply loses its quote.
    QTest::newRow("artists, opening form with a typed filter")
        << cmd::artistsOpening({"a'b", "audio", 50, "start", "ASC"}, "o'k\\")
        << "{'artists': {'libid': 'ab', 'tablename': 'audio','pagesize':50,'wildcard':'start', "
           "'order':'ASC', "
           "'q_str':'ok'}}";
    QTest::newRow("artists, keyboard form") << cmd::artistsKeyboardSearch(audio5, "ab").value_or("<none>")
                                            << "{'artists': {'libid': 5, 'tablename': 'audio', "
                                               "'pagesize':10,'wildcard':'contain', 'order':'ASC', "
                                               "'q_str':'ab'}}";
    // Braces and commas are kept. With the quotes gone they cannot end the value and remain part
    // of the search text.
    QTest::newRow("artists, keyboard form drops typed quotes")
        << cmd::artistsKeyboardSearch(audio5, "'}}, {'x").value_or("<none>")
        << "{'artists': {'libid': 5, 'tablename': 'audio', 'pagesize':10,'wildcard':'contain', "
           "'order':'ASC', "
           "'q_str':'}}, {x'}}";
  }
  void libraryQueries() {
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QCOMPARE(result, expected);
  }

  // Unquoted values are whole numbers the remote parsed: anything else never reaches the command text.
  void unquotedNumbers_data() {
    // One text is tried in two roles. As a page size, bad text falls back to 10; as a library id
    // there is no fallback, and no command is built.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("pageSize");
    QTest::addColumn<bool>("keyboardSearchSent");
    QTest::newRow("whole number") << "20" << qint64(20) << true;
    // Only the form is checked, not the range, so a negative number passes.
    QTest::newRow("negative") << "-3" << qint64(-3) << true;
    QTest::newRow("empty") << "" << qint64(10) << false;
    QTest::newRow("letters after digits") << "5a" << qint64(10) << false;
    QTest::newRow("fraction") << "5.0" << qint64(10) << false;
    // Blanks are not trimmed; one in front is enough to refuse the number.
    QTest::newRow("blank around") << " 5" << qint64(10) << false;
    QTest::newRow("command text") << "1, 'x':1" << qint64(10) << false;
    // Twenty digits exceed the range of a qint64, whose maximum has nineteen, so the text is
    // refused instead of wrapping round.
    QTest::newRow("too large") << "99999999999999999999" << qint64(10) << false;
  }
  void unquotedNumbers() {
    QFETCH(QString, text);
    QFETCH(qint64, pageSize);
    QFETCH(bool, keyboardSearchSent);
    QCOMPARE(cmd::pageSizeOf(text), pageSize);
    // The page size in this query is fixed at 10, so the id alone decides whether a command comes
    // back.
    QCOMPARE(cmd::artistsKeyboardSearch({text, "audio", 10, "start", "ASC"}, "a").has_value(),
             keyboardSearchSent);
  }

  // The admin page's commands, byte for byte, with a key that needs the quote rule (single-quoted forms)
  // and JSON escaping (the encoder's forms).
  void adminCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    // The key is `k'e\y"`. Single-quoted forms drop the quote and the backslash and give `key"`;
    // the JSON forms keep everything and give `k'e\\y\"`.
    const QString key = QStringLiteral("k'e\\y\"");
    using cmd::FlyingTextOption;
    QTest::newRow("timer on") << cmd::sessionTimerOnOff(true, key)
                              << "{'sessiontimeronoff': {'onoff': 'true', 'adminkey': 'key\"'} }";
    QTest::newRow("timer off") << cmd::sessionTimerOnOff(false, key)
                               << "{'sessiontimeronoff': {'onoff': 'false', 'adminkey': 'key\"'} }";
    QTest::newRow("show on TV") << cmd::showHideSessionTime(true, key)
                                << "{'showhidesessiontime':{'adminkey': 'key\"', 'showhide': 'true'}}";
    // The opposite of `on` is `end` here, not `off`, and this command carries no key.
    QTest::newRow("start") << cmd::sessionOnEnd(true) << "{'sessiononend':'on'}";
    QTest::newRow("stop") << cmd::sessionOnEnd(false) << "{'sessiononend':'end'}";
    // The time is an array of two plain numbers in the order of the arguments.
    QTest::newRow("extend") << cmd::sessionPlus(1, 0, key)
                            << "{\"sessionplus\":{\"time\":[1,0],\"adminkey\":\"k'e\\\\y\\\"\"}}";
    QTest::newRow("new session") << cmd::sessionSet(59, 59, "123456")
                                 << "{\"sessionset\":{\"time\":[59,59],\"adminkey\":\"123456\"}}";
    // These switches are sent as the quoted digits '1' and '0', while the timer commands use the
    // words 'true' and 'false'.
    QTest::newRow("random colour") << cmd::flyingTextOption(FlyingTextOption::RandomColor, true, key)
                                   << "{'flytxtrcolor': '1', 'adminkey': 'key\"'}";
    QTest::newRow("animation off") << cmd::flyingTextOption(FlyingTextOption::Animation, false, key)
                                   << "{'flytxtanimation': '0', 'adminkey': 'key\"'}";
    QTest::newRow("live") << cmd::flyingTextOption(FlyingTextOption::Live, true, key)
                          << "{'flytxtislive': '1', 'adminkey': 'key\"'}";
    // The index goes in as an unquoted number, with a blank before the closing brace.
    QTest::newRow("template") << cmd::flyingTextChecked(true, key, 2)
                              << "{'flytxtchecked': '1', 'adminkey': 'key\"', 'index': 2 }";
    // The key is itself the value of the command; there is no separate adminkey entry.
    QTest::newRow("save") << cmd::flyingTextSave(key) << "{'flytxtsave': 'key\"'}";
  }
  void adminCommands() {
    QFETCH(QString, command);
    QTEST(command, "expected");
  }
};

QTEST_MAIN(TestCommandBuilder)
#include "tst_command_builder.moc"
