/*
 * Starts an in-process player for each test and checks it from outside, over WebSocket and HTTP.
 * Requests go out through Client and httpRequest(), and the checks compare the answers with what
 * the player itself recorded: text and binary frames, HTTP requests and upload parts. Tests with a
 * matching _data function run once per row. Most tests use the shared m_player, while those about
 * hosts and neighbouring addresses build their own. Answers arrive through the Qt event loop, so a
 * check on a reply has to wait with a signal spy or a QTRY macro.
 */
#include "fake_playback.h"
#include "fake_player.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <functional>
#include <memory>

using Json = fake::Json;

namespace {

// A remote-side WebSocket that keeps every text frame it receives.
struct Client {
  QWebSocket socket;
  // Frames stay in order of arrival. A test that expects a second frame with the same key must
  // clear this list first, because answer() returns the earliest match.
  QStringList received;

  // The lambda captures this, so a Client has to stay where it was built for as long as its socket
  // lives.
  Client() {
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& t) { received.append(t); });
  }
  // Returns false when the time runs out but does not abort the attempt, so the same socket may
  // still connect later; refusedAndHeldConnects() relies on that.
  bool open(const QString& url, int timeoutMs = 8000) {
    QSignalSpy connected(&socket, &QWebSocket::connected);
    socket.open(QUrl(url));
    // wait() only reports a signal that arrives while it waits, so the second test covers one that
    // the spy had already caught.
    return connected.wait(timeoutMs) || !connected.isEmpty();
  }
  // The first received frame that holds the key, parsed; null when none.
  Json answer(const char* key) const {
    for (const QString& text : received) {
      // With exceptions turned off, a frame that is not JSON gives a discarded value, which fails
      // is_object() and is skipped.
      const Json value = Json::parse(text.toStdString(), nullptr, false);
      if (value.is_object() && value.contains(key)) return value;
    }
    // Becomes a null Json, which callers test with is_null(). A match returns the whole frame, so
    // callers index it by the key once more.
    return nullptr;
  }
};

struct HttpAnswer {
  int status = 0;
  QByteArray body;
  // Looks a header up without regard to case and gives an empty array when it is absent.
  std::function<QByteArray(const QByteArray&)> header;
};

// Blocks until the reply has finished. A null body means GET, while a body that is empty but not
// null would still be sent as a POST.
HttpAnswer httpRequest(const QString& url, const QByteArray& postBody = {}) {
  static QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  // Shorter than the wait below, so a stalled transfer is aborted and still emits finished before
  // the spy gives up.
  request.setTransferTimeout(8000);
  QNetworkReply* reply = nullptr;
  if (postBody.isNull()) {
    reply = manager.get(request);
  } else {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    reply = manager.post(request, postBody);
  }
  QSignalSpy finished(reply, &QNetworkReply::finished);
  // The result is not checked here: without an HTTP response the status attribute is invalid and
  // converts to 0, which then fails the caller's comparison.
  finished.wait(10000);
  HttpAnswer answer;
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  answer.body = reply->readAll();
  const auto pairs = reply->rawHeaderPairs();
  // The pairs are captured by value so that the lookup keeps working after the reply is deleted.
  answer.header = [pairs](const QByteArray& name) {
    for (const auto& p : pairs)
      if (p.first.compare(name, Qt::CaseInsensitive) == 0) return p.second;
    return QByteArray();
  };
  reply->deleteLater();
  return answer;
}

// The size is tested first because the indexing after it needs those elements to exist. Only
// columns 1 to 3 are checked by type.
bool isMediaRow(const Json& row) {
  return row.is_array() && row.size() >= 9 && row[1].is_string() && row[2].is_number_integer() &&
         row[3].is_string();
}

}  // namespace

class TestFakePlayer : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init() and cleanup() around every test function and every data row, so records
  // and settings never carry over from one row to the next.
  void init();
  void cleanup();

  void initialRequest_data();
  void initialRequest();
  void overriddenAnswers();
  void mediaRanges_data();
  void mediaRanges();
  void portToken_data();
  void portToken();
  void infoProbe_data();
  void infoProbe();
  void playVideoAndTvPage();
  void uploadRecordsParts();
  void playbackCommandsPushState();
  void garbageIsRecordedAndSurvived();
  void stopAnswering();
  void refusedAndHeldConnects();
  void refusesNonLoopbackHost();
  void twoPlayersSideBySide();

 private:
  std::unique_ptr<FakePlayer> m_player;
};

