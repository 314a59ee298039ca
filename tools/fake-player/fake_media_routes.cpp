/*
 * Answers the HTTP requests for media files, TV streams, logos and embedded pages, and plays out
 * the configured failures of "/play_video". answer() tries its routes in a fixed order and gives
 * back a response, or nothing when the caller has to handle the request; if *hold is set as well,
 * the caller passes the responder to hold(). File contents are looked up in the table that
 * setMediaFile() fills, while playlists and segments come from one folder per process that
 * hlsFolder() builds with ffmpeg.
 */
#include "fake_media_routes.h"

#include <QBuffer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace {

using Status = QHttpServerResponder::StatusCode;

QHttpServerResponse json(const nlohmann::ordered_json& body, Status status = Status::Ok) {
  return QHttpServerResponse(QByteArrayLiteral("application/json"), QByteArray::fromStdString(body.dump()),
                             status);
}

}  // namespace

// The folder is the result of a static initialiser, so ffmpeg runs at most once per process and a
// failure is remembered too: later calls return the empty string without a new try. The first call
// blocks while the stream is encoded, for up to two minutes. The temporary folder goes away with
// the static object at process exit.
QString FakeMediaRoutes::hlsFolder() {
  static const std::unique_ptr<QTemporaryDir> folder = []() -> std::unique_ptr<QTemporaryDir> {
    auto dir = std::make_unique<QTemporaryDir>();
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (!dir->isValid() || ffmpeg.isEmpty()) return nullptr;
    QProcess p;
    // A key frame every 25 pictures at 25 pictures a second allows a cut at each second, which the
    // one-second segments need. List size 0 keeps all segments in the playlist. The segment name
    // pattern must agree with the name test in answer().
    p.start(ffmpeg, {"-v",
                     "error",
                     "-y",
                     "-f",
                     "lavfi",
                     "-i",
                     "testsrc=size=320x240:rate=25:duration=20",
                     "-f",
                     "lavfi",
                     "-i",
                     "sine=f=440:d=20",
                     "-c:v",
                     "libx264",
                     "-preset",
                     "ultrafast",
                     "-pix_fmt",
                     "yuv420p",
                     "-g",
                     "25",
                     "-c:a",
                     "aac",
                     "-shortest",
                     "-f",
                     "hls",
                     "-hls_time",
                     "1",
                     "-hls_list_size",
                     "0",
                     "-hls_segment_filename",
                     dir->filePath("fakehls%03d.ts"),
                     dir->filePath("index.m3u8")});
    // On this return p is destroyed before dir, so an ffmpeg that is still running is killed
    // before its folder is removed.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
      return nullptr;
    return dir;
  }();
  return folder ? folder->path() : QString();
}

// Constructor and destructor are defined here because the vector of unique_ptr needs
// QHttpServerResponder as a complete type, which the header only declares.
FakeMediaRoutes::FakeMediaRoutes() = default;
FakeMediaRoutes::~FakeMediaRoutes() = default;

void FakeMediaRoutes::setMediaFile(const QString& name, const QString& path) { m_files.insert(name, path); }

// Keeping the responder leaves the request open without an answer. It stays in the list, counted
// by heldRequests(), for as long as this object lives.
void FakeMediaRoutes::hold(QHttpServerResponder&& responder) {
  m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
}

