// Observable values, the controller registry, log redaction, address parsing and the overlay's record of
// snack bars.
#include "core/helpers/address.h"
#include "core/helpers/log.h"
#include "core/helpers/observable.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"

#include <QtTest>

using namespace korvane;

namespace {

// Count constructions and onClose calls across all CounterController objects, so tests can tell a
// reused controller from a rebuilt one.
int g_built = 0;
int g_closed = 0;

class CounterController : public Controller {
 public:
  CounterController() { ++g_built; }
  void onClose() override { ++g_closed; }
  int value = 0;
};

class OtherController : public Controller {};
class PermanentController : public Controller {};

}  // namespace

class TestCorePatterns : public QObject {
  Q_OBJECT
 private slots:
  // Qt runs this before each test. The counters are zeroed after the reset, so a controller closed
  // by the reset does not count in the next test.
  void init() {
    Registry::instance().reset();
    g_built = g_closed = 0;
  }

  void observableNotifiesOnlyOnChange() {
    Observable<int> value(1);
    QObject context;
    QList<int> seen;
    // observe reports the current value at once and then each change, while onChange further down
    // reports changes only. Setting 1 again returns false and adds nothing; setting 2 makes the
    // list 1, 2.
    value.observe(&context, [&](const int& v) { seen << v; });
    QCOMPARE(seen, QList<int>{1});  // current value at once
    QVERIFY(!value.set(1));
    QVERIFY(value.set(2));
    QCOMPARE(seen, (QList<int>{1, 2}));
    Observable<QList<int>> list;
    int lists = 0;
    list.onChange(&context, [&](const QList<int>&) { ++lists; });
    // Editing in place notifies nobody; observers hear of it only at refresh, so several edits can
    // share one notification.
    list.edit().append(3);
    QCOMPARE(lists, 0);
    list.refresh();
    QCOMPARE(lists, 1);
  }

  void observerEndsWithItsContext() {
    Observable<int> value(1);
    int calls = 0;
    {
      // The context object bounds the subscription. The change to 2 is counted while it lives, the
      // change to 3 comes after its end, and the count stays at 1.
      QObject context;
      value.onChange(&context, [&](const int&) { ++calls; });
      value.set(2);
    }
    value.set(3);
    QCOMPARE(calls, 1);
  }

  void lazyRegistrationBuildsOnceAndKeepsFirstRegistration() {
    Registry& r = Registry::instance();
    r.lazyPut<CounterController>();
    QCOMPARE(g_built, 0);
    CounterController* first = r.find<CounterController>();
    QVERIFY(first);
    first->value = 7;
    r.lazyPut<CounterController>(
        [] { return new CounterController; });  // a later registration changes nothing
    QCOMPARE(r.find<CounterController>(), first);
    QCOMPARE(g_built, 1);
  }

  void disposalByLifetime_data() {
    QTest::addColumn<int>("lifetime");
    QTest::addColumn<bool>("registeredAfter");
    // Both lifetimes close the object on dispose. Lazy also forgets the registration, so the next
    // find gives null and one object was built in all; LazyRecreated keeps it, and the next find
    // builds a second.
    QTest::newRow("lazy: registration removed") << int(Lifetime::Lazy) << false;
    QTest::newRow("re-created on demand") << int(Lifetime::LazyRecreated) << true;
  }
  void disposalByLifetime() {
    QFETCH(int, lifetime);
    QFETCH(bool, registeredAfter);
    Registry& r = Registry::instance();
    // The table carries the lifetime as an int, which Qt's test data handles without a metatype
    // declaration for the enum.
    r.lazyPut<CounterController>(Lifetime(lifetime));
    QVERIFY(r.find<CounterController>());
    QVERIFY(r.dispose<CounterController>());
    QCOMPARE(g_closed, 1);
    QCOMPARE(r.isRegistered<CounterController>(), registeredAfter);
    CounterController* again = r.find<CounterController>();
    QCOMPARE(again != nullptr, registeredAfter);
    QCOMPARE(g_built, registeredAfter ? 2 : 1);
  }

