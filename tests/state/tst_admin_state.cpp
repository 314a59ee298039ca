// Audio-output and Wi-Fi payload updates with their status texts, the panels' requests, the session time.
#include "features/admin/admin_controller.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/wifi_connect_controller.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

using namespace korvane;

namespace {

// Text that does not parse becomes a default Json value instead of a failure here, so a typo in a
// row's payload shows up later as whatever the controller does with such a value.
Json parse(const QString& text) {
  const auto value = parseJson(text.toStdString());
  return value ? *value : Json();
}

// Flattens each device to "label|value", e.g. label "Speakers" and value "spk" give
// "Speakers|spk", so a whole list can sit in a data column and be compared in one step, order
// included.
QStringList deviceTexts(const QList<AudioDeviceInfo>& devices) {
  QStringList out;
  for (const AudioDeviceInfo& d : devices) out << d.label + u'|' + d.value;
  return out;
}

}  // namespace

// Every test slot builds its own controllers, so rows share no state and can run alone or in any
// order.
class TestAdminState : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every data row. The pattern matches any text, so a warning fails the row unless it
  // was announced with ignoreMessage beforehand.
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

  // The payload reaches a controller that already holds the devices A and B and has a fetch
  // pending. "auto" is the current device before the payload, because the seed in audioPayload()
  // names none.
  void audioPayload_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("parseError");

    // Text form of the seed list in audioPayload(); the two must be changed together. A row that
    // expects it shows that its payload left the list alone.
    const QStringList old{"A|a", "B|b"};
    QTest::newRow("full")
        << R"({"current_output_device":"spk","audio_output_devices":[{"label":"Speakers","value":"spk"},{"label":"HDMI","value":"hdmi"}]})"
        << "spk" << QStringList{"Speakers|spk", "HDMI|hdmi"} << "2 devices available" << false;
    // The status counts the devices held, not those received, hence 2 for a payload without a
    // list.
    QTest::newRow("no list keeps the old one") << R"({"current_output_device":"hdmi"})"
                                               << "hdmi" << old << "2 devices available" << false;
    // Incomplete entries are kept: a missing label turns into "Unknown Device" and a missing value
    // into an empty text. Even {} counts, which makes 3.
    QTest::newRow("label or value missing")
        << R"({"audio_output_devices":[{"value":"x"},{"label":"L"},{}]})"
        << "auto" << QStringList{"Unknown Device|x", "L|", "Unknown Device|"} << "3 devices available"
        << false;
    // Inside an entry, null works like a missing key.
    QTest::newRow("null label and value")
        << R"({"audio_output_devices":[{"label":null,"value":null}]})"
        << "auto" << QStringList{"Unknown Device|"} << "1 devices available" << false;
    QTest::newRow("numbers in their text form")
        << R"({"audio_output_devices":[{"label":5,"value":7}]})"
        << "auto" << QStringList{"5|7"} << "1 devices available" << false;
    // A null list counts as absent and keeps the old devices, whereas the empty list in the next
    // row replaces them.
    QTest::newRow("nulls keep both") << R"({"current_output_device":null,"audio_output_devices":null})"
                                     << "auto" << old << "2 devices available" << false;
    QTest::newRow("empty list") << R"({"audio_output_devices":[]})"
                                << "auto" << QStringList{} << "0 devices available" << false;
    // The list in this payload is valid and empty, yet the old one stays: the bad device name ends
    // the update before the list is applied. The status is still the one set by the fetch.
    QTest::newRow("device not a text") << R"({"current_output_device":5,"audio_output_devices":[]})"
                                       << "auto" << old << "Fetching audio devices..." << true;
    // The counterpart of the row above. The device is applied before the list is read, so a bad
    // list leaves a partial update with the new device and the old list.
    QTest::newRow("list not a list keeps the device")
        << R"({"current_output_device":"hdmi","audio_output_devices":"x"})"
        << "hdmi" << old << "Fetching audio devices..." << true;
    // The first entry is good and the second is not. The old list survives intact, so entries are
    // not added to it one by one.
    QTest::newRow("entry not a map") << R"({"audio_output_devices":[{"label":"L","value":"v"},1]})"
                                     << "auto" << old << "Fetching audio devices..." << true;
    QTest::newRow("payload not a map") << "[1]"
                                       << "auto" << old << "Fetching audio devices..." << true;
  }
  // The order matters: seed the list, start a fetch, then apply the row's payload. The fetch sets
  // the loading flag and the status text that rows with a parse error expect to find unchanged.
  void audioPayload() {
    QFETCH(QString, payload);
    QFETCH(bool, parseError);
    AudioDeviceController c;
    c.updateAudioDevicesData(
        parse(R"({"audio_output_devices":[{"label":"A","value":"a"},{"label":"B","value":"b"}]})"));
    QStringList sent;
    c.fetchAudioDevices([&](const QString& text) {
      sent << text;
      return true;
    });
    // Exactly one request goes out, compared as raw text, so key order and spacing count too.
    QCOMPARE(sent, QStringList{QStringLiteral(R"({"action":"get_audio_devices"})")});
    QVERIFY(c.isLoading());
    // The expected warning has to be registered before the call that logs it. It is also a demand:
    // the row fails if the warning does not come. The ".+" asks for some detail after the prefix.
    if (parseError) {
      QTest::ignoreMessage(
          QtWarningMsg, QRegularExpression(QStringLiteral("^\\[AudioDeviceController\\] Parse Error: .+")));
    }
    c.updateAudioDevicesData(parse(payload));
    // Loading ends for bad payloads as well; otherwise a parse error would leave the panel
    // waiting.
    QVERIFY(!c.isLoading());
    QTEST(c.currentDevice(), "current");
    QTEST(deviceTexts(c.devices()), "devices");
    QTEST(c.statusMessage(), "status");
  }

  // The meaning of "first" and "second" depends on the operation: select takes the device value
  // from "first", connect takes the network name and the password, scan uses neither. "state" is
  // compared for the Wi-Fi operations only.
  void requests_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("state");

    // The quotes in the value test the escaping: hdmi "2" must go out as hdmi \"2\" inside the
    // JSON text.
    QTest::newRow("select another device")
        << "select"
        << "hdmi \"2\""
        << "" << QStringList{"{\"action\":\"set_audio_device\",\"device_value\":\"hdmi \\\"2\\\"\"}"}
        << "Switching audio output..."
        << "";
    // A new controller is already on "auto", so choosing it sends nothing and leaves the status
    // empty.
    QTest::newRow("select the device in use") << "select"
                                              << "auto"
                                              << "" << QStringList{} << ""
                                              << "";
    QTest::newRow("scan") << "scan"
                          << ""
                          << "" << QStringList{R"({"action":"scan"})"} << "Scanning for Wi-Fi networks..."
                          << "WifiState.scanning";
    // Name and password are both escaped in the command, p\w becoming p\\w, while the status shows
    // the name as typed.
    QTest::newRow("connect")
        << "connect"
        << "Home \"5G\""
        << "p\\w"
        << QStringList{"{\"action\":\"connect\",\"ssid\":\"Home \\\"5G\\\"\",\"password\":\"p\\\\w\"}"}
        << "Connecting to Home \"5G\"..."
        << "WifiState.connecting";
    // An empty password does not stop the request, and its key is still sent with an empty text.
    QTest::newRow("connect without password")
        << "connect"
        << "Home"
        << "" << QStringList{R"({"action":"connect","ssid":"Home","password":""})"} << "Connecting to Home..."
        << "WifiState.connecting";
    // Without a name the call has no effect: nothing is sent and the state stays idle, even though
    // a password is given.
    QTest::newRow("connect without a name") << "connect"
                                            << ""
                                            << "pw" << QStringList{} << ""
                                            << "WifiState.idle";
  }
  void requests() {
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, state);
    QStringList sent;
    auto send = [&](const QString& text) {
      sent << text;
      return true;
    };
    AudioDeviceController audio;
    WifiConnectController wifi;
    if (operation == u"select") {
      audio.selectDevice(first, send);
      QTEST(audio.statusMessage(), "status");
    } else {
      if (operation == u"scan") wifi.scanNetworks(send);
      if (operation == u"connect") wifi.connectToNetwork(first, second, send);
      QTEST(wifi.statusMessage(), "status");
      QCOMPARE(wifiStateText(wifi.wifiState()), state);
    }
    QTEST(sent, "sent");
    // The exact comparison above fixes the wording; this one shows that the escaped text is valid
    // JSON. Rows that send nothing skip the loop.
    for (const QString& text : sent) QVERIFY(parseJson(text.toStdString()).has_value());
  }

  // Each payload answers a request made just before it, so the rows that fail to parse expect the
  // state and status of that request, scanning or connecting.
  void wifiPayload_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("networks");
    QTest::addColumn<QString>("connectedSsid");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("notice");  // "title|text|error", empty for none
    // The part of the logged warning between the class tag and the colon. Empty means that no
    // warning may appear, which init() enforces.
    QTest::addColumn<QString>("errorLine");

    // A non-empty connected_ssid decides the state and puts the name in the status in place of the
    // network count.
    QTest::newRow("scan, connected") << "scan"
                                     << R"({"networks":["A","B"],"connected_ssid":"A"})"
                                     << "WifiState.connected" << QStringList{"A", "B"} << "A"
                                     << "Connected to A"
                                     << ""
                                     << "";
    QTest::newRow("scan, nothing found") << "scan"
                                         << R"({"networks":[],"connected_ssid":""})"
                                         << "WifiState.idle" << QStringList{} << ""
                                         << "Found 0 networks"
                                         << ""
                                         << "";
    // A null connected_ssid reads as not connected, and the number 5 in the list becomes the text
    // "5", giving 2 networks.
    QTest::newRow("scan, null network") << "scan"
                                        << R"({"networks":["A",5],"connected_ssid":null})"
                                        << "WifiState.idle" << QStringList{"A", "5"} << ""
                                        << "Found 2 networks"
                                        << ""
                                        << "";
    QTest::newRow("scan, empty map") << "scan"
                                     << "{}"
                                     << "WifiState.idle" << QStringList{} << ""
                                     << "Found 0 networks"
                                     << ""
                                     << "";
    QTest::newRow("scan, list not a list") << "scan"
                                           << R"({"networks":"A"})"
                                           << "WifiState.scanning" << QStringList{} << ""
                                           << "Scanning for Wi-Fi networks..."
                                           << ""
                                           << "Scan parse error";
    // The networks are stored before the connected name is read, so "A" is in the list although
    // the update then fails and the state remains scanning.
    QTest::newRow("scan, network name not a text") << "scan"
                                                   << R"({"networks":["A"],"connected_ssid":5})"
                                                   << "WifiState.scanning" << QStringList{"A"} << ""
                                                   << "Scanning for Wi-Fi networks..."
                                                   << ""
                                                   << "Scan parse error";
    QTest::newRow("connect, success") << "connect"
                                      << R"({"status":"success","ssid":"Home","message":"ok"})"
                                      << "WifiState.connected" << QStringList{} << "Home"
                                      << "Connected to Home"
                                      << "Wi-Fi|Connected to Home successfully|0"
                                      << "";
    // The missing name is not filled in from the request for "Home"; it stays empty, which
    // explains the two spaces in the notice.
    QTest::newRow("connect, success without name") << "connect"
                                                   << R"({"status":"success"})"
                                                   << "WifiState.connected" << QStringList{} << ""
                                                   << "Connected to "
                                                   << "Wi-Fi|Connected to  successfully|0"
                                                   << "";
    QTest::newRow("connect, failed without message") << "connect"
                                                     << R"({"status":"failed"})"
                                                     << "WifiState.failed" << QStringList{} << ""
                                                     << "Failed to connect"
                                                     << "Wi-Fi|Failed to connect|1"
                                                     << "";
    QTest::newRow("connect, failed with message") << "connect"
                                                  << R"({"status":"failed","message":"Wrong password"})"
                                                  << "WifiState.failed" << QStringList{} << ""
                                                  << "Wrong password"
                                                  << "Wi-Fi|Wrong password|1"
                                                  << "";
    // The status "error" ends in the same state as "failed", and an empty message gets the default
    // text just like a missing one.
    QTest::newRow("connect, empty message") << "connect"
                                            << R"({"status":"error","message":""})"
                                            << "WifiState.failed" << QStringList{} << ""
                                            << "Failed to connect"
                                            << "Wi-Fi|Failed to connect|1"
                                            << "";
    // A status of the wrong type is no parse error: it is simply not "success", so the attempt
    // counts as failed. The numeric ssid in the next row does stop the update, without any notice.
    QTest::newRow("connect, status not a text") << "connect"
                                                << R"({"status":1,"message":"x"})"
                                                << "WifiState.failed" << QStringList{} << ""
                                                << "x"
                                                << "Wi-Fi|x|1"
                                                << "";
    QTest::newRow("connect, name not a text") << "connect"
                                              << R"({"status":"success","ssid":7})"
                                              << "WifiState.connecting" << QStringList{} << ""
                                              << "Connecting to Home..."
                                              << ""
                                              << "Connect parse error";
    QTest::newRow("connect, not a map") << "connect"
                                        << "[]"
                                        << "WifiState.connecting" << QStringList{} << ""
                                        << "Connecting to Home..."
                                        << ""
                                        << "Connect parse error";
  }
  // Makes the request first to bring the controller into scanning or connecting, then applies the
  // payload, so an untouched state can be told from the initial idle.
  void wifiPayload() {
    QFETCH(QString, kind);
    QFETCH(QString, payload);
    QFETCH(QString, state);
    QFETCH(QString, notice);
    QFETCH(QString, errorLine);
    WifiConnectController c;
    // The spy has to be connected before the update, since it records only what is emitted
    // afterwards.
    QSignalSpy notices(&c, &WifiConnectController::notice);
    const auto send = [](const QString&) { return true; };
    if (kind == u"scan") {
      c.scanNetworks(send);
    } else {
      // "Home" reappears in the status expected by the connect rows that fail to parse.
      c.connectToNetwork(QStringLiteral("Home"), QStringLiteral("secret"), send);
    }
    if (!errorLine.isEmpty()) {
      QTest::ignoreMessage(
          QtWarningMsg,
          QRegularExpression(QStringLiteral("^\\[WifiConnectController\\] %1: .+").arg(errorLine)));
    }
    if (kind == u"scan") {
      c.updateWifiScanData(parse(payload));
    } else {
      c.updateWifiConnectData(parse(payload));
    }
    QCOMPARE(wifiStateText(c.wifiState()), state);
    QTEST(c.networks(), "networks");
    QTEST(c.connectedSsid(), "connectedSsid");
    QTEST(c.statusMessage(), "status");
    if (notice.isEmpty()) {
      QCOMPARE(notices.count(), 0);
    } else {
      QCOMPARE(notices.count(), 1);
      const QList<QVariant> args = notices.first();
      // Joins the signal's title, text and error flag into the form used by the data column. The
      // three-argument arg() fills all places in one pass, so a percent sign in a message is not
      // taken for a place marker.
      QCOMPARE(QStringLiteral("%1|%2|%3")
                   .arg(args[0].toString(), args[1].toString(), args[2].toBool() ? "1" : "0"),
               notice);
    }
  }

  void sessionTime() {
    AdminController c;
    // A new controller starts with the present moment as its end time. The margin of 5 seconds
    // absorbs the time between the two clock reads.
    QVERIFY(qAbs(c.sessionEndTime().secsTo(QDateTime::currentDateTime())) < 5);
    QVERIFY(c.setSessionTime(0));
    // The argument counts seconds since 1970 in UTC, so 0 is midnight of January 1. The value is
    // held in local time, as the next check shows, and is converted here to be independent of the
    // machine's time zone.
    QCOMPARE(c.sessionEndTime().toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()));
    QCOMPARE(c.sessionEndTime().timeSpec(), Qt::LocalTime);
    // Sets a known good value that the rejected call below must leave in place.
    QVERIFY(c.setSessionTime(1700000000));
    QString error;
    // This many seconds cannot be expressed in 64-bit milliseconds, the unit QDateTime counts in.
    // The call must refuse it, fill in the error text and keep the earlier time.
    QVERIFY(!c.setSessionTime(std::numeric_limits<qint64>::max(), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(c.sessionEndTime().toSecsSinceEpoch(), 1700000000);
  }
};

// No widgets are involved, so a core application without a display is enough. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAdminState)
#include "tst_admin_state.moc"