QHttpServerResponse FakeMediaRoutes::serveFile(const QString& name, const QHttpServerRequest& request) const {
  const QString path = m_files.value(name);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    // No file given: a stand-in body, enough to see the address answer.
    return QHttpServerResponse(QByteArrayLiteral("application/octet-stream"), QByteArray(1024, '\0'));
  const QByteArray all = file.readAll();
  const qint64 size = all.size();
  QByteArray range;
  for (const auto& header : request.headers())
    if (header.first.compare("range", Qt::CaseInsensitive) == 0) range = header.second;
  static const QRegularExpression bytes(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
  const auto match = bytes.match(QString::fromLatin1(range).trimmed());
  // No range header, several ranges or another unit: the whole file goes out, as HTTP allows a
  // server to ignore a range request.
  if (!match.hasMatch()) {
    QHttpServerResponse whole(QByteArrayLiteral("video/mp4"), all);
    whole.setHeader("Accept-Ranges", "bytes");
    return whole;
  }
  // -1 marks a missing first number, the suffix form. Of a 1000-byte file, "bytes=200-299" gives
  // 200 to 299, while "bytes=900-" and "bytes=-100" both give 900 to 999.
  qint64 first = match.captured(1).isEmpty() ? -1 : match.captured(1).toLongLong();
  qint64 last = match.captured(2).isEmpty() ? size - 1 : match.captured(2).toLongLong();
  if (first < 0) {  // a suffix: the last N bytes
    first = std::max<qint64>(0, size - last);
    last = size - 1;
  }
  // An end past the file is cut back, so "bytes=900-5000" of 1000 bytes still yields 900 to 999. A
  // start at or past the end gets 416 with the real size, which is also what a ranged request for
  // an empty file gets.
  last = std::min(last, size - 1);
  if (first >= size || first > last) {
    QHttpServerResponse refused(QByteArrayLiteral("text/plain"), QByteArray(),
                                Status::RequestRangeNotSatisfiable);
    refused.setHeader("Content-Range", QByteArrayLiteral("bytes */") + QByteArray::number(size));
    return refused;
  }
  // Both ends are inclusive, hence the + 1: 200 to 299 is 100 bytes.
  QHttpServerResponse part(QByteArrayLiteral("video/mp4"), all.mid(first, last - first + 1),
                           Status::PartialContent);
  part.setHeader("Accept-Ranges", "bytes");
  part.setHeader("Content-Range", QByteArrayLiteral("bytes ") + QByteArray::number(first) + '-' +
                                      QByteArray::number(last) + '/' + QByteArray::number(size));
  return part;
}

QHttpServerResponse FakeMediaRoutes::hlsPlaylist() const {
  const QString folder = hlsFolder();
  QFile file(folder + QStringLiteral("/index.m3u8"));
  if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
    return QHttpServerResponse(QByteArrayLiteral("text/plain"), QByteArrayLiteral("no stream"),
                               Status::ServiceUnavailable);
  QByteArray playlist = file.readAll();
  if (m_hlsLocalSegments) {
    QList<QByteArray> lines = playlist.split('\n');
    // In an m3u8 list the lines that are neither blank nor start with '#' are the segment
    // addresses, so just those are rewritten.
    for (QByteArray& line : lines)
      if (!line.isEmpty() && !line.startsWith('#'))
        line = QUrl::fromLocalFile(folder + QLatin1Char('/') + QString::fromLatin1(line)).toEncoded();
    playlist = lines.join('\n');
  }
  return QHttpServerResponse(QByteArrayLiteral("application/vnd.apple.mpegurl"), playlist);
}

namespace {

// A channel logo: a coloured rounded square with the name's first letter, the colour drawn from the name.
QByteArray logoPng(const QString& name) {
  QImage image(160, 120, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor::fromHsv(int(qHash(name) % 360), 160, 220));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(8, 8, 144, 104), 18, 18);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(64);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, name.left(1).toUpper());
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

// The order of the tests matters: HLS segments and playlists are taken out before the general file
// routes, which would otherwise answer them with a file or the 1024-byte body.
std::optional<QHttpServerResponse> FakeMediaRoutes::answer(const QHttpServerRequest& request,
                                                           bool* hold) const {
  *hold = false;
  const QString path = request.url().path();
  const bool get = request.method() == QHttpServerRequest::Method::Get ||
                   request.method() == QHttpServerRequest::Method::Head;
  const bool tv = path.startsWith(QLatin1String("/tv/"));
  const bool media = path.startsWith(QLatin1String("/media/"));
  if (get && (tv || media)) {
    const QString name = QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), -1).toUtf8());
    static const QRegularExpression segment(QStringLiteral("^fakehls\\d{3}\\.ts$"));
    // The full match on three digits means that nothing but a segment name of this form is
    // appended to the folder path.
    if (segment.match(name).hasMatch()) {
      QFile file(hlsFolder() + QLatin1Char('/') + name);
      if (hlsFolder().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(Status::NotFound);
      return QHttpServerResponse(QByteArrayLiteral("video/mp2t"), file.readAll());
    }
    // A playlist registered with setMediaFile() wins over the generated one. 7 is the length of
    // "/media/".
    const bool given = media && m_files.contains(QUrl::fromPercentEncoding(path.mid(7).toUtf8()));
    if (name.endsWith(QLatin1String(".m3u8")) && !given) return hlsPlaylist();
  }
  // An unset target is an invalid QUrl, so the request then falls through to the caller's own
  // page.
  if (get && path == QLatin1String("/video_page") && m_videoPageRedirect.isValid()) {
    QHttpServerResponse moved(QByteArrayLiteral("text/html"), QByteArray(), Status::Found);
    moved.setHeader("Location", m_videoPageRedirect.toEncoded());
    return moved;
  }
  if (get && media) return serveFile(QUrl::fromPercentEncoding(path.mid(7).toUtf8()), request);
  if (get && tv && !m_channelMedia.isEmpty()) return serveFile(m_channelMedia, request);
  if (get && path.startsWith(QLatin1String("/logo/")) && path != QLatin1String("/logo/missing.png"))
    return QHttpServerResponse(QByteArrayLiteral("image/png"), logoPng(path.mid(6)));
  if (get && path.startsWith(QLatin1String("/embed/"))) {
    const QString id = path.mid(7).toHtmlEscaped();
    // The page's title is known only a second after it loaded, as on the real service.
    const QString page = QStringLiteral(
                             "<!DOCTYPE html><html><head><title>Loading...</title></head>"
                             "<body style=\"background:#202020;color:white;font:24px sans-serif\">"
                             "<p>Embedded video %1</p><script>setTimeout(function(){"
                             "document.title='Video %1 - YouTube';},1000);</script></body></html>")
                             .arg(id);
    return QHttpServerResponse(QByteArrayLiteral("text/html"), page.toUtf8());
  }
  if (path == QLatin1String("/play_video") && request.method() == QHttpServerRequest::Method::Post) {
    switch (m_playVideo) {
      case PlayVideo::Normal:
        return std::nullopt;
      case PlayVideo::Status500:
        return json({{"status", "error"}, {"message", "Internal error"}}, Status::InternalServerError);
      case PlayVideo::ErrorWithMessage:
        return json({{"status", "error"}, {"message", "File not found on the player"}});
      case PlayVideo::ErrorNoMessage:
        return json({{"status", "error"}});
      case PlayVideo::RefusedScheme:
        return json({{"status", "success"}, {"file_url", "file:///etc/passwd"}});
      case PlayVideo::NotJson:
        return QHttpServerResponse(QByteArrayLiteral("text/html"),
                                   QByteArrayLiteral("<html><body>Internal error</body></html>"));
      // An empty result together with *hold means "keep this open"; an empty result alone means
      // "answer it yourself", as for Normal.
      case PlayVideo::Never:
        *hold = true;
        return std::nullopt;
    }
  }
  return std::nullopt;
}