void TestFakePlayer::init() {
  m_player = std::make_unique<FakePlayer>();
  // Port 0 leaves the choice of a free port to the system, so tests must take the real one from
  // wsUrl(), baseUrl(), wsPort() or webPort() after start().
  m_player->setWsPort(0);
  m_player->setWebPort(0);
  // The rows in initialRequest_data() send this same key; changing it here alone would turn the
  // "chkadmin right" row into a failure.
  m_player->setAdminKey(QStringLiteral("424242"));
  // When this fails, Qt Test skips the test body, so no test runs against a player that did not
  // start.
  QVERIFY2(m_player->start(), qPrintable(m_player->errorString()));
}

void TestFakePlayer::cleanup() { m_player.reset(); }

// The rows assume the 100-byte file built in mediaRanges(). first and length give the slice
// expected as the body.
void TestFakePlayer::mediaRanges_data() {
  QTest::addColumn<QByteArray>("range");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("contentRange");
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("length");
  QTest::newRow("whole") << QByteArray() << 200 << QByteArray() << 0 << 100;
  // Both ends of a byte range are inclusive, so 10-19 is 19 - 10 + 1 = 10 bytes.
  QTest::newRow("middle") << QByteArray("bytes=10-19") << 206 << QByteArray("bytes 10-19/100") << 10 << 10;
  QTest::newRow("to the end") << QByteArray("bytes=90-") << 206 << QByteArray("bytes 90-99/100") << 90 << 10;
  // A suffix range counts from the end: the last 5 of 100 bytes start at 100 - 5 = 95.
  QTest::newRow("suffix") << QByteArray("bytes=-5") << 206 << QByteArray("bytes 95-99/100") << 95 << 5;
  // The start lies beyond the last byte, 99, so there is no slice to send and the header carries
  // only the total size. first and length go unused in this row.
  QTest::newRow("past the end") << QByteArray("bytes=200-") << 416 << QByteArray("bytes */100") << 0 << 0;
}

