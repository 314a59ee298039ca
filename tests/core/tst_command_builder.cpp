/*
 * Checks how values are put into command texts: the removal of quotes by source, JSON escaping and
 * the filling of numbered placeholders. Each test is a pair, a _data slot that builds a table and
 * a slot that Qt runs once per row. In the fill test the patterns are already filled while the
 * table is built, so the test slot only compares.
 */
#include "core/helpers/command_builder.h"

#include <QtTest>

using namespace korvane;

class TestCommandBuilder : public QObject {
  Q_OBJECT
 private slots:
  // Both sources lose single quotes, but only typed text loses backslashes too. In the fourth row
  // the backslash goes and the blanks on both sides stay, which is why the expected text has two
  // spaces.
  void quoteRule_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain player text") << "Song A" << false << "Song A";
    QTest::newRow("player text loses quotes") << "Don't Stop" << false << "Dont Stop";
    QTest::newRow("player text keeps backslashes") << "C:\\Music\\a.mp3" << false << "C:\\Music\\a.mp3";
    QTest::newRow("typed text loses quotes and backslashes") << "it's a \\ test" << true << "its a  test";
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

  void jsonEscaping_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("double quote") << "a\"b" << "a\\\"b";
    QTest::newRow("backslash") << "a\\b" << "a\\\\b";
    QTest::newRow("single quote untouched") << "it's" << "it's";
    QTest::newRow("newline and tab") << "a\nb\tc" << "a\\nb\\tc";
    QTest::newRow("control character") << QString(QChar(0x01)) << "\\u0001";
    QTest::newRow("non-ascii kept as utf-8") << QString::fromUtf8("ü") << QString::fromUtf8("ü");
  }
  void jsonEscaping() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(cmd::jsonEscaped(value), expected);
  }

  void fillPattern_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single value") << cmd::fill(u"{'chkadmin': '%1'}", {cmd::Arg::user(u"ke'y")})
                                  << "{'chkadmin': 'key'}";
    // Filling must be a single pass: the first value is itself "%2" and has to survive as text.
    // Replacing one placeholder after the other would turn it into x as well.
    QTest::newRow("value with a placeholder is not rescanned")
        << cmd::fill(u"{'a':'%1','b':'%2'}", {cmd::Arg::player(u"%2"), cmd::Arg::player(u"x")})
        << "{'a':'%2','b':'x'}";
    QTest::newRow("json value") << cmd::fill(u"{\"getnetworkfiles\": \"%1\" }", {cmd::Arg::json(u"a\"b")})
                                << "{\"getnetworkfiles\": \"a\\\"b\" }";
    QTest::newRow("number") << cmd::fill(u"{'vol': %1}", {cmd::Arg::number(-5)}) << "{'vol': -5}";
    // A placeholder without a value stays visible in the result, and a percent sign with no digit
    // after it is plain text.
    QTest::newRow("missing value keeps placeholder") << cmd::fill(u"%1 %2", {cmd::Arg::number(1)}) << "1 %2";
    QTest::newRow("percent sign alone") << cmd::fill(u"100% %1", {cmd::Arg::number(7)}) << "100% 7";
  }
  void fillPattern() {
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QCOMPARE(result, expected);
  }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TestCommandBuilder)
#include "tst_command_builder.moc"
