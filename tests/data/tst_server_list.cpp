/*
 * Checks one player record, the list that holds such records, the WebSocket address built from a
 * record, and the edit of a listed record in place. Records and lists go out through toMap and
 * come back through fromMap, so the tests compare both the map itself and what is read from it.
 * Table-driven slots get their rows from the slot of the same name ending in _data. List entries
 * are shared pointers, which is why some checks compare the pointer and others the contents. The
 * online flag is run-time state that a stored map must not carry.
 */
#include "data/models/server_list.h"

#include <QtTest>

using namespace korvane;

namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON. Rows that test bad
// input therefore use well-formed JSON of the wrong shape.
Json parsed(const char* text) { return *parseJson(text); }

// Each call draws a new identity, so two players with equal names and addresses still differ in
// serverID. The port and the version fields keep their defaults.
ServerItemPtr player(const QString& name, const QString& ip) {
  auto item = std::make_shared<ServerItem>();
  item->serverID = ServerItem::newId();
  item->serverName = name;
  item->serverIP = ip;
  return item;
}

}  // namespace

class TestServerList : public QObject {
  Q_OBJECT
 private slots:
  void recordMapHasEightKeysAndNeverTheOnlineFlag();
  void recordDefaults_data();
  void recordDefaults();
  void unreadableListMapFailsAndKeepsTheList_data();
  void unreadableListMapFailsAndKeepsTheList();
  void listRoundTripIsOffline();
  void wsUrl_data();
  void wsUrl();
  void updateServer();
};

void TestServerList::recordMapHasEightKeysAndNeverTheOnlineFlag() {
  ServerItem item;
  item.serverID = ServerItem::newId();
  item.isServerOnline = true;
  item.versionNo = 207;
  // A UUID written without braces has 32 hex digits and 4 hyphens, which makes 36 characters.
  QCOMPARE(item.serverID.size(), 36);
  QCOMPARE(QUuid::fromString(item.serverID).version(), QUuid::Random);
  const Json map = item.toMap();
  QStringList keys;
  for (const auto& [key, value] : map.items()) keys.append(QString::fromStdString(key));
  // The comparison depends on order, so the keys must leave the map in this sequence and not
  // merely be present.
  QCOMPARE(keys, (QStringList{"serverID", "serverName", "serverIP", "serverPort", "isMatched", "versionNo",
                              "versionCode", "hasVersionWarning"}));
  QVERIFY(!map.contains("isServerOnline"));
  QCOMPARE(map["versionNo"].get<int>(), 207);
  // A version code that was not set is stored as an explicit null; the key itself stays in the
  // map.
  QVERIFY(map["versionCode"].is_null());
  QCOMPARE(map["serverPort"].get<std::string>(), std::string("8091"));
}

void TestServerList::recordDefaults_data() {
  QTest::addColumn<QString>("map");
  QTest::addColumn<QString>("port");
  QTest::addColumn<bool>("matched");
  QTest::addColumn<bool>("warning");
  QTest::addColumn<bool>("hasVersionNo");
  QTest::newRow("empty map") << "{}"
                             << "8091" << false << false << false;
  QTest::newRow("nulls") << R"({"serverPort":null,"isMatched":null,"versionNo":null})"
                         << "8091" << false << false << false;
  // Zero is a version like any other: the optional must hold 0 instead of being empty, so a reader
  // that tests the number for truth would fail this row.
  QTest::newRow("version 0 is present") << R"({"versionNo":0,"isMatched":true})"
                                        << "8091" << true << false << true;
  // The map claims that the player is online. The reader has to ignore this, and the last check of
  // the test expects false for every row.
  QTest::newRow("all given") << R"({"serverPort":"9000","hasVersionWarning":true,"isServerOnline":true})"
                             << "9000" << false << true << false;
}

void TestServerList::recordDefaults() {
  QFETCH(QString, map);
  QFETCH(QString, port);
  QFETCH(bool, matched);
  QFETCH(bool, warning);
  QFETCH(bool, hasVersionNo);
  // The temporary byte array lives until the end of this full expression, so the pointer into it
  // stays valid while the text is parsed.
  const std::optional<ServerItem> item = ServerItem::fromMap(parsed(map.toUtf8().constData()));
  QVERIFY(item);
  QCOMPARE(item->serverPort, port);
  QCOMPARE(item->isMatched, matched);
  QCOMPARE(item->hasVersionWarning, warning);
  QCOMPARE(item->versionNo.has_value(), hasVersionNo);
  QVERIFY(!item->isServerOnline);
}

void TestServerList::unreadableListMapFailsAndKeepsTheList_data() {
  QTest::addColumn<QString>("map");
  QTest::newRow("servers missing") << R"({"currentServerIndex":0})";
  QTest::newRow("servers not a list") << R"({"servers":{}})";
  // Text is not converted to a number, not even "0". A missing index, by contrast, is accepted, as
  // the round-trip test shows.
  QTest::newRow("index as text") << R"({"currentServerIndex":"0","servers":[]})";
  QTest::newRow("not a map") << R"([])";
}

void TestServerList::unreadableListMapFailsAndKeepsTheList() {
  QFETCH(QString, map);
  ServerList list;
  // Zero differs from the -1 that a map without an index gives, so a failed read that had already
  // reset the list would be noticed.
  list.currentServerIndex = 0;
  list.servers = {player("Kept", "127.0.0.5")};
  const ServerItemPtr kept = list.servers.first();
  QString error;
  QVERIFY(!list.fromMap(parsed(map.toUtf8().constData()), &error));
  QVERIFY(!error.isEmpty());
  QCOMPARE(list.servers.size(), 1);
  // This compares pointers: the very same record must still be in the list, not an equal copy.
  QCOMPARE(list.servers.first(), kept);
  QCOMPARE(list.currentServerIndex, 0);
}

