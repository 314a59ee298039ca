// The device players' state: address rules, overlapping loads, the play/pause guard, the engine
// controller's rules, the stream pick, and the real engine's refusals and missing library.
#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "features/player/desktop_playback_controller.h"
#include "features/player/mpv_playback_engine.h"
#include "features/player/online_video_hosts.h"
#include "features/player/video_controller.h"
#include "features/vidlane/stream_resolver.h"
#include "features/vidlane/yt_video_player_screen.h"
#include "shared/widgets/embedded_web_view.h"

#include <engine/channels.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "fake_playback_engine.h"
#include "video_libraries_plugin.h"
#include "video_output_plugin.h"

using namespace korvane;
using korvane::testing::FakeEngines;

Q_DECLARE_METATYPE(VideoQuality)

namespace {

// Eleven characters long, the length of a YouTube video id. The rows below build both input and
// expected text from it, so changing its length or using a character an id may not hold would turn
// the good rows into failing ones.
const QString kId = QStringLiteral("dQw4w9WgXcQ");

// The values fill MuxedStream by position, so their order must match its members. The picking
// tests pass one-letter urls, which serve as labels for the stream that was chosen.
MuxedStream stream(const QString& container, double bitrate, VideoQuality q, const QString& url) {
  return MuxedStream{container, bitrate, q, url};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot it is named after, which then runs once per row. Tests that load a video declare a
// FakeEngines first and read its script afterwards: which addresses were opened, how many opens
// were answered, how many engines were disposed and which calls arrived. noLibrary and
// realEngineRefuses go without it, because they check what the controller and the engine do with
// the library channels.
class TestVideoController : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and again before each data row. The messenger is
  // shared by the whole process, and titleFetch and noLibrary leave handlers on it; without the
  // clearing, a handler from one test could answer in the next.
  void init() {
    Timings::current() = Timings{};
    engine::messenger().clear();
  }

  // Each row puts one raw address through three separate functions, and the columns are
  // deliberately independent. The main page is valid yet has no id, while the misspelt host is
  // invalid yet still gives up its id, so an id alone must not be taken as proof of a valid
  // address.
  void addressRules_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("id");
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=" + kId
                           << "https://www.youtube.com/watch?v=" + kId << true << kId;
    QTest::newRow("v not first") << "https://www.youtube.com/watch?feature=share&v=" + kId
                                 << "https://www.youtube.com/watch?feature=share&v=" + kId << true << kId;
    QTest::newRow("more after id") << "https://youtube.com/watch?v=" + kId + "&t=42"
                                   << "https://youtube.com/watch?v=" + kId + "&t=42" << true << kId;
    QTest::newRow("short link with start") << "https://youtu.be/" + kId + "?t=10"
                                           << "https://youtu.be/" + kId + "?t=10" << true << kId;
    QTest::newRow("embed") << "https://www.youtube.com/embed/" + kId << "https://www.youtube.com/embed/" + kId
                           << true << kId;
    QTest::newRow("mobile") << " \"https://m.youtube.com/watch?v=" + kId + "\\\" "
                            << "https://youtube.com/watch?v=" + kId << true << kId;
    QTest::newRow("mobile short") << "https://m.youtu.be/" + kId << "https://youtu.be/" + kId << true << kId;
    QTest::newRow("main page") << "https://www.youtube.com/"
                               << "https://www.youtube.com/" << true << "";
    QTest::newRow("id too short") << "https://www.youtube.com/watch?v=abc"
                                  << "https://www.youtube.com/watch?v=abc" << true << "";
    // Validity is decided without looking at the id, so this address passes; the id check then
    // turns down the markup and returns an empty id.
    QTest::newRow("id with markup") << "https://youtu.be/<b>x</b>1234"
                                    << "https://youtu.be/<b>x</b>1234" << true << "";
    QTest::newRow("misspelt") << "https://www.yotube.com/watch?v=" + kId
                              << "https://www.yotube.com/watch?v=" + kId << false << kId;
    // The host merely starts with the service's name and really ends in example.net, so a test for
    // "contains" or "starts with" would wrongly accept it.
    QTest::newRow("look-alike host") << "https://youtube.com.example.net/watch?v=" + kId
                                     << "https://youtube.com.example.net/watch?v=" + kId << false << kId;
    QTest::newRow("service only in the path") << "http://127.0.0.1/youtube.com/watch?v=" + kId
                                              << "http://127.0.0.1/youtube.com/watch?v=" + kId << false << "";
    QTest::newRow("stream") << "http://127.0.0.1:5000/tv/news/1.m3u8"
                            << "http://127.0.0.1:5000/tv/news/1.m3u8" << false << "";
    QTest::newRow("empty") << ""
                           << "" << false << "";
  }
  void addressRules() {
    QFETCH(QString, address);
    QFETCH(QString, normalised);
    QFETCH(bool, valid);
    QFETCH(QString, id);
    QCOMPARE(VideoController::_normalizeYouTubeUrl(address), normalised);
    QCOMPARE(VideoController::_isValidYouTubeUrl(address), valid);
    QCOMPARE(VideoController::_extractYouTubeVideoId(address), id);
  }

