// The video-libraries and video-output plug-ins against the real libmpv, with a small file made here.
#include <QApplication>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <mpv/client.h>

#include "channel_call.h"
#include "media_fixture.h"
#include "video_libraries_plugin.h"
#include "video_output_plugin.h"
#include "video_output_view.h"

using korvane::testing::litShare;
using korvane::testing::makeTestMedia;

class TestVideoPlugins : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  QString m_media;

 private slots:
  void initTestCase() {
    m_media = m_dir.filePath("clip.mp4");
    QVERIFY(makeTestMedia(m_media, 4));
  }
  void cleanup() {
    qunsetenv("LIBMPV_LIBRARY_PATH");
    engine::messenger().clear();
  }

  // The environment's library comes first when it loads; a path that does not load falls back to the
  // platform's names.
  void locate_data() {
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<QString>("expected");
    QTest::newRow("platform name") << QByteArray() << "libmpv.so.2";
    QTest::newRow("environment first")
        << QByteArray("/usr/lib/x86_64-linux-gnu/libmpv.so.2") << "/usr/lib/x86_64-linux-gnu/libmpv.so.2";
    QTest::newRow("missing file") << QByteArray("/nonexistent/libmpv.so") << "libmpv.so.2";
    QTest::newRow("not libmpv") << QByteArray("libz.so.1") << "libmpv.so.2";
  }
  void locate() {
    QFETCH(QByteArray, env);
    QFETCH(QString, expected);
    if (!env.isNull()) qputenv("LIBMPV_LIBRARY_PATH", env);
    VideoLibrariesPlugin plugin(engine::messenger());
    const auto result = callMethod(VideoLibrariesPlugin::kChannel, "locate");
    QVERIFY2(result.ok, qPrintable(result.errorMessage));
    QCOMPARE(result.value.toString(), expected);
  }

  // The video output is made before the file is loaded, draws real frames while shown, draws nothing
  // while hidden, and is gone before the handle is destroyed.
  void outputDrawsWhileShown() {
    VideoLibrariesPlugin libraries(engine::messenger());
    VideoOutputPlugin output(engine::messenger());
    const QString path = callMethod(VideoLibrariesPlugin::kChannel, "locate").value.toString();
    QLibrary lib(path);
    QVERIFY(lib.load());
    auto create = reinterpret_cast<decltype(&mpv_create)>(lib.resolve("mpv_create"));
    auto setOption = reinterpret_cast<decltype(&mpv_set_option_string)>(lib.resolve("mpv_set_option_string"));
    auto initialize = reinterpret_cast<decltype(&mpv_initialize)>(lib.resolve("mpv_initialize"));
    auto command = reinterpret_cast<decltype(&mpv_command)>(lib.resolve("mpv_command"));
    auto destroy = reinterpret_cast<decltype(&mpv_terminate_destroy)>(lib.resolve("mpv_terminate_destroy"));
    mpv_handle* handle = create();
    QVERIFY(handle);
    for (auto [k, v] : {std::pair{"vo", "libmpv"},
                        {"ao", "null"},
                        {"config", "no"},
                        {"load-scripts", "no"},
                        {"ytdl", "no"},
                        {"keep-open", "yes"},
                        {"terminal", "no"}})
      setOption(handle, k, v);
    QCOMPARE(initialize(handle), 0);

    const auto made =
        callMethod(VideoOutputPlugin::kChannel, "create",
                   QVariantMap{{"handle", QVariant::fromValue(quintptr(handle))}, {"library", path}});
    QVERIFY2(made.ok, qPrintable(made.errorMessage));
    const int id = made.value.toInt();
    QVERIFY(output.controller(id));

    QWidget window;
    window.resize(320, 240);
    QWidget* view =
        engine::messenger().createView(VideoOutputPlugin::kViewType, QVariantMap{{"id", id}}, &window);
    QVERIFY(view);
    view->setGeometry(0, 0, 320, 240);
    window.show();
    const QByteArray file = m_media.toUtf8();
    const char* load[] = {"loadfile", file.constData(), nullptr};
    QCOMPARE(command(handle, load), 0);

    VideoOutputController* c = output.controller(id);
    QTRY_VERIFY_WITH_TIMEOUT(c->framesRendered() > 5, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(litShare(view->grab().toImage()) > 0.5, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(c->position() > 0.3, 5000);

    // The keyboard reaches the controls: focus on the view shows them, Tab goes on to a named one.
    view->setFocus();
    auto* shown = static_cast<VideoOutputView*>(view);
    QTRY_VERIFY(shown->controlsShown());
    QTest::keyClick(view, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused != view && view->isAncestorOf(focused));
    QVERIFY(!focused->accessibleName().isEmpty());

    window.hide();
    QCoreApplication::processEvents();
    const qint64 hiddenAt = c->framesRendered();
    // The file keeps playing (a shown view would render a dozen frames meanwhile); the hidden one renders
    // none.
    const double hiddenPosition = c->position();
    QTRY_VERIFY_WITH_TIMEOUT(c->position() > hiddenPosition + 0.5, 5000);
    QCOMPARE(c->framesRendered(), hiddenAt);

    QVERIFY(callMethod(VideoOutputPlugin::kChannel, "dispose", QVariantMap{{"id", id}}).ok);
    QVERIFY(!output.controller(id));
    destroy(handle);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));  // the view of a disposed output paints black, no crash
    QVERIFY(litShare(view->grab().toImage()) < 0.05);
  }

  // A handle that is missing or a library that is not libmpv gets an error, never a controller.
  void createRefusesBadArguments() {
    VideoOutputPlugin output(engine::messenger());
    QCOMPARE(
        callMethod(VideoOutputPlugin::kChannel, "create", QVariantMap{{"library", "libmpv.so.2"}}).errorCode,
        QStringLiteral("bad_arguments"));
    QCOMPARE(
        callMethod(VideoOutputPlugin::kChannel, "create",
                   QVariantMap{{"handle", QVariant::fromValue(quintptr(0x1000))}, {"library", "libz.so.1"}})
            .errorCode,
        QStringLiteral("create_failed"));
  }
};

QTEST_MAIN(TestVideoPlugins)
#include "tst_video_plugins.moc"