void TestServerList::listRoundTripIsOffline() {
  ServerList list;
  list.currentServerIndex = 1;
  list.servers = {player("Local Player 1", "127.0.0.2"), player("Bar", "127.0.0.3")};
  list.servers[0]->isServerOnline = true;
  list.servers[0]->isMatched = true;
  list.servers[1]->versionNo = 210;
  list.servers[1]->versionCode = QStringLiteral("2.1.0");
  list.servers[1]->hasVersionWarning = true;
  const Json map = list.toMap();
  QCOMPARE(QString::fromStdString(map.begin().key()), QStringLiteral("currentServerIndex"));

  ServerList read;
  // The map is turned into text and parsed again, so the values must survive as JSON and not just
  // as an object in memory.
  QVERIFY(read.fromMap(*parseJson(map.dump())));
  QCOMPARE(read.currentServerIndex, 1);
  QCOMPARE(read.servers.size(), 2);
  // The flag was set before the map was made and is not stored. Clearing it on the original lets
  // the whole records match.
  list.servers[0]->isServerOnline = false;
  for (int i = 0; i < 2; ++i) QVERIFY(*read.servers[i] == *list.servers[i]);

  ServerList noIndex;
  QVERIFY(noIndex.fromMap(parsed(R"({"servers":[]})")));
  QCOMPARE(noIndex.currentServerIndex, -1);
}

// An empty url means that the address or port was refused. The accepted rows are dotted IPv4
// addresses with a port from 1 to 65535.
void TestServerList::wsUrl_data() {
  QTest::addColumn<QString>("ip");
  QTest::addColumn<QString>("port");
  QTest::addColumn<QString>("url");
  QTest::newRow("plain") << "127.0.0.20"
                         << "8091"
                         << "ws://127.0.0.20:8091";
  QTest::newRow("no address") << ""
                              << "8091"
                              << "";
  QTest::newRow("path smuggled in the address") << "127.0.0.1/evil?x="
                                                << "8091"
                                                << "";
  QTest::newRow("port in the address") << "127.0.0.1:80"
                                       << "8091"
                                       << "";
  QTest::newRow("host name") << "player.example"
                             << "8091"
                             << "";
  QTest::newRow("spaces") << " 127.0.0.1"
                          << "8091"
                          << "";
  QTest::newRow("part over 255") << "127.0.0.256"
                                 << "8091"
                                 << "";
  QTest::newRow("port zero") << "127.0.0.1"
                             << "0"
                             << "";
  QTest::newRow("port too large") << "127.0.0.1"
                                  << "65536"
                                  << "";
  QTest::newRow("port with path") << "127.0.0.1"
                                  << "80/x"
                                  << "";
  // Leading zeros are read as decimal, not octal: 010 becomes 10 rather than 8, and port 08091
  // becomes 8091.
  QTest::newRow("leading zeros") << "127.000.0.010"
                                 << "08091"
                                 << "ws://127.0.0.10:8091";
  QTest::newRow("highest port") << "127.0.0.1"
                                << "65535"
                                << "ws://127.0.0.1:65535";
}

void TestServerList::wsUrl() {
  QFETCH(QString, ip);
  QFETCH(QString, port);
  QFETCH(QString, url);
  ServerItem item;
  item.serverIP = ip;
  item.serverPort = port;
  QCOMPARE(item.getWSUrl(), url);
}

void TestServerList::updateServer() {
  ServerList list;
  list.servers = {player("A", "127.0.0.2")};
  const ServerItemPtr held = list.servers.first();  // what the link keeps
  held->isServerOnline = true;
  held->versionNo = 207;
  held->versionCode = QStringLiteral("2.0.7");
  held->hasVersionWarning = true;

  // The copy has the address of the held record but a new identity. The lookup goes by serverID,
  // so nothing matches, null comes back and the held record keeps its name.
  ServerItem unknown = *held;
  unknown.serverID = ServerItem::newId();
  unknown.serverName = "Other";
  QCOMPARE(list.updateServer(unknown), ServerItemPtr());
  QCOMPARE(held->serverName, QStringLiteral("A"));

  ServerItem edited;
  edited.serverID = held->serverID;
  edited.serverName = "Renamed";
  edited.serverIP = "127.0.0.9";
  edited.serverPort = "9001";
  // The result is the held pointer itself. The record is changed in place, so whoever kept that
  // pointer sees the new address without looking it up again.
  QCOMPARE(list.updateServer(edited), held);
  QCOMPARE(held->serverName, QStringLiteral("Renamed"));
  QCOMPARE(held->getWSUrl(), QStringLiteral("ws://127.0.0.9:9001"));
  QVERIFY(held->isServerOnline);
  // The version details described the player at the old address, and the edit carries none, so
  // they are cleared while the online flag is left alone.
  QVERIFY(!held->versionNo && !held->versionCode && !held->hasVersionWarning);
  QCOMPARE(held->toString(),
           QStringLiteral("[ %1, Renamed, 127.0.0.9, 9001, false, Warning: false ]").arg(held->serverID));
}

QTEST_MAIN(TestServerList)
#include "tst_server_list.moc"