  void permanentIsNeverDisposedAndUnknownIsNull() {
    Registry& r = Registry::instance();
    auto* permanent = r.putPermanent(new PermanentController);
    // dispose answers false for a permanent controller and leaves it in place; a type that was
    // never registered gives null from find.
    QVERIFY(!r.dispose<PermanentController>());
    QCOMPARE(r.find<PermanentController>(), permanent);
    QCOMPARE(r.find<OtherController>(), nullptr);
  }

  // A run that shows snack bars for hours keeps only the latest ones.
  void noticeRecordIsBounded() {
    Overlay& overlay = Overlay::instance();
    overlay.clearNotices();
    const int shown = int(Overlay::kNoticeHistory) * 3;
    for (int i = 0; i < shown; ++i) overlay.showSnackBar(QString::number(i), QString());
    QCOMPARE(overlay.notices().size(), Overlay::kNoticeHistory);
    QCOMPARE(overlay.notices().back().title, QString::number(shown - 1));
    QCOMPARE(overlay.notices().front().title, QString::number(shown - int(Overlay::kNoticeHistory)));
    overlay.clearNotices();
  }

  void secretsAreRedactedInEveryLine() {
    log::install();
    log::setSecrets({"adm1nKey", "", "userKey", "tvPass"});
    QStringList lines;
    // The observer gets the finished line, so the checks below cover what is really handed on, for
    // both the streaming and the printf style of logging.
    const int id = log::addObserver([&](QtMsgType, const QString&, const QString& line) { lines << line; });
    qInfo() << "{'chkadmin': 'adm1nKey'}";
    qWarning("user %s and %s", "userKey", "tvPass");
    log::removeObserver(id);
    QCOMPARE(lines.size(), 2);
    QVERIFY(!lines.join('\n').contains("adm1nKey"));
    QVERIFY(!lines.join('\n').contains("userKey"));
    QVERIFY(!lines.join('\n').contains("tvPass"));
    // Only the secret itself is replaced; the quotes around it remain, so the shape of the command
    // can still be read in the log.
    QVERIFY(lines[0].contains("'***'"));
    // A secret that contains another one is hidden whole.
    log::setSecrets({"abc", "abcdef"});
    // Replacing the shorter secret first would turn abcdef into ***def and reveal its tail.
    QCOMPARE(log::redact("x abcdef y abc"), QString("x *** y ***"));
    // The secrets belong to the process, not to this test, so they are emptied for the tests that
    // follow.
    log::setSecrets({});
  }

  void addresses_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "127.0.0.1"
                           << "8091"
                           << "ws://127.0.0.1:8091";
    QTest::newRow("blanks trimmed") << " 127.0.0.5 "
                                    << " 80 "
                                    << "ws://127.0.0.5:80";
    QTest::newRow("leading zeros canonical") << "127.000.0.01"
                                             << "8091"
                                             << "ws://127.0.0.1:8091";
    QTest::newRow("host name refused") << "localhost"
                                       << "8091"
                                       << "";
    QTest::newRow("octet too big") << "127.0.0.256"
                                   << "8091"
                                   << "";
    QTest::newRow("path injection refused") << "127.0.0.1/x"
                                            << "8091"
                                            << "";
    QTest::newRow("three octets") << "127.0.1"
                                  << "8091"
                                  << "";
    QTest::newRow("port zero") << "127.0.0.1"
                               << "0"
                               << "";
    QTest::newRow("port too big") << "127.0.0.1"
                                  << "65536"
                                  << "";
    QTest::newRow("port with letters") << "127.0.0.1"
                                       << "80a"
                                       << "";
    QTest::newRow("port empty") << "127.0.0.1"
                                << ""
                                << "";
    QTest::newRow("port max") << "127.0.0.1"
                              << "65535"
                              << "ws://127.0.0.1:65535";
  }
  void addresses() {
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, url);
    const auto built = address::webSocketUrl(ip, port);
    QCOMPARE(built ? built->toString() : QString(), url);
  }
};

QTEST_MAIN(TestCorePatterns)
#include "tst_core_patterns.moc"