// "/media/<name>" serves the given file and answers byte ranges as players ask for them.
void TestFakePlayer::mediaRanges() {
  QFETCH(QByteArray, range);
  QFETCH(int, status);
  QFETCH(QByteArray, contentRange);
  QFETCH(int, first);
  QFETCH(int, length);
  QTemporaryDir dir;
  QByteArray content;
  // The letters repeat every 26 bytes, so a slice from a slightly wrong offset shows up: byte 10
  // is 'K' and byte 90 is 'M' (90 % 26 = 12).
  for (int i = 0; i < 100; ++i) content.append(char('A' + i % 26));
  QFile file(dir.filePath(QStringLiteral("clip.bin")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
  // Closing flushes the content to disk before the player is asked to serve it.
  file.close();
  m_player->media().setMediaFile(QStringLiteral("clip.bin"), file.fileName());
  QNetworkAccessManager manager;
  QNetworkRequest request(QUrl(m_player->baseUrl() + QStringLiteral("/media/clip.bin")));
  // The "whole" row must send no Range header at all, since it expects a plain 200 and no
  // Content-Range.
  if (!range.isEmpty()) request.setRawHeader("Range", range);
  QNetworkReply* reply = manager.get(request);
  QSignalSpy finished(reply, &QNetworkReply::finished);
  QVERIFY(finished.wait(4000));
  QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
  QCOMPARE(reply->rawHeader("Content-Range"), contentRange);
  if (status != 416) QCOMPARE(reply->readAll(), content.mid(first, length));
  reply->deleteLater();
}

// key is the member name the answer comes under. For the 'get' commands that is the requested
// value, for the others the command's own key.
void TestFakePlayer::initialRequest_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("key");
  // The connect-time requests exactly as the remote writes them.
  QTest::newRow("chkadmin right") << "{'chkadmin': '424242'}"
                                  << "chkadmin";
  // A wrong key is still answered under the same name; initialRequest() expects the value false
  // here.
  QTest::newRow("chkadmin wrong") << "{'chkadmin': '000000'}"
                                  << "chkadmin";
  QTest::newRow("sessioninfo") << "{'sessioninfo': '424242'}"
                               << "sessioninfo";
  QTest::newRow("gas") << "{'get': 'gas'}"
                       << "gas";
  QTest::newRow("kb") << "{'get': 'kb'}"
                      << "kb";
  QTest::newRow("getlibraries") << "{'get': 'getlibraries'}"
                                << "getlibraries";
  QTest::newRow("getplaylistcollection") << "{'get': 'getplaylistcollection'}"
                                         << "getplaylistcollection";
  QTest::newRow("getplaylistitems") << "{'get': 'getplaylistitems'}"
                                    << "getplaylistitems";
  QTest::newRow("getfavoriteitems") << "{'get': 'getfavoriteitems'}"
                                    << "getfavoriteitems";
  QTest::newRow("geteq") << "{'get': 'geteq'}"
                         << "geteq";
  QTest::newRow("getemojimsg") << "{'get': 'getemojimsg'}"
                               << "getemojimsg";
  QTest::newRow("getuserfiles") << "{'getuserfiles': ',,' }"
                                << "getuserfiles";
  QTest::newRow("getnetworkfiles") << "{\"getnetworkfiles\": \",,\" }"
                                   << "getnetworkfiles";
  QTest::newRow("gettvshowfilev3") << "{'get':'gettvshowfilev3', 'q':''}"
                                   << "gettvshowfilev3";
  QTest::newRow("flytxt") << "{'flytxt': '424242'}"
                          << "flytxt";
}

void TestFakePlayer::initialRequest() {
  QFETCH(QString, command);
  QFETCH(QString, key);
  Client client;
  QVERIFY(client.open(m_player->wsUrl()));
  client.socket.sendTextMessage(command);
  const std::string k = key.toStdString();
  QTRY_VERIFY_WITH_TIMEOUT(!client.answer(k.c_str()).is_null(), 8000);
  // Copies the value out, because answer() returns a temporary that is gone after this statement.
  const Json v = client.answer(k.c_str())[k];

  // The shapes the remote's dispatcher insists on.
  static const QHash<QString, std::function<bool(const Json&)>> shapes = {
      {"chkadmin", [](const Json& j) { return j.is_boolean(); }},
      {"sessioninfo",
       [](const Json& j) {
         return j.is_object() && j["onoff"].is_boolean() && j["sessionofftime"].is_number_integer() &&
                j["showhide"].is_boolean() && j["sessionend"].is_boolean();
       }},
      {"gas", [](const Json& j) { return j.is_object() && j["ar"] == true && j["du"].is_array(); }},
      {"kb",
       [](const Json& j) {
         return j.is_array() && !j.empty() && j[0]["name"].is_string() && j[0]["keys"][0].is_array();
       }},
      {"getlibraries",
       [](const Json& j) {
         // Rows may come in any order, but at least one of each kind is needed. A malformed row
         // fails the whole answer at once, and an empty list fails as well.
         bool video = false, audio = false;
         for (const Json& row : j) {
           if (!row.is_array() || row.size() < 3 || !row[1].is_string() || !row[2].is_string()) return false;
           const QString kind = QString::fromStdString(row[2].get<std::string>()).toLower();
           video |= kind == "video";
           audio |= kind == "audio";
         }
         return video && audio;
       }},
      {"getplaylistcollection",
       [](const Json& j) { return j.is_array() && !j.empty() && j[0]["filename"].is_string(); }},
      {"getplaylistitems",
       [](const Json& j) {
         return j.is_object() && j["currentIndex"].is_number() && j["randomMode"] == false &&
                j["items"].is_array() && !j["items"].empty() && j["items"][0]["fileid"].is_number_integer() &&
                j["items"][0]["filepath"].is_string() && j["items"][0]["title"].is_string();
       }},
      {"getfavoriteitems", [](const Json& j) { return j.is_array() && !j.empty() && isMediaRow(j[0]); }},
      {"geteq",
       [](const Json& j) {
         // is_number_float() is false for a number written without a fraction: 12 parses as an
         // integer, 12.0 as a real.
         return j.is_array() && j.size() == 3 && j[0].size() == 18 && j[1].is_number_float() &&
                j[2].is_number_float();
       }},
      {"getemojimsg",
       [](const Json& j) { return j.is_object() && j["emoji"].is_array() && j["message"].is_array(); }},
      {"getuserfiles",
       [](const Json& j) {
         return j.is_object() && j["root"] == "" && j["dirs"].is_array() && j["files"].is_array();
       }},
      {"getnetworkfiles",
       [](const Json& j) {
         return j.is_object() && j["filelist"].is_array() && j["filelist"][0]["name"].is_string() &&
                j["filelist"][0]["full_path"].is_string();
       }},
      {"gettvshowfilev3",
       [](const Json& j) {
         return j.is_array() && j[0]["filename"].is_string() && j[0]["groupdata"][0].is_array();
       }},
      {"flytxt",
       [](const Json& j) {
         return j["isShow"].is_boolean() && j["animation"].is_boolean() && j["random_color"].is_boolean() &&
                j["templates"].is_array();
       }},
  };
  // Every key in initialRequest_data() needs an entry in the table: a missing one yields an empty
  // std::function, and calling that throws. The dump shows the offending answer on failure.
  QVERIFY2(shapes.value(key)(v), v.dump().c_str());
  // The expected value hangs on the row's name, so renaming the "chkadmin right" row would make
  // this comparison expect false for it.
  if (key == "chkadmin") QCOMPARE(v.get<bool>(), QByteArray(QTest::currentDataTag()) == "chkadmin right");
  if (key == "geteq")  // reals keep their fraction on the wire
    QVERIFY(client.received.constLast().endsWith(QStringLiteral(",12.0,12.0]}")));
  // The player keeps the frame exactly as it was sent, single quotes included, and this client
  // sent nothing else.
  QCOMPARE(m_player->receivedTextFrames(), QStringList{command});
}

void TestFakePlayer::overriddenAnswers() {
  // The plain setter takes only the value and the player wraps it under the key; the raw setter
  // below takes the complete frame text, sent unchanged.
  m_player->setInitialAnswer(QStringLiteral("gas"), Json{{"ar", false}});
  m_player->setInitialAnswerRaw(QStringLiteral("geteq"), QStringLiteral("{\"geteq\":[[0,0],12,0]}"));
  m_player->setInitialAnswerRaw(QStringLiteral("kb"), QString());  // no answer at all
  Client client;
  QVERIFY(client.open(m_player->wsUrl()));
  // The silenced request goes first, so an unwanted answer to it would arrive ahead of the other
  // two and break the comparison of the list.
  for (const char* command : {"{'get': 'kb'}", "{'get': 'gas'}", "{'get': 'geteq'}"})
    client.socket.sendTextMessage(QString::fromLatin1(command));
  QTRY_COMPARE(client.received.size(), 2);
  QCOMPARE(client.received, (QStringList{"{\"gas\":{\"ar\":false}}", "{\"geteq\":[[0,0],12,0]}"}));
}

// Tokens are base-36 numbers padded to three digits. For 8091: 6 * 1296 + 8 * 36 + 27, and digit
// 27 is 'r', giving "68r". The largest value that fits is 36 * 36 * 36 - 1 = 46655.
void TestFakePlayer::portToken_data() {
  QTest::addColumn<int>("port");
  QTest::addColumn<QString>("token");
  QTest::newRow("default ws") << 8091 << "68r";
  QTest::newRow("default web") << 5000 << "3uw";
  QTest::newRow("padded") << 1 << "001";
  QTest::newRow("largest") << 46655 << "zzz";
}

void TestFakePlayer::portToken() {
  QFETCH(int, port);
  QFETCH(QString, token);
  QCOMPARE(fake::portToken(port), token);
}

// Legacy mode takes away only the info path; the remoteapp page answers in both modes, with or
// without a trailing slash in legacy mode.
void TestFakePlayer::infoProbe_data() {
  QTest::addColumn<bool>("legacy");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("status");
  QTest::newRow("current info") << false << "/api/info" << 200;
  QTest::newRow("current remoteapp") << false << "/remoteapp" << 200;
  QTest::newRow("legacy info") << true << "/api/info" << 404;
  QTest::newRow("legacy remoteapp") << true << "/remoteapp" << 200;
  QTest::newRow("legacy remoteapp slash") << true << "/remoteapp/" << 200;
  QTest::newRow("unknown") << false << "/nothing" << 404;
}

void TestFakePlayer::infoProbe() {
  QFETCH(bool, legacy);
  QFETCH(QString, path);
  QFETCH(int, status);
  m_player->setLegacy(legacy);
  m_player->setVersion(20260915, QStringLiteral("2.7.9"));
  const HttpAnswer answer = httpRequest(m_player->baseUrl() + path);
  QCOMPARE(answer.status, status);
  if (path == "/api/info" && status == 200) {
    QVERIFY(answer.body.contains("korvane"));
    const QByteArray token = answer.header("X-WS-Port");
    QCOMPARE(token.size(), 3);
    // Reading the token back in base 36 must give the port the player really listens on, not the 0
    // it was configured with.
    QCOMPARE(token.toInt(nullptr, 36), int(m_player->wsPort()));
    QCOMPARE(answer.header("X-Server-Version-No"), QByteArray("20260915"));
    QCOMPARE(answer.header("X-Server-Version-Code"), QByteArray("2.7.9"));
  }
  // The probe is recorded whether it was served or not, so the 404 rows are checked here too.
  QCOMPARE(m_player->httpRequests().size(), 1);
  QCOMPARE(m_player->httpRequests().constFirst().path, path);
  QCOMPARE(m_player->httpRequests().constFirst().status, status);
}

void TestFakePlayer::playVideoAndTvPage() {
  m_player->setTvPassword(QStringLiteral("abcdefghij"));
  const QString base = m_player->baseUrl();
  HttpAnswer ok =
      httpRequest(base + "/play_video", R"({"file_path":"D:\\Media\\a.mp4","password":"abcdefghij"})");
  QCOMPARE(ok.status, 200);
  const Json body = Json::parse(ok.body.toStdString(), nullptr, false);
  QCOMPARE(body.value("status", ""), std::string("success"));
  QVERIFY(QString::fromStdString(body.value("file_url", "")).startsWith(base + "/media/"));
  QCOMPARE(httpRequest(base + "/play_video", R"({"file_path":"a.mp4","password":"nope"})").status, 403);
  // A body that cannot be parsed is told apart from a wrong password: 400 here, 403 above.
  QCOMPARE(httpRequest(base + "/play_video", "not json").status, 400);
  QCOMPARE(httpRequest(base + "/video_page?password=abcdefghij").status, 200);
  QCOMPARE(httpRequest(base + "/video_page?password=wrong").status, 403);
  // One successful play, two failed ones and two page loads: refused requests count as well.
  QCOMPARE(m_player->httpRequests().size(), 5);
}

void TestFakePlayer::uploadRecordsParts() {
  QNetworkAccessManager manager;
  auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
  const auto field = [multi](const QByteArray& disposition, const QByteArray& body) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    part.setBody(body);
    multi->append(part);
  };
  field("form-data; name=\"category\"", "general");
  field("form-data; name=\"filename\"", "song.mp3");
  field("form-data; name=\"upload\"; filename=\"song.mp3\"", QByteArray(5000, '\x7f'));
  QNetworkReply* reply = manager.post(QNetworkRequest(QUrl(m_player->baseUrl() + "/upload")), multi);
  // The multipart object must live as long as the transfer that reads from it; as a child of the
  // reply it is deleted together with it.
  multi->setParent(reply);
  QSignalSpy finished(reply, &QNetworkReply::finished);
  QVERIFY(finished.wait(10000));
  QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
  reply->deleteLater();

  const auto& parts = m_player->uploads();
  // The parts keep the order in which they were appended, so index 0 is the category and index 2
  // the file.
  QCOMPARE(parts.size(), 3);
  QCOMPARE(parts[0].value, QStringLiteral("general"));
  QCOMPARE(parts[2].fieldName, QStringLiteral("upload"));
  QCOMPARE(parts[2].fileName, QStringLiteral("song.mp3"));
  QCOMPARE(parts[2].size, 5000);
  QCOMPARE(parts[2].sha256,
           QCryptographicHash::hash(QByteArray(5000, '\x7f'), QCryptographicHash::Sha256).toHex());

  // The new file shows in the player's user files.
  Client client;
  QVERIFY(client.open(m_player->wsUrl()));
  client.socket.sendTextMessage(QStringLiteral("{'getuserfiles': ',,' }"));
  QTRY_VERIFY(!client.answer("getuserfiles").is_null());
  QVERIFY(QString::fromStdString(client.answer("getuserfiles").dump()).contains(QStringLiteral("song.mp3")));
}

