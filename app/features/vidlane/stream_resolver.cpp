/*
 * Runs yt-dlp for one video and turns its JSON answer into a list of combined streams.
 * getManifest() stores the callback, then starts the process and the timer; output gathers in
 * m_output until the process ends and parseManifest() reads it. Success, time-out, oversized
 * output and failure to start all meet in finish(), which takes the callback out of m_done so that
 * later signals find nothing to report. close() ends this for good, without a callback.
 */
#include "features/vidlane/stream_resolver.h"

#include "core/helpers/json.h"
#include "core/helpers/timings.h"
#include "features/player/online_video_hosts.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

Q_LOGGING_CATEGORY(lcResolver, "korvane.vidlane.resolver")

namespace korvane {

StreamResolver::StreamResolver(QObject* parent) : QObject(parent) {
  m_timeout = new QTimer(this);
  m_timeout->setSingleShot(true);
  connect(m_timeout, &QTimer::timeout, this, [this] {
    if (m_process) m_process->kill();
    finish(std::nullopt, QStringLiteral("The stream resolver did not answer in time"));
  });
}

StreamResolver::~StreamResolver() { close(); }

// A process that is still starting counts as running too.
bool StreamResolver::isRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }

// Rounds up to the next step: 720 gives Q720, 721 gives Q1080, and anything above 3072 gives
// Q4320. Zero or less is Unknown.
VideoQuality StreamResolver::qualityForHeight(int height) {
  if (height <= 0) return VideoQuality::Unknown;
  static const std::pair<int, VideoQuality> steps[] = {
      {144, VideoQuality::Q144},   {240, VideoQuality::Q240},   {360, VideoQuality::Q360},
      {480, VideoQuality::Q480},   {720, VideoQuality::Q720},   {1080, VideoQuality::Q1080},
      {1440, VideoQuality::Q1440}, {2160, VideoQuality::Q2160}, {2880, VideoQuality::Q2880},
      {3072, VideoQuality::Q3072}};
  for (const auto& [limit, quality] : steps)
    if (height <= limit) return quality;
  return VideoQuality::Q4320;
}

std::optional<StreamManifest> StreamResolver::parseManifest(const QByteArray& json, QString* error) {
  const auto parsed = parseJson(json.toStdString(), error);
  if (!parsed || !parsed->is_object() || !parsed->contains("formats") || !(*parsed)["formats"].is_array()) {
    // A parser message already in *error is kept; this text covers JSON that parsed but has the
    // wrong shape.
    if (error && error->isEmpty()) *error = QStringLiteral("no formats in the resolver's answer");
    return std::nullopt;
  }
  const auto text = [](const Json& o, const char* key) {
    return o.contains(key) && o[key].is_string() ? toQString(o[key].get<std::string>()) : QString();
  };
  StreamManifest manifest;
  for (const Json& f : (*parsed)["formats"]) {
    if (!f.is_object()) continue;
    const QString vcodec = text(f, "vcodec"), acodec = text(f, "acodec"), url = text(f, "url");
    // Both codecs must be named and neither may be "none", which leaves out streams with only
    // video or only audio. If no entry passes, the result is an empty manifest, not an error.
    if (url.isEmpty() || vcodec.isEmpty() || acodec.isEmpty() || vcodec == QLatin1String("none") ||
        acodec == QLatin1String("none"))
      continue;
    MuxedStream s;
    s.container = text(f, "ext");
    s.url = url;
    s.bitrate = f.contains("tbr") && f["tbr"].is_number() ? f["tbr"].get<double>() : 0;
    s.quality = qualityForHeight(
        f.contains("height") && f["height"].is_number_integer() ? f["height"].get<int>() : 0);
    manifest.muxed.append(s);
  }
  return manifest;
}

void StreamResolver::getManifest(const QString& videoId, Done done) {
  m_done = std::move(done);
  if (!isVideoId(videoId)) {
    // Posted through the event loop, so the callback doesn't run before getManifest() has
    // returned; the missing program below is reported the same way.
    QTimer::singleShot(
        0, this, [this, videoId] { finish(std::nullopt, QStringLiteral("Not a video id: ") + videoId); });
    return;
  }
  const QString program = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
  if (program.isEmpty()) {
    QTimer::singleShot(0, this, [this] { finish(std::nullopt, QStringLiteral("yt-dlp is not installed")); });
    return;
  }
  m_output.clear();
  m_process = new QProcess(this);
  // Error text must not mix with the JSON on standard output.
  m_process->setProcessChannelMode(QProcess::SeparateChannels);
  m_process->setStandardInputFile(QProcess::nullDevice());
  connect(m_process, &QProcess::readyReadStandardOutput, this, [this] {
    m_output += m_process->readAllStandardOutput();
    if (m_output.size() > kMaxOutputBytes) {
      m_process->kill();
      finish(std::nullopt, QStringLiteral("The stream resolver's answer is too large"));
    }
  });
  connect(m_process, &QProcess::readyReadStandardError, this, [this] {
    (void)m_process->readAllStandardError();  // drained, never kept
  });
  // A process that fails to start never emits finished(), so it is reported here. A crash does
  // emit it and is handled there by its exit status.
  connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) finish(std::nullopt, QStringLiteral("yt-dlp did not start"));
  });
  connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
    // Already reported, for instance after a time-out: the killed process still emits finished().
    if (!m_done) return;
    m_output += m_process->readAllStandardOutput();
    if (status != QProcess::NormalExit || code != 0) {
      finish(std::nullopt, QStringLiteral("yt-dlp ended with code %1").arg(code));
      return;
    }
    QString error;
    auto manifest = parseManifest(m_output, &error);
    finish(std::move(manifest), error);
  });
  const QString watch = OnlineVideoHosts::current().watchUrl(videoId).toString(QUrl::FullyEncoded);
  // Started before the process, so that if the start fails at once, finish() stops a timer that is
  // already running.
  m_timeout->start(Timings::current().streamResolveTimeoutMs);
  m_process->start(program, {QStringLiteral("--ignore-config"), QStringLiteral("--no-playlist"),
                             QStringLiteral("--no-warnings"), QStringLiteral("--dump-single-json"),
                             QStringLiteral("--"), watch});
}

void StreamResolver::finish(std::optional<StreamManifest> manifest, const QString& error) {
  m_timeout->stop();
  Done done = std::move(m_done);
  // Emptied before the kill, because waitForFinished() can emit finished() from inside this call,
  // and that handler must see that the request is over.
  m_done = nullptr;
  if (m_process && m_process->state() != QProcess::NotRunning) {
    m_process->kill();
    m_process->waitForFinished(1000);
  }
  // Called last, so a getManifest() made from inside the callback isn't undone by the clean-up
  // above.
  if (done && !m_closed) done(std::move(manifest), error);
}

void StreamResolver::close() {
  // Never reset: a request made after close() gets no callback.
  m_closed = true;
  m_done = nullptr;
  m_timeout->stop();
  if (m_process) {
    // Disconnected first, so the signals from the kill and the wait don't reach the handlers.
    // Deleting the process clears the QPointer, so the destructor's second close() skips this
    // block.
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
      m_process->kill();
      m_process->waitForFinished(1000);
    }
    delete m_process.data();
  }
}

}  // namespace korvane
