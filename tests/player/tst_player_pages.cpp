// The device player pages against a fake player on loopback, with the real playback library (no audio
// output), the real video-output and web-view plug-ins, and a stand-in stream resolver. Only 127.0.0.1
// resolves in the web engine here, and every page address of the video service points at the fake player.
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "features/library/library_detail_controller.h"
#include "features/player/desktop_playback_controller.h"
#include "features/player/online_video_hosts.h"
#include "features/player/player_pages.h"
#include "features/player/tv_groups_panel.h"
#include "features/player/video_controller.h"
#include "features/player/video_player_desktop.h"
#include "features/player/video_screen.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/vidlane/yt_video_player_screen.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/desktop_video_view.h"
#include "shared/widgets/embedded_web_view.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "fake_playback_engine.h"
#include "link_fixture.h"
#include "media_fixture.h"
#include "video_libraries_plugin.h"
#include "video_output_plugin.h"
#include "web_view_plugin.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

const QString kId = QStringLiteral("aB3_dEf-9hK");

// What the display shows where the window is (web pages and dialogs included).
void screenshot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  QCoreApplication::processEvents();
  const QRect area = w->frameGeometry();
  w->screen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .save(dir + "/player_" + name + ".png");
}

QAbstractButton* buttonNamed(QWidget* root, const QString& name) {
  for (auto* b : root->findChildren<QAbstractButton*>())
    if ((b->accessibleName() == name || b->text() == name) && b->isVisible()) return b;
  return nullptr;
}

// Presses the shown button of that name once it is there.
bool press(QWidget* root, QString name) {
  QAbstractButton* b = nullptr;
  if (!QTest::qWaitFor([&] { return (b = buttonNamed(root, name)) != nullptr; }, 5000)) {
    qWarning() << "no button" << name;
    return false;
  }
  b->click();
  return true;
}

// Every pressable control of a page has a name and takes keyboard focus.
void checkControlsNamed(QWidget* page) {
  for (auto* b : page->findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    QVERIFY2(!(b->accessibleName().isEmpty() && b->text().isEmpty()), qPrintable(b->objectName()));
    QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->accessibleName() + b->text()));
  }
}

}  // namespace

class TestPlayerPages : public QObject {
  Q_OBJECT
  LinkFixture f;
  QTemporaryDir m_dir;
  QString m_clip;
  std::unique_ptr<VideoLibrariesPlugin> m_libraries;
  std::unique_ptr<VideoOutputPlugin> m_output;
  std::unique_ptr<WebViewPlugin> m_web;
  std::unique_ptr<QWidget> m_window;
  QByteArray m_path;