void TestFakePlayer::playbackCommandsPushState() {
  // A short interval brings the first position push quickly.
  m_player->setPositionIntervalMs(20);
  Client client;
  QVERIFY(client.open(m_player->wsUrl()));
  client.socket.sendTextMessage(QStringLiteral("{'send':{'cmd':'play'}}"));
  // Waiting for the position also fixes the order: the state and duration frames checked next must
  // already have arrived by then.
  QTRY_VERIFY_WITH_TIMEOUT(!client.answer("positionchanged").is_null(), 8000);
  QVERIFY(client.answer("playstatechanged")["playstatechanged"] == "play");
  QVERIFY(client.answer("durationchanged")["durationchanged"].is_number_float());
  QCOMPARE(m_player->playback().playState(), QStringLiteral("play"));

  // Without this, answer() would keep finding the earlier "play" frame and the wait for "pause"
  // could never succeed.
  client.received.clear();
  client.socket.sendTextMessage(QStringLiteral("{\"send\":{\"cmd\":\"play\"}}"));  // real JSON toggles too
  // Until the frame arrives answer() gives null; indexing that temporary yields another null,
  // which differs from "pause", so the wait simply goes on.
  QTRY_VERIFY_WITH_TIMEOUT(client.answer("playstatechanged")["playstatechanged"] == "pause", 8000);
  client.socket.sendTextMessage(QStringLiteral("{'send':{'cmd':'stop'}}"));
  // Reads the player's own state, since answer() would still return the earlier "pause" frame.
  QTRY_COMPARE(m_player->playback().playState(), QStringLiteral("stop"));
}

