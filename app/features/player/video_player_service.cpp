#include "features/player/video_player_service.h"

#include "core/helpers/json.h"
#include "core/helpers/timings.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

Q_LOGGING_CATEGORY(lcPlayVideo, "korvane.player.service")

namespace korvane {

namespace {

QNetworkAccessManager* network() {
  static QNetworkAccessManager* manager = new QNetworkAccessManager;
  return manager;
}

}  // namespace

void VideoPlayerService::fetchVideoUrl(const QUrl& baseUrl, const QString& filePath, const QString& password,
                                       const QObject* context,
                                       std::function<void(const QString&, const QString&)> done) {
  QPointer<const QObject> guard(context);
  if (!baseUrl.isValid() || baseUrl.host().isEmpty()) {
    QMetaObject::invokeMethod(
        const_cast<QObject*>(context),
        [done] { done({}, QStringLiteral("Exception: The player's address is not valid")); },
        Qt::QueuedConnection);
    return;
  }
  QUrl url = baseUrl;
  url.setPath(QStringLiteral("/play_video"));
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setTransferTimeout(Timings::current().playVideoTimeoutMs);
  const QByteArray body =
      dumpJson(Json{{"file_path", filePath.toStdString()}, {"password", password.toStdString()}}).toUtf8();
  QNetworkReply* reply = network()->post(request, body);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, done] {
    reply->deleteLater();
    if (!guard) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::OperationCanceledError) {
      done({}, QStringLiteral("Exception: The player did not answer in time"));
      return;
    }
    if (status == 0) {
      done({}, reply->errorString());
      return;
    }
    if (status != 200) {
      done({}, QStringLiteral("Exception: Failed to connect to server: %1").arg(status));
      return;
    }
    QString parseError;
    const auto answer = parseJson(reply->readAll().toStdString(), &parseError);
    if (!answer) {
      // The parser's words are for the log; the user reads what any other unusable answer shows.
      qCWarning(lcPlayVideo) << "the player's address answer is not JSON:" << parseError;
      done({}, QStringLiteral("Exception: Invalid server response"));
      return;
    }
    if (answer->is_object() && answer->value("status", Json()) == Json("success") &&
        answer->contains("file_url") && (*answer)["file_url"].is_string()) {
      done(toQString((*answer)["file_url"].get<std::string>()), {});
      return;
    }
    QString message;
    if (answer->is_object() && answer->contains("message") && (*answer)["message"].is_string())
      message = toQString((*answer)["message"].get<std::string>());
    done({}, QStringLiteral("Exception: ") +
                 (message.isEmpty() ? QStringLiteral("Invalid server response") : message));
  });
}

}  // namespace korvane