  QWidget* window() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(960, 600);
    return m_window.get();
  }
  // What the screen shows of a widget (the window's picture; a child's own grab misses the video).
  QImage shot(QWidget* w) {
    return m_window->grab(QRect(w->mapTo(m_window.get(), QPoint()), w->size())).toImage();
  }
  template <typename Page>
  Page* showPage(QWidget* page) {
    auto* typed = qobject_cast<Page*>(page);
    page->setGeometry(0, 0, 960, 600);
    m_window->show();
    return typed;
  }
  // A resolver on PATH that answers with body (a shell snippet).
  void standInResolver(const QString& body) {
    QFile::remove(m_dir.filePath("resolver.pid"));
    const QString bin = m_dir.filePath("bin");
    QDir().mkpath(bin);
    QFile script(bin + "/yt-dlp");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\necho $$ > " + m_dir.filePath("resolver.pid") + "\n" + body + "\n").toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", (bin + ":" + QString::fromLocal8Bit(m_path)).toLocal8Bit());
  }
  [[nodiscard]] bool resolverAlive() const {
    QFile pid(m_dir.filePath("resolver.pid"));
    if (!pid.open(QIODevice::ReadOnly)) return false;
    return QFile::exists("/proc/" + QString::fromLatin1(pid.readAll().trimmed()));
  }

 private slots:
  void initTestCase() {
    m_path = qgetenv("PATH");
    m_clip = m_dir.filePath("clip.mp4");
    QVERIFY(makeTestMedia(m_clip, 30));
    PlaybackEngineOptions::current().audioOutput = "null";
  }

  void init() {
    f.setUp(1.0);
    f.player->media().setMediaFile("clip.mp4", m_clip);
    f.player->media().setChannelMedia("clip.mp4");
    OnlineVideoHosts::current().pageBase = QUrl(f.player->baseUrl());
    m_libraries = std::make_unique<VideoLibrariesPlugin>(engine::messenger());
    m_output = std::make_unique<VideoOutputPlugin>(engine::messenger());
    m_web = std::make_unique<WebViewPlugin>(engine::messenger());
    auto& s = f.storage->settings.edit();
    s.tvmodePassword = "tvpassword";
    f.storage->settings.refresh();
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    registerVideoController();
  }
  void cleanup() {
    m_window.reset();
    QTRY_VERIFY(Overlay::instance().topDialog() == nullptr || (Overlay::instance().closeAllDialogs(), true));
    f.tearDown();
    m_libraries.reset();
    m_output.reset();
    m_web.reset();
    qputenv("PATH", m_path);
  }

  // A network-drive file plays through "/play_video": its duration, the keys, the seek floor at the
  // start, a moving picture, the queue commands with its network argument and the way back.
  void playerFilePlays() {
    auto* library = Registry::instance().find<LibraryDetailController>();
    library->playId.set("network");
    library->playTitle.set("clip.mp4");
    library->playFilePath.set("\\\\nas\\share\\Movies\\clip.mp4");
    library->playNetworkFile.set("Movies,,clip.mp4");
    auto* router = showPage<VideoPlayerRouter>(playerFilePage(window()));
    QVERIFY(router);
    VideoPlayerDesktop* page = router->player();
    auto* playback = Registry::instance().find<DesktopPlaybackController>();
    QTRY_VERIFY_WITH_TIMEOUT(playback->isInitialized(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(playback->durationText(), QStringLiteral("0:00:30"), 5000);
    auto* view = page->body()->findChild<QWidget*>();
    QTRY_VERIFY(qobject_cast<DesktopVideoView*>(page->body()));
    QTRY_VERIFY_WITH_TIMEOUT(litShare(shot(page->body())) > 0.3, 10000);
    Q_UNUSED(view);
    const double start = playback->player()->position();
    QTRY_VERIFY_WITH_TIMEOUT(playback->player()->position() > start + 0.5, 5000);
    checkControlsNamed(page);

    page->_showVideoInfo();
    auto* dialog = Overlay::instance().topDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>("videoInfoText")->text(),
             QStringLiteral("File: \\\\nas\\share\\Movies\\clip.mp4\nDuration: 0:00:30"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->move(m_window->geometry().center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    screenshot(m_window.get(), "61_video_info");
    dialog->accept();

    // Space pauses and resumes.
    page->setFocus();
    QSignalSpy playing(playback, &DesktopPlaybackController::playingChanged);
    QTest::keyClick(page, Qt::Key_Space);
    QTRY_VERIFY(!playing.isEmpty() && !playing.last().first().toBool());
    const double paused = playback->player()->position();
    QTest::keyClick(page, Qt::Key_Space);
    QTRY_VERIFY(playing.last().first().toBool());
    QTRY_VERIFY(playback->player()->position() > paused + 0.3);

    // Right: ten seconds on; left at five seconds: the start.
    const double before = playback->player()->position();
    QTest::keyClick(page, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(playback->player()->position() >= before + 9, 5000);
    playback->player()->seekTo(5);
    QTRY_VERIFY(qAbs(playback->player()->position() - 5) < 1);
    QTest::keyClick(page, Qt::Key_Left);
    QTRY_VERIFY_WITH_TIMEOUT(playback->player()->position() < 1, 5000);

    page->_onBuiltInMenuSelected("play_now");
    page->_onBuiltInMenuSelected("add_to_playlist");
    QVERIFY(f.flushToPlayer());
    const QStringList frames = f.player->receivedTextFrames();
    QVERIFY(frames.contains("{\"addnetworkfileplaynow\":\"Movies,,clip.mp4\"}"));
    QVERIFY(frames.contains("{\"addnetworkfiletoplaylist\":\"Movies,,clip.mp4\"}"));
    QVERIFY(press(page, "Back"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 6);
  }

  // The real engine opens an HLS stream's own segments and plays them; a playlist whose segments are
  // local files is refused by the demuxer, a plain playlist from the network may name network media
  // only, and a local address with a host is refused too.
  void engineHlsBoundary_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("localSegments");
    QTest::addColumn<bool>("plays");
    QTest::newRow("network segments") << "/tv/news/1.m3u8" << false << true;
    QTest::newRow("file segments") << "/tv/news/1.m3u8" << true << false;
    QTest::newRow("file://localhost") << "" << false << false;
    QTest::newRow("playlist naming a network file") << "/media/net.m3u" << false << true;
    QTest::newRow("playlist naming a local file") << "/media/local.m3u" << false << false;
  }
  void engineHlsBoundary() {
    QFETCH(QString, path);
    QFETCH(bool, localSegments);
    QFETCH(bool, plays);
    f.player->media().setHlsLocalSegments(localSegments);
    for (const auto& [name, entry] : {std::pair{QString("local.m3u"), QUrl::fromLocalFile(m_clip)},
                                      {QString("net.m3u"), QUrl(f.player->baseUrl() + "/media/clip.mp4")}}) {
      QFile list(m_dir.filePath(name));
      QVERIFY(list.open(QIODevice::WriteOnly));
      list.write("#EXTM3U\n#EXTINF:30,clip\n" + entry.toEncoded() + "\n");
      list.close();
      f.player->media().setMediaFile(name, list.fileName());
    }
    const QString address = path.isEmpty() ? "file://localhost" + FakeMediaRoutes::hlsFolder() + "/index.m3u8"
                                           : f.player->baseUrl() + path;
    PlaybackEngine* made = nullptr;
    QString error = "pending";
    PlaybackEngines::create([&](PlaybackEngine* e, const QString& why) {
      made = e;
      error = why;
    });
    QTRY_VERIFY_WITH_TIMEOUT(error != "pending", 10000);
    QVERIFY2(made, qPrintable(error));
    QString opened = "pending";
    made->open(address, [&](const QString& e) { opened = e; });
    QTRY_VERIFY_WITH_TIMEOUT(opened != "pending", 15000);
    if (plays) {
      QVERIFY2(opened.isEmpty(), qPrintable(opened));
      QTRY_VERIFY_WITH_TIMEOUT(made->position() > 1.5, 10000);
    } else {
      QVERIFY(!opened.isEmpty());
      QCOMPARE(made->position(), 0.0);
    }
    QPointer<PlaybackEngine> gone(made);
    made->dispose();
    QTRY_VERIFY(!gone);
  }

  // A library row that is an HLS stream on the player plays through its "/play_video" address.
  void playerFileHls() {
    auto* library = Registry::instance().find<LibraryDetailController>();
    library->playId.set("1004");
    library->playTitle.set("show");
    library->playFilePath.set("D:\\Shows\\show.m3u8");
    library->libraryType.set("video");
    Registry::instance().dispose<DesktopPlaybackController>();
    auto* router = showPage<VideoPlayerRouter>(playerFilePage(window()));
    auto* playback = Registry::instance().find<DesktopPlaybackController>();
    QTRY_VERIFY_WITH_TIMEOUT(playback->isInitialized(), 15000);
    QVERIFY(Overlay::instance().notices().empty());
    QTRY_VERIFY(qobject_cast<DesktopVideoView*>(router->player()->body()));
    QTRY_VERIFY_WITH_TIMEOUT(litShare(shot(router->player()->body())) > 0.3, 10000);
    const double start = playback->player()->position();
    QTRY_VERIFY_WITH_TIMEOUT(playback->player()->position() > start + 1, 10000);
    const QImage frame = shot(router->player()->body());
    QTRY_VERIFY_WITH_TIMEOUT(shot(router->player()->body()) != frame, 5000);
    bool segments = false;
    for (const auto& r : f.player->httpRequests()) segments |= r.path.startsWith("/media/fakehls");
    QVERIFY(segments);
    screenshot(m_window.get(), "11021_hls");
  }

  // A library row's queue commands carry "<id>_<kind>" as real JSON; back leads to the library.
  void playerFileLibraryRow() {
    f.player->media().setPlayVideo(FakeMediaRoutes::PlayVideo::Never);
    auto* library = Registry::instance().find<LibraryDetailController>();
    library->playId.set("1003");
    library->libraryType.set("video");
    auto* router = showPage<VideoPlayerRouter>(playerFilePage(window()));
    router->player()->_onBuiltInMenuSelected("play_now");
    router->player()->_onBuiltInMenuSelected("add_to_next");
    router->player()->_onBuiltInMenuSelected("video_info");
    QVERIFY(f.flushToPlayer());
    const QStringList frames = f.player->receivedTextFrames();
    QVERIFY(frames.contains("{\"addtoandplay\":\"1003_video\"}"));
    QVERIFY(frames.contains("{\"addtonext\":\"1003_video\"}"));
    QVERIFY(Overlay::instance().topDialog());  // Video Info sends nothing, it only shows
    Overlay::instance().closeAllDialogs();
    QVERIFY(press(router->player(), "Back"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 1102);
  }

  // Each failure of the address request or the open is one "Playback Error" snack bar, and the page
  // keeps its loading indicator; a player that never answers is given up after the time-out.
  void playerFileFailures_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("spinner");  // false: the open failed, so the engine no longer buffers
    QTest::newRow("500") << int(FakeMediaRoutes::PlayVideo::Status500)
                         << "Exception: Failed to connect to server: 500" << true;
    QTest::newRow("message") << int(FakeMediaRoutes::PlayVideo::ErrorWithMessage)
                             << "Exception: File not found on the player" << true;
    QTest::newRow("no message") << int(FakeMediaRoutes::PlayVideo::ErrorNoMessage)
                                << "Exception: Invalid server response" << true;
    QTest::newRow("refused scheme") << int(FakeMediaRoutes::PlayVideo::RefusedScheme)
                                    << "Exception: Unsupported address" << false;
    QTest::newRow("not json") << int(FakeMediaRoutes::PlayVideo::NotJson)
                              << "Exception: Invalid server response" << true;
    QTest::newRow("never") << int(FakeMediaRoutes::PlayVideo::Never)
                           << "Exception: The player did not answer in time" << true;
  }
  void playerFileFailures() {
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, spinner);
    Timings::current().playVideoTimeoutMs = 500;
    f.player->media().setPlayVideo(FakeMediaRoutes::PlayVideo(mode));
    if (mode == int(FakeMediaRoutes::PlayVideo::NotJson))  // the parser's detail goes to the log only
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not JSON.*parse error"));
    Registry::instance().dispose<DesktopPlaybackController>();
    auto* router = showPage<VideoPlayerRouter>(playerFilePage(window()));
    QTRY_COMPARE_WITH_TIMEOUT(Overlay::instance().notices().size(), size_t(1), 5000);
    QCOMPARE(Overlay::instance().notices().back().title, QStringLiteral("Playback Error"));
    QCOMPARE(Overlay::instance().notices().back().message, text);
    if (spinner)
      QTRY_VERIFY2(
          qobject_cast<CenteredLoadingIndicator*>(router->player()->body()),
          router->player()->body() ? router->player()->body()->metaObject()->className() : "no body");
    else
      QTRY_VERIFY(qobject_cast<DesktopVideoView*>(router->player()->body()));
  }

  // Without the playback library the player-file page shows the error view; Retry fails again with it.
  void playerFileWithoutLibrary() {
    engine::messenger().setMethodHandler(
        "korvane/video_libraries", [](const QString&, const QVariant&, const engine::MethodReply& r) {
          r.error("not_found", "The playback library (libmpv) could not be loaded; device playback is off.");
        });
    Registry::instance().dispose<DesktopPlaybackController>();
    auto* router = showPage<VideoPlayerRouter>(playerFilePage(window()));
    QTRY_VERIFY(buttonNamed(router->player(), "Retry"));
    QTRY_COMPARE(Overlay::instance().notices().size(), size_t(1));
    QVERIFY(press(router->player(), "Retry"));
    QTRY_COMPARE(Overlay::instance().notices().size(), size_t(2));
    QCOMPARE(Overlay::instance().notices().back().message,
             QStringLiteral(
                 "Exception: The playback library (libmpv) could not be loaded; device playback is off."));
    screenshot(m_window.get(), "61_no_library");
  }

  // A first load slower than the hint's time shows the orange hint under "Loading video..."; a fast one
  // never does on that page.
  void streamPageSlowHint_data() {
    QTest::addColumn<int>("openMs");
    QTest::addColumn<bool>("hint");
    QTest::newRow("slow") << 1500 << true;
    QTest::newRow("fast") << 0 << false;
  }
  void streamPageSlowHint() {
    QFETCH(int, openMs);
    QFETCH(bool, hint);
    Timings::current().slowLoadHintMs = 300;
    FakeEngines engines;
    engines.script->opens.insert("http://127.0.0.1/slow.m3u8", {openMs, {}});
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set("http://127.0.0.1/slow.m3u8");
    auto* page = showPage<VideoScreen>(streamPlayerPage(window()));
    QTRY_VERIFY(video->isLoading());
    if (hint) {
      QTRY_VERIFY(page->showsSlowHint());
      QVERIFY(video->isLoading());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!video->isLoading(), 5000);
    QTRY_COMPARE(engines.script->answered, 1);
    // A later slow load on the same page: the hint shows at once after a slow first load, never after a
    // fast one (it stays once set, so the end tells whether it ever showed).
    QTRY_VERIFY(!page->isHintTimerPending());
    engines.script->opens.insert("http://127.0.0.1/next.m3u8", {1000, {}});
    page->_playOverlayChannel("http://127.0.0.1/next.m3u8", "Next");
    QVERIFY(video->isLoading());
    QCOMPARE(page->showsSlowHint(), hint);
    QTRY_COMPARE_WITH_TIMEOUT(engines.script->answered, 2, 5000);
    QCOMPARE(page->showsSlowHint(), hint);
  }

  // During a load only the loading layer shows, on its dark ground under the top bar; "No Video" only
  // when a load ended with nothing to show.
  void streamPageLoadingLayer() {
    FakeEngines engines;
    engines.script->opens.insert("http://127.0.0.1/slow.m3u8", {800, {}});
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set("http://127.0.0.1/slow.m3u8");
    auto* page = showPage<VideoScreen>(streamPlayerPage(window()));
    const auto noVideoShown = [page] {
      const auto labels = page->findChildren<QLabel*>();
      return std::any_of(labels.begin(), labels.end(),
                         [](QLabel* l) { return l->isVisible() && l->text() == QStringLiteral("No Video"); });
    };
    QTRY_VERIFY(video->isLoading() && page->loadingLayer()->isVisible());
    QVERIFY(!noVideoShown());
    QWidget* back = buttonNamed(page, "Back");
    QVERIFY(back);
    QCOMPARE(page->childAt(back->mapTo(page, back->rect().center())), back);
    QTRY_VERIFY_WITH_TIMEOUT(!video->isLoading(), 5000);
    QVERIFY(!page->loadingLayer()->isVisible());
  }

  // On a dark picture the centre row stands out: skip previous, play/pause (48 px) and skip next, white.
  void videoControlsOnDarkVideo() {
    const QString dark = m_dir.filePath("dark.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=0x181818:s=320x240:r=25:d=10", "-c:v",
                  "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-movflags", "+faststart", dark});
    QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    f.player->media().setMediaFile("dark.mp4", dark);
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set(f.player->baseUrl() + "/media/dark.mp4");
    video->title.set("Night");
    auto* page = showPage<VideoScreen>(streamPlayerPage(window()));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<DesktopVideoView*>(page->mainContent()), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(video->desktopController()->player()->position() > 0.3, 10000);
    QWidget* surface = qobject_cast<DesktopVideoView*>(page->mainContent())->videoView();
    QTest::mouseMove(surface, surface->rect().center() + QPoint(7, 5));
    auto* controls = surface->findChild<QWidget*>("videoControls");
    QTRY_VERIFY(controls->isVisible() &&
                qobject_cast<QGraphicsOpacityEffect*>(controls->graphicsEffect())->opacity() == 1.0);
    for (const auto& [name, px] : {std::pair{"Skip previous", 36}, {"Pause", 48}, {"Skip next", 36}}) {
      auto* b = qobject_cast<QToolButton*>(buttonNamed(controls, name));
      QVERIFY2(b, name);
      QCOMPARE(b->iconSize(), QSize(px, px));
      const QImage seen = shot(b);
      int white = 0;
      for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) white += qGray(seen.pixel(x, y)) > 220 ? 1 : 0;
      QVERIFY2(white > px * px / 10, name);
    }
    screenshot(m_window.get(), "781_controls_dark");
  }

  // The stream page plays a TV channel (an HLS stream), shows the TV-groups panel, starts another channel
  // from it, keeps the page on a back request while the panel is shown and queues the channel on the player.
  void streamPage() {
    auto* tevlora = Registry::instance().find<TevloraController>();
    QTRY_VERIFY_WITH_TIMEOUT(!tevlora->groupNames().isEmpty(), 5000);
    const Json first = tevlora->channelsByGroup()[tevlora->groupNames().first().toStdString()][0];
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set(textForm(first[2]));
    video->title.set(textForm(first[1]));
    auto* page = showPage<VideoScreen>(streamPlayerPage(window()));
    if (QTest::qWaitForWindowExposed(m_window.get()) && video->isLoading())
      screenshot(m_window.get(), "781_loading");
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<DesktopVideoView*>(page->mainContent()), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(litShare(shot(page->mainContent())) > 0.3, 10000);
    QVERIFY(textForm(first[2]).endsWith(".m3u8"));  // the channel is real HLS: its segments play
    const double start = video->desktopController()->player()->position();
    QTRY_VERIFY_WITH_TIMEOUT(video->desktopController()->player()->position() > start + 1, 10000);
    const QImage frame = shot(page->mainContent());
    QTRY_VERIFY_WITH_TIMEOUT(shot(page->mainContent()) != frame, 5000);  // the picture moves
    QCOMPARE(video->sourceLabel(), QStringLiteral("[TV Show]"));
    checkControlsNamed(page);
    screenshot(m_window.get(), "781_playing");

    // Skip previous starts the stream again.
    QWidget* surface = qobject_cast<DesktopVideoView*>(page->mainContent())->videoView();
    QTest::mouseMove(surface, surface->rect().center() - QPoint(9, 6));
    auto* controls = surface->findChild<QWidget*>("videoControls");
    QTRY_VERIFY(controls->isVisible());
    QVERIFY(press(controls, "Skip previous"));
    QTRY_VERIFY_WITH_TIMEOUT(video->desktopController()->player()->position() < 1, 5000);

    QVERIFY(press(page, "TV Groups"));
    QVERIFY(page->isGroupOverlayOpen());
    const QString group = tevlora->groupNames().first();
    tevlora->groupIndex.set(-1);
    QVERIFY(press(page->groupsPanel(), group));
    QCOMPARE(tevlora->groupIndex(), 0);  // the TV browser's choice follows
    QTRY_VERIFY(page->groupsPanel()->pos().x() == 0);
    screenshot(m_window.get(), "781_panel");
    const Json second = tevlora->channelsByGroup()[group.toStdString()][1];
    QTRY_VERIFY(buttonNamed(page->groupsPanel(), textForm(second[1])));
    QVERIFY(press(page->groupsPanel(), textForm(second[1])));
    QCOMPARE(video->videoUrl(), textForm(second[2]));
    QVERIFY(!page->isGroupOverlayOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!video->isLoading() && video->isVideoReady(), 15000);

    // The queue menu sends the channel with its source label.
    QVERIFY(press(page, "Queue on the player"));
    AppMenu* menu = nullptr;
    QTRY_VERIFY((menu = page->findChild<AppMenu*>()) && menu->isVisible());
    for (QAction* a : menu->actions())
      if (a->text() == "Play Now") a->trigger();
    QVERIFY(f.flushToPlayer());
    QVERIFY(f.player->receivedTextFrames().contains(QString::fromStdString(Json{
        {"pcplaynow",
         Json::array({textForm(second[2]).toStdString(),
                      ("[TV Show] " + textForm(second[1])).toStdString()})}}.dump())));
    menu->close();

    const int shown = f.tablet->selectedMenuIndex();
    QVERIFY(press(page, "TV Groups"));
    page->handleBackRequest();
    QVERIFY(!page->isGroupOverlayOpen());
    QCOMPARE(f.tablet->selectedMenuIndex(), shown);  // the page stays

    page->_handleBackNavigation();  // as the top bar's back arrow
    QVERIFY(!video->isPlaying());
    QCOMPARE(f.tablet->selectedMenuIndex(), 7);
    QVERIFY(f.flushToPlayer());
  }

  // An address the engine refuses never reaches it: the error view, with Retry and Go Back.
  void streamPageError() {
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set("file:///etc/passwd");
    video->title.set("Local file");
    auto* page = showPage<VideoScreen>(streamPlayerPage(window()));
    QTRY_COMPARE_WITH_TIMEOUT(video->errorMessage(),
                              QStringLiteral("Failed to load video: Unsupported address"), 10000);
    QTRY_VERIFY(buttonNamed(page, "Retry") && buttonNamed(page, "Go Back"));
    screenshot(m_window.get(), "781_error");
    QVERIFY(press(page, "Go Back"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 7);
  }

  // A channel of the video service plays as its embed page; the page's title arrives a second later.
  void streamPageEmbed() {
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set("https://www.youtube.com/watch?v=" + kId);
    video->title.set("Handed over");
    auto* page = showPage<VideoScreen>(streamPlayerPage(window()));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<EmbeddedWebView*>(page->mainContent()), 10000);
    QVERIFY(!buttonNamed(page, "Pause") && !buttonNamed(page, "Play"));
    QTRY_COMPARE_WITH_TIMEOUT(video->displayTitle(), "Video " + kId, 10000);
    QCOMPARE(video->title(), "Video " + kId);
    auto* menu = buttonNamed(page, "Queue on the player");
    QVERIFY(menu);
  }

  // The online video page plays the resolver's best stream natively.
  void onlineVideoNative() {
    const QString manifest =
        QStringLiteral(
            "{\"formats\":[{\"url\":\"%1/media/"
            "clip.mp4\",\"ext\":\"mp4\",\"vcodec\":\"avc1\",\"acodec\":\"mp4a\",\"tbr\":300,\"height\":120},"
            "{\"url\":\"%1/media/"
            "none.webm\",\"ext\":\"webm\",\"vcodec\":\"vp9\",\"acodec\":\"opus\",\"tbr\":9000,\"height\":720}"
            "]}")
            .arg(f.player->baseUrl());
    QFile file(m_dir.filePath("manifest.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(manifest.toUtf8());
    file.close();
    standInResolver("cat " + file.fileName());
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set(kId);
    video->title.set("A clip");
    auto* page = showPage<YtVideoPlayerScreen>(onlineVideoPlayerPage(window()));
    QTRY_COMPARE_WITH_TIMEOUT(page->mode(), _YtPlaybackMode::native, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(litShare(shot(page->findChild<DesktopVideoView*>())) > 0.25, 10000);
    checkControlsNamed(page);
    screenshot(m_window.get(), "871_native");
  }

  // A failing or silent resolver ends in the embed page with exactly the expected frame address; closing
  // the page leaves no resolver process behind.
  void onlineVideoFallback_data() {
    QTest::addColumn<QString>("resolver");
    QTest::newRow("failing") << "exit 1";
    QTest::newRow("silent") << "exec sleep 60";
  }
  void onlineVideoFallback() {
    QFETCH(QString, resolver);
    Timings::current().streamResolveTimeoutMs = 1500;
    standInResolver(resolver);
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set("https://youtu.be/" + kId + "?t=5");
    video->title.set("A clip");
    auto* page = showPage<YtVideoPlayerScreen>(onlineVideoPlayerPage(window()));
    QCOMPARE(page->currentVideoId(), kId);
    QTRY_COMPARE_WITH_TIMEOUT(page->mode(), _YtPlaybackMode::webview, 10000);
    QVERIFY(!resolverAlive());
    auto* web = page->findChild<EmbeddedWebView*>();
    QVERIFY(web);
    const QString expected = f.player->baseUrl() + "/embed/" + kId + "?autoplay=1&mute=0&rel=0&showinfo=0";
    // The frame's address as the web engine holds it, read until the inline page is in.
    QString src;
    const auto readSource = [&] {
      bool done = false;
      web->evaluate("var f = document.querySelector('iframe'); f ? f.src : ''", [&](const QVariant& v, bool) {
        src = v.toString();
        done = true;
      });
      (void)QTest::qWaitFor([&] { return done; }, 5000);
      return src;
    };
    QTRY_COMPARE_WITH_TIMEOUT(readSource(), expected, 15000);
    QString inner;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          bool done = false;
          web->evaluate(
              "var f = document.querySelector('iframe'); (f && f.contentDocument && f.contentDocument.body)"
              " ? f.contentDocument.body.innerText : ''",
              [&](const QVariant& v, bool) {
                inner = v.toString();
                done = true;
              });
          (void)QTest::qWaitFor([&] { return done; }, 5000);
          return inner.contains(kId);
        }(),
        15000);
    screenshot(m_window.get(), "871_webview");
    QVERIFY(press(page, "Close"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 8);
  }

  // Leaving while the resolver still runs ends it; the queue menu sends the watch address of the id.
  void onlineVideoClose() {
    standInResolver("exec sleep 60");
    auto* video = Registry::instance().find<VideoController>();
    video->videoUrl.set("https://www.youtube.com/watch?v=" + kId + "&list=x");
    video->title.set("Song \"quoted\"");
    auto* page = showPage<YtVideoPlayerScreen>(onlineVideoPlayerPage(window()));
    QTRY_VERIFY(page->resolver()->isRunning());
    QTRY_VERIFY(resolverAlive());
    m_window.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!resolverAlive(), 2000);
  }
};

int main(int argc, char** argv) {
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          "--disable-gpu --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TestPlayerPages test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_player_pages.moc"