void TestFakePlayer::garbageIsRecordedAndSurvived() {
  Client client;
  QVERIFY(client.open(m_player->wsUrl()));
  const QStringList garbage = {QStringLiteral("{{{'"), QStringLiteral("[1,2]"),
                               QStringLiteral("'unterminated"), QString(70000, QLatin1Char('{')),
                               QStringLiteral("{'send': 5}")};
  for (const QString& text : garbage) client.socket.sendTextMessage(text);
  client.socket.sendBinaryMessage(QByteArray(640, '\x01'));
  // WebSocket messages keep their order, so once this ping is answered the player has already been
  // through everything sent before it.
  client.socket.sendTextMessage(QStringLiteral("{\"ping\":\"pong\"}"));
  QTRY_VERIFY_WITH_TIMEOUT(!client.answer("ping").is_null(), 8000);
  // Takes only the first five text frames, which leaves out the closing ping.
  QCOMPARE(m_player->receivedTextFrames().mid(0, garbage.size()), garbage);
  QCOMPARE(m_player->receivedBinaryFrames(), QList<QByteArray>{QByteArray(640, '\x01')});
  QCOMPARE(m_player->frames().at(0).parsed, false);
  // The last entry is readable once its single quotes are accepted, even though the value of
  // 'send' is not an object, so it counts as parsed; the first entry does not.
  QCOMPARE(m_player->frames().at(4).parsed, true);
}

