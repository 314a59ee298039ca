#include <QRegularExpression>
#include <QTest>

#include <memory>

#include <audio_recorder/audio_recorder_plugin.h>
#include <connectivity/connectivity_plugin.h>
#include <permissions/permissions_plugin.h>
#include <system_volume/system_volume_plugin.h>
#include <url_opener/url_opener_plugin.h>
#include <video_libraries/video_libraries_plugin.h>
#include <video_output/video_output_plugin.h>
#include <web_view/web_view_plugin.h>

#include "audio_recorder_plugin.h"
#include "channel_call.h"
#include "connectivity_plugin.h"
#include "permissions_plugin.h"
#include "system_volume_plugin.h"
#include "url_opener_plugin.h"
#include "video_libraries_plugin.h"
#include "video_output_plugin.h"
#include "web_view_plugin.h"

using RegistrationEntry = void (*)(KrPluginRegistrarRef);
// Qt Test stores data columns as QVariant values, so the function pointer type has to be known to
// the meta-type system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(RegistrationEntry)

class TestChannelPlugins : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each data row as well, not just once per test function.
  void cleanup() { engine::messenger().clear(); }

  // Each registration entry serves its plug-in's channel (no registrar: the plug-in lives with the app).
  void registration_data() {
    QTest::addColumn<RegistrationEntry>("entry");
    QTest::addColumn<QString>("channel");
    QTest::newRow("connectivity") << &ConnectivityPluginRegisterWithRegistrar
                                  << QString(ConnectivityPlugin::kMethodChannel);
    QTest::newRow("web view") << &WebViewPluginRegisterWithRegistrar << QString(WebViewPlugin::kChannel);
    QTest::newRow("video libraries") << &VideoLibrariesPluginRegisterWithRegistrar
                                     << QString(VideoLibrariesPlugin::kChannel);
    QTest::newRow("video output") << &VideoOutputPluginRegisterWithRegistrar
                                  << QString(VideoOutputPlugin::kChannel);
    QTest::newRow("permissions") << &PermissionsPluginRegisterWithRegistrar
                                 << QString(PermissionsPlugin::kChannel);
    QTest::newRow("audio recorder") << &AudioRecorderPluginRegisterWithRegistrar
                                    << QString(AudioRecorderPlugin::kChannel);
    QTest::newRow("url opener") << &UrlOpenerPluginRegisterWithRegistrar
                                << QString(UrlOpenerPlugin::kChannel);
    QTest::newRow("system volume") << &SystemVolumePluginRegisterWithRegistrar
                                   << QString(SystemVolumePlugin::kChannel);
  }
  void registration() {
    QFETCH(RegistrationEntry, entry);
    QFETCH(QString, channel);
    QVERIFY(!engine::messenger().hasMethodHandler(channel));
    entry(nullptr);
    QVERIFY(engine::messenger().hasMethodHandler(channel));
    if (channel == ConnectivityPlugin::kMethodChannel)
      QVERIFY(engine::messenger().hasStreamHandler(ConnectivityPlugin::kChangesChannel));
  }

  void unimplemented_data() {
    QTest::addColumn<QString>("channel");
    QTest::newRow("web view") << QString(WebViewPlugin::kChannel);
    QTest::newRow("video libraries") << QString(VideoLibrariesPlugin::kChannel);
    QTest::newRow("video output") << QString(VideoOutputPlugin::kChannel);
    QTest::newRow("permissions") << QString(PermissionsPlugin::kChannel);
    QTest::newRow("audio recorder") << QString(AudioRecorderPlugin::kChannel);
    QTest::newRow("nobody serves it") << QStringLiteral("korvane/nobody");
  }
  void unimplemented() {
    QFETCH(QString, channel);
    WebViewPlugin webView(engine::messenger());
    VideoLibrariesPlugin videoLibraries(engine::messenger());
    VideoOutputPlugin videoOutput(engine::messenger());
    PermissionsPlugin permissions(engine::messenger());
    AudioRecorderPlugin audioRecorder(engine::messenger());
    // The engine says so in one log line, which the package test looks for in the installed program's log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unimplemented: method anything on channel " +
                                                          QRegularExpression::escape(channel) + "$"));
    const auto result = callMethod(channel, "anything", QVariantMap{{"x", 1}});
    QVERIFY(!result.ok);
    QCOMPARE(result.errorCode, QStringLiteral("unimplemented"));
  }

  // A plug-in that has gone leaves its channels answering like unserved ones, never calling into it.
  void pluginGone() {
    auto plugin = std::make_unique<ConnectivityPlugin>(
        engine::messenger(), [] { return QList<connectivity::NetworkInterfaceInfo>{}; });
    QVERIFY(callMethod(ConnectivityPlugin::kMethodChannel, "checkConnectivity").ok);
    plugin.reset();
    QCOMPARE(callMethod(ConnectivityPlugin::kMethodChannel, "checkConnectivity").errorCode,
             QStringLiteral("unimplemented"));
  }

  void webEngineEnvironment_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("presetSandbox");
    QTest::addColumn<QByteArray>("presetFlags");
    QTest::addColumn<QByteArray>("sandbox");
    QTest::addColumn<QByteArray>("flags");
    QTest::newRow("root offscreen") << true << "offscreen" << QByteArray() << QByteArray() << QByteArray("1")
                                    << QByteArray("--disable-gpu");
    QTest::newRow("user offscreen") << false << "offscreen" << QByteArray() << QByteArray() << QByteArray()
                                    << QByteArray("--disable-gpu");
    QTest::newRow("root on a display")
        << true << "xcb" << QByteArray() << QByteArray() << QByteArray("1") << QByteArray();
    QTest::newRow("user on a display")
        << false << "xcb" << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("set already") << true << "offscreen" << QByteArray("0") << QByteArray("--foo")
                                 << QByteArray("0") << QByteArray("--foo");
  }
  void webEngineEnvironment() {
    QFETCH(bool, root);
    QFETCH(QString, platform);
    QFETCH(QByteArray, presetSandbox);
    QFETCH(QByteArray, presetFlags);
    QFETCH(QByteArray, sandbox);
    QFETCH(QByteArray, flags);
    const auto preset = [](const char* name, const QByteArray& value) {
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    };
    preset("QTWEBENGINE_DISABLE_SANDBOX", presetSandbox);
    preset("QTWEBENGINE_CHROMIUM_FLAGS", presetFlags);
    WebViewPlugin::prepareEnvironment(root, platform);
    QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), !sandbox.isNull());
    QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), sandbox);
    QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"), !flags.isNull());
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), flags);
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  }
};

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestChannelPlugins)
#include "tst_channel_plugins.moc"