  void cleanTitle_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("clean");
    // Three rules in one row: the " - YouTube" ending goes, the double quotes go, and the double
    // blank shrinks to one.
    QTest::newRow("suffix") << "My  Song \"Live\" - YouTube"
                            << "My Song Live";
    // Nothing is left once the service's name is taken away, so the fixed fallback title is
    // expected instead of an empty one.
    QTest::newRow("only the name") << " YouTube "
                                   << "YouTube Video";
    // Taking out the bar and the backslash leaves two blanks at each place, so the blanks have to
    // be collapsed after the removal, not before.
    QTest::newRow("bars and slashes") << "A | B \\ C"
                                      << "A B C";
  }
  void cleanTitle() {
    QFETCH(QString, raw);
    QFETCH(QString, clean);
    QCOMPARE(VideoController::_cleanYouTubeTitle(raw), clean);
  }

  // Two loads that overlap end in the later one's state, whichever finishes first; the earlier engine
  // is disposed and writes nothing.
  void laterLoadWins_data() {
    QTest::addColumn<int>("firstDelay");
    QTest::addColumn<int>("secondDelay");
    QTest::addColumn<QString>("secondError");
    QTest::newRow("earlier ends late") << 300 << 10 << "";
    QTest::newRow("earlier ends first") << 10 << 200 << "";
    QTest::newRow("later fails, earlier ends late") << 300 << 10 << "loading failed";
  }
  void laterLoadWins() {
    QFETCH(int, firstDelay);
    QFETCH(int, secondDelay);
    QFETCH(QString, secondError);
    FakeEngines engines;
    engines.script->opens.insert("http://127.0.0.1/a.m3u8", {firstDelay, {}});
    engines.script->opens.insert("http://127.0.0.1/b.m3u8", {secondDelay, secondError});
    VideoController video;
    video.initializePlayer("http://127.0.0.1/a.m3u8");
    // Both opens must reach an engine for the loads to overlap. Starting the second load sooner
    // could replace the first before it opened anything, and the wait for two answers below would
    // then run out.
    QTRY_COMPARE(engines.script->opened.size(), 1);
    video.initializePlayer("http://127.0.0.1/b.m3u8");
    QTRY_VERIFY(!video.isLoading());
    QTRY_COMPARE(engines.script->answered, 2);  // the earlier load's answer has arrived too
    QCOMPARE(video.videoUrl(), QStringLiteral("http://127.0.0.1/b.m3u8"));
    if (secondError.isEmpty()) {
      QVERIFY(video.errorMessage().isEmpty());
      QVERIFY(video.isVideoReady());
      QVERIFY(video.isPlaying());
      // One disposal is the earlier load's engine; the later one is still playing. In the failing
      // case below the later engine is given up as well, which makes two.
      QCOMPARE(engines.script->disposed, 1);
    } else {
      QCOMPARE(video.errorMessage(), "Failed to load video: " + secondError);
      QVERIFY(!video.desktopController());
      QCOMPARE(engines.script->disposed, 2);
    }
  }

  // Failures become the error text; a failed engine creation carries "Exception: ".
  void failures() {
    FakeEngines engines;
    VideoController video;
    // This address counts as valid in addressRules but holds no id, so the load is refused. The
    // checks follow without waiting, which means the error text and the end of loading must be in
    // place when the call returns.
    video.initializePlayer("https://www.youtube.com/");
    QCOMPARE(
        video.errorMessage(),
        QStringLiteral("Failed to load video: Exception: Invalid YouTube URL: https://www.youtube.com/"));
    QVERIFY(!video.isLoading());
    engines.script->createError = "no engine today";
    video.initializePlayer("http://127.0.0.1/tv.m3u8");
    QTRY_COMPARE(video.errorMessage(), QStringLiteral("Failed to load video: Exception: no engine today"));
    QCOMPARE(video.sourceLabel(), QStringLiteral("[TV Show]"));
    QCOMPARE(video.displayTitle(), QStringLiteral("Video"));
  }

  void onlineVideoAddress() {
    FakeEngines engines;
    VideoController video;
    video.initializePlayer("https://m.youtube.com/watch?feature=share&v=" + kId);
    QCOMPARE(video.sourceLabel(), QStringLiteral("[YouTube]"));
    QVERIFY(video.isYouTubeReady());
    QCOMPARE(video.embedUrl(),
             OnlineVideoHosts::current().embedUrl(kId).toString() +
                 "?autoplay=1&rel=0&modestbranding=1&playsinline=1&controls=1&fs=0&disablekb=1");
    QCOMPARE(video.displayTitle(), QStringLiteral("YouTube Video"));
    // An online video plays in the embed page, so no playback engine may be created for it.
    QCOMPARE(engines.script->created, 0);
  }

  // A second play/pause within the guard does nothing; after it, the next one acts.
  void playPauseGuard() {
    FakeEngines engines;
    VideoController video;
    video.initializePlayer("http://127.0.0.1/a.m3u8");
    QTRY_VERIFY(video.isVideoReady());
    video.playPause();
    video.playPause();
    QCOMPARE(engines.script->calls, QStringList{"pause"});
    QVERIFY(!video.isPlaying());
    // The guard ends by itself after a time, so the test waits for the flag; a call made before
    // that would be swallowed like the second one above.
    QTRY_VERIFY(!video.isToggling());
    video.playPause();
    QCOMPARE(engines.script->calls, (QStringList{"pause", "play"}));
    // This follows directly on a play/pause that has just started the guard again, and it still
    // takes effect: the guard holds back playPause, not pauseVideo.
    video.pauseVideo();
    QVERIFY(!video.isPlaying());
  }

  // The embed page's title is read after it loads; a read that answers after another load began is
  // dropped, so the later load's title stays.
  void titleFetch_data() {
    QTest::addColumn<bool>("overtaken");
    QTest::newRow("current") << false;
    QTest::newRow("overtaken") << true;
  }
  void titleFetch() {
    QFETCH(bool, overtaken);
    FakeEngines engines;
    // Shared ownership is needed because the factory and the handlers stay registered with the
    // messenger after this function returns, so a reference to a local counter could dangle.
    auto answered = std::make_shared<int>(0);
    // Stands in for the platform's web view. The factory returns a plain widget and registers a
    // handler on a channel that carries the view's id, so calls to this view reach the handler
    // below.
    engine::messenger().registerViewFactory(
        "korvane/web_view", [answered](int id, const QVariant&, QWidget* parent) {
          auto* view = new QWidget(parent);
          view->setProperty("korvane.viewId", id);
          engine::messenger().setMethodHandler(
              QStringLiteral("korvane/web_view/%1").arg(id),
              [answered](const QString& method, const QVariant& args, const engine::MethodReply& reply) {
                // Only the script that reads the title gets the slow answer. Every other call
                // succeeds at once, so that nothing else waits on the fake view.
                if (method != "evaluate" || args.toMap().value("script") != "document.title;") {
                  reply.success();
                  return;
                }
                // The 200 ms leave room for the second load to begin between the question and its
                // answer. The reply is captured by copy since the handler has returned by then.
                QTimer::singleShot(200, [answered, reply] {
                  ++*answered;
                  reply.success(QStringLiteral("A Song - YouTube"));
                });
              });
          return view;
        });
    VideoController video;
    video.title.set("Handed over");
    video.initializePlayer("https://www.youtube.com/watch?v=" + kId);
    QVERIFY(video.isYouTubeReady());
    EmbeddedWebView web(EmbeddedWebView::Options{});
    QVERIFY(web.hasView());
    video.setWebViewController(&web);
    video.onInAppYouTubePageLoaded();
    QVERIFY(video.isFetchingTitle());
    if (overtaken) {
      video.title.set("Channel B");
      video.initializePlayer("http://127.0.0.1/b.m3u8");
    }
    QTRY_COMPARE(*answered, 1);
    // Work queued by the answer gets its turn here; otherwise a late title that was wrongly
    // accepted might show up only after the checks had passed.
    QCoreApplication::processEvents();
    if (overtaken) {
      QCOMPARE(video.title(), QStringLiteral("Channel B"));
      QVERIFY(video.youTubeTitle().isEmpty());
      QCOMPARE(video.displayTitle(), QStringLiteral("Channel B"));
    } else {
      QTRY_COMPARE(video.youTubeTitle(), QStringLiteral("A Song"));
      QCOMPARE(video.title(), QStringLiteral("A Song"));
      QCOMPARE(video.displayTitle(), QStringLiteral("A Song"));
      QVERIFY(!video.isFetchingTitle());
    }
  }

  // With no load started there is nothing to pause, so the flag set by hand must survive. Compare
  // playPauseGuard, where the same call clears it.
  void pauseWithoutEngineKeepsState() {
    VideoController video;
    video.isPlaying.set(true);
    video.pauseVideo();
    QVERIFY(video.isPlaying());
  }

  // The engine controller: relative seeks from the position (no clamping of its own), duration text.
  void engineController() {
    FakeEngines engines;
    DesktopPlaybackController c;
    c.onInit();
    QSignalSpy done(&c, &DesktopPlaybackController::playingChanged);
    // Success is reported as an empty string, so the variable has to start with some text or the
    // wait below would end before the callback ran.
    QString failure = "not yet";
    c.initPlayer("http://127.0.0.1/a.mp4", [&](const QString& e) { failure = e; });
    QTRY_VERIFY(failure.isEmpty());
    QVERIFY(c.isInitialized());
    engines.engines.first()->setPosition(3);
    c.seekRelative(-10);
    // From position 3, a step of -10 gives -7, and that is handed to the engine unchanged.
    QCOMPARE(engines.script->seeks, QList<double>{-7});
    QCOMPARE(c.durationText(), QStringLiteral("Unknown"));
    engines.engines.first()->reportDuration(30.4);
    QCOMPARE(c.durationText(), QStringLiteral("0:00:30"));
    // A duration of zero is no news: the last known text stays and does not fall back to
    // "Unknown".
    engines.engines.first()->reportDuration(0);
    QCOMPARE(c.durationText(), QStringLiteral("0:00:30"));
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds; minutes and seconds are
    // padded to two digits, hours are not.
    engines.engines.first()->reportDuration(3725);
    QCOMPARE(c.durationText(), QStringLiteral("1:02:05"));
  }

  // Without libmpv the controller's error says so, its operations do nothing and opens fail with it.
  void noLibrary() {
    engine::messenger().setMethodHandler(
        "korvane/video_libraries", [](const QString&, const QVariant&, const engine::MethodReply& r) {
          r.error("not_found", "The playback library (libmpv) could not be loaded; device playback is off.");
        });
    DesktopPlaybackController c;
    c.onInit();
    QTRY_VERIFY(!c.error().isEmpty());
    QVERIFY(c.error().contains("libmpv"));
    QVERIFY(!c.isBuffering());
    QString failure;
    c.initPlayer("http://127.0.0.1/a.mp4", [&](const QString& e) { failure = e; });
    QTRY_COMPARE(failure, c.error());
    c.togglePlayPause();  // nothing to crash on
  }

  // Only the listed schemes reach the engine; anything else fails before loadfile.
  void playableAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("playable");
    for (const char* ok :
         {"http://127.0.0.1/a.mp4", "https://127.0.0.1/a", "rtsp://127.0.0.1/s", "rtmp://127.0.0.1/l",
          "rtmps://127.0.0.1/l", "udp://127.0.0.1:1234", "rtp://127.0.0.1:5004"})
      QTest::newRow(ok) << ok << true;
    // Besides local files, these are schemes mpv would interpret itself, such as edl and av. The
    // capital FILE shows that spelling makes no difference, and the last entry has a listed scheme
    // but no host.
    for (const char* bad :
         {"file:///etc/passwd", "file://localhost/etc/passwd", "FILE://localhost/etc/passwd", "/etc/passwd",
          "ytdl://x", "edl://a.mp4", "av://lavfi:testsrc", "memory://abc", "lavf://x", "", "http://"})
      QTest::newRow(bad) << bad << false;
  }
  void playableAddresses() {
    QFETCH(QString, address);
    QFETCH(bool, playable);
    QCOMPARE(isPlayableAddress(address), playable);
  }

  // The real engine refuses such an address itself, with the text the pages show.
  void realEngineRefuses() {
    // init() has emptied the messenger, so the plugins that answer on the library and video output
    // channels must be registered before an engine is requested.
    VideoLibrariesPlugin libraries(engine::messenger());
    VideoOutputPlugin output(engine::messenger());
    PlaybackEngine* made = nullptr;
    QString error = "pending";
    PlaybackEngines::create([&](PlaybackEngine* e, const QString& why) {
      made = e;
      error = why;
    });
    QTRY_VERIFY(error != "pending");
    QVERIFY2(made, qPrintable(error));
    QVERIFY(made->videoOutputId() > 0);
    QString openError = "pending";
    made->open("file:///etc/passwd", [&](const QString& e) { openError = e; });
    // Compared without waiting, so the refusal has to arrive inside open() itself.
    QCOMPARE(openError, QStringLiteral("Unsupported address"));
    // The engine came as a raw pointer and is given back through dispose(). QPointer turns null
    // when the object is destroyed, which may happen later than the call, hence the wait.
    QPointer<PlaybackEngine> gone(made);
    made->dispose();
    QTRY_VERIFY(!gone);
  }

  void pickBestMuxed_data() {
    QTest::addColumn<QList<MuxedStream>>("streams");
    QTest::addColumn<QString>("picked");
    using Q = VideoQuality;
    QTest::newRow("none") << QList<MuxedStream>{} << "";
    // The 2160p stream has the highest bitrate but is over the limit. Of the remaining 500, 2500
    // and 1200, the 1080p stream "c" wins.
    QTest::newRow("highest mp4 at most 1080p")
        << QList<MuxedStream>{stream("mp4", 500, Q::Q360, "a"), stream("mp4", 4000, Q::Q2160, "b"),
                              stream("mp4", 2500, Q::Q1080, "c"), stream("mp4", 1200, Q::Q720, "d")}
        << "c";
    QTest::newRow("mp4 before a richer webm")
        << QList<MuxedStream>{stream("webm", 9000, Q::Q1080, "w"), stream("mp4", 800, Q::Q480, "m")} << "m";
    // When the limit would leave nothing, it is dropped rather than returning no stream, and 12000
    // beats 8000.
    QTest::newRow("only above 1080p: highest bitrate")
        << QList<MuxedStream>{stream("mp4", 8000, Q::Q1440, "a"), stream("mp4", 12000, Q::Q2160, "b")} << "b";
    QTest::newRow("no mp4: all") << QList<MuxedStream>{stream("webm", 300, Q::Q240, "x"),
                                                       stream("3gp", 900, Q::Q144, "y")}
                                 << "y";
    // An unknown quality passes the 1080p limit, so 700 is picked although the 4320p stream offers
    // 9000.
    QTest::newRow("unknown quality counts as low")
        << QList<MuxedStream>{stream("mp4", 700, Q::Unknown, "u"), stream("mp4", 9000, Q::Q4320, "z")} << "u";
  }
  void pickBestMuxed() {
    QFETCH(QList<MuxedStream>, streams);
    QFETCH(QString, picked);
    const auto best = YtVideoPlayerScreen::_pickBestMuxed(StreamManifest{streams});
    // No pick becomes a null QString, which Qt compares as equal to the empty text in the "none"
    // row.
    QCOMPARE(best ? best->url : QString(), picked);
  }

  void convertUrlToId_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("id");
    QTest::newRow("bare id") << kId << kId;
    QTest::newRow("short with query") << "https://youtu.be/" + kId + "?t=3" << kId;
    QTest::newRow("watch with more") << "https://www.youtube.com/watch?v=" + kId + "&list=x" << kId;
    QTest::newRow("embed") << "https://www.youtube.com/embed/" + kId + "?autoplay=1" << kId;
    QTest::newRow("empty") << ""
                           << "";
  }
  void convertUrlToId() {
    QFETCH(QString, address);
    QFETCH(QString, id);
    QCOMPARE(YtVideoPlayerScreen::_convertUrlToId(address), id);
  }

  // Only a checked id enters the inline page, inside an address built by QUrl and HTML-escaped.
  void embedHtml() {
    const QString html = YtVideoPlayerScreen::embedHtml(kId);
    QVERIFY(html.contains("src=\"" + OnlineVideoHosts::current().embedUrl(kId).toString() +
                          "?autoplay=1&amp;mute=0&amp;rel=0&amp;showinfo=0\""));
    // This text would close the src attribute and open a script. It is no valid id, so it is
    // dropped completely and the address is built from an empty id.
    const QString hostile = YtVideoPlayerScreen::embedHtml("\"><script>x</script>");
    QVERIFY(!hostile.contains("<script>"));
    QVERIFY(hostile.contains("src=\"" + OnlineVideoHosts::current().embedUrl("").toString() +
                             "?autoplay=1&amp;"));
  }

  void manifestParse() {
    const QByteArray answer =
        "{\"id\":\"x\",\"formats\":["
        "{\"url\":\"http://127.0.0.1/"
        "v.mp4\",\"ext\":\"mp4\",\"vcodec\":\"avc1\",\"acodec\":\"mp4a\",\"tbr\":812.5,\"height\":360},"
        "{\"url\":\"http://127.0.0.1/"
        "video-only.mp4\",\"ext\":\"mp4\",\"vcodec\":\"avc1\",\"acodec\":\"none\",\"tbr\":2000,\"height\":"
        "1080},"
        "{\"url\":\"http://127.0.0.1/"
        "w.webm\",\"ext\":\"webm\",\"vcodec\":\"vp9\",\"acodec\":\"opus\",\"height\":\"720\"},"
        "{\"ext\":\"mp4\",\"vcodec\":\"avc1\",\"acodec\":\"mp4a\"}, 7, null]}";
    QString error;
    const auto manifest = StreamResolver::parseManifest(answer, &error);
    QVERIFY2(manifest, qPrintable(error));
    // Two of six entries survive. The second has no sound (acodec "none"), the fourth has no url,
    // and 7 and null are not objects; a bad entry is skipped without failing the whole manifest.
    QCOMPARE(manifest->muxed.size(), 2);
    QCOMPARE(manifest->muxed[0].quality, VideoQuality::Q360);
    QCOMPARE(manifest->muxed[0].bitrate, 812.5);
    // The height arrives as the text "720", not as a number, so the quality stays Unknown while
    // the stream itself is kept.
    QCOMPARE(manifest->muxed[1].quality, VideoQuality::Unknown);
    // Unlike a bad entry, an answer that is not JSON, or whose formats value is not a list, gives
    // no manifest at all.
    QVERIFY(!StreamResolver::parseManifest("not json", &error));
    QVERIFY(!StreamResolver::parseManifest("{\"formats\":3}", &error));
  }
};

QTEST_MAIN(TestVideoController)
#include "tst_video_controller.moc"