void TestFakePlayer::stopAnswering() {
  Client client;
  QVERIFY(client.open(m_player->wsUrl()));
  m_player->setAnswering(false);
  client.socket.sendTextMessage(QStringLiteral("{\"ping\":\"pong\"}"));
  client.socket.sendTextMessage(QStringLiteral("{'get': 'gas'}"));
  // Waits until both requests are recorded, so that the silence checked next cannot merely mean
  // they had not arrived yet.
  QTRY_COMPARE(m_player->receivedTextFrames().size(), 2);
  // Leaves time for an answer that should not come.
  QTest::qWait(200);
  QVERIFY(client.received.isEmpty());

  m_player->setAnswering(true);
  m_player->setAnswerPings(false);
  client.socket.sendTextMessage(QStringLiteral("{\"ping\":\"pong\"}"));
  client.socket.sendTextMessage(QStringLiteral("{'get': 'gas'}"));
  // The ping was sent before this request, so an answer to it would normally be in the list by the
  // time this one arrives.
  QTRY_VERIFY(!client.answer("gas").is_null());
  QVERIFY(client.answer("ping").is_null());
}

void TestFakePlayer::refusedAndHeldConnects() {
  m_player->setRefuseUpgrade(true);
  QElapsedTimer clock;
  clock.start();
  Client refused;
  // The refusal is observed as a disconnected signal; the spy is attached before open() so that it
  // cannot be missed.
  QSignalSpy gone(&refused.socket, &QWebSocket::disconnected);
  refused.socket.open(QUrl(m_player->wsUrl()));
  QVERIFY(gone.wait(10000));
  // Fast means well before a client's own connect time-out, even on a loaded machine.
  QVERIFY2(clock.elapsed() < 3000, "a refused connect must fail fast");
  QCOMPARE(m_player->clientCount(), 0);

  m_player->setRefuseUpgrade(false);
  m_player->setAcceptPaused(true);
  Client held;
  QVERIFY(!held.open(m_player->wsUrl(), 400));  // hangs until the client gives up
  // The client has stopped waiting, but its socket is still open and counts as one pending
  // connection.
  QTRY_COMPARE(m_player->pendingConnectionCount(), 1);
  m_player->setAcceptPaused(false);  // a held connect completes once accepting resumes
  QTRY_COMPARE(held.socket.state(), QAbstractSocket::ConnectedState);
  QCOMPARE(m_player->clientCount(), 1);

  // A delayed accept still completes the handshake that arrived meanwhile.
  m_player->setAcceptDelayMs(300);
  Client late;
  clock.restart();
  QVERIFY(late.open(m_player->wsUrl(), 10000));
  // The bound sits a little under the 300 ms delay to allow for timer tolerance.
  QVERIFY(clock.elapsed() >= 250);
}

void TestFakePlayer::refusesNonLoopbackHost() {
  // A separate player, never started, because init() has already started m_player on its host.
  FakePlayer player;
  QVERIFY(!player.setHost(QStringLiteral("0.0.0.0")));
  QVERIFY(player.errorString().contains(QStringLiteral("loopback")));
  QVERIFY(player.setHost(QStringLiteral("127.0.0.9")));
}

void TestFakePlayer::twoPlayersSideBySide() {
  FakePlayer first;
  FakePlayer second;
  QVERIFY(first.setHost(QStringLiteral("127.0.0.5")));
  QVERIFY(second.setHost(QStringLiteral("127.0.0.6")));
  first.setName(QStringLiteral("Room 5"));
  second.setName(QStringLiteral("Room 6"));
  // The same ports on the neighbouring address, as players on two machines would have. Another
  // process of the test run may hold one of those numbers there, so a few pairs are tried.
  bool started = false;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    // Stopping first releases the ports of the previous attempt, so that setting 0 again can bring
    // a different pair.
    first.stop();
    first.setWsPort(0);
    first.setWebPort(0);
    QVERIFY2(first.start(), qPrintable(first.errorString()));
    // Read after first.start(), when the numbers are the real ones instead of 0.
    second.setWsPort(first.wsPort());
    second.setWebPort(first.webPort());
    started = second.start();
  }
  QVERIFY2(started, qPrintable(second.errorString()));

  for (FakePlayer* player : {&first, &second}) {
    Client client;
    QVERIFY(client.open(player->wsUrl()));
    // Each pass makes its own client on one player, so a count of 1 also shows that the two
    // players do not share clients.
    QCOMPARE(player->clientCount(), 1);
    const HttpAnswer info = httpRequest(player->baseUrl() + "/api/info");
    QVERIFY(info.body.contains(player->name().toUtf8()));
  }

  // Stopping one player drops its clients and leaves the other one serving.
  Client onSecond;
  QVERIFY(onSecond.open(second.wsUrl()));
  second.stop();
  QTRY_COMPARE(onSecond.socket.state(), QAbstractSocket::UnconnectedState);
  // Gives any effect of the stop on the other player time to appear before a new client tries it.
  QTest::qWait(50);
  Client onFirst;
  QVERIFY(onFirst.open(first.wsUrl()));
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestFakePlayer)
#include "tst_fake_player.moc"
