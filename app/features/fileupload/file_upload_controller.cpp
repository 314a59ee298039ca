#include "features/fileupload/file_upload_controller.h"

#include "core/commands/file_commands.h"
#include "core/helpers/address.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "features/remote/websocket_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcUpload, "korvane.upload")

namespace korvane {

namespace {

const QString kErrorPrefix = QStringLiteral("Upload မအောင်မြင်ပါ: ");

QHttpPart textPart(const QByteArray& name, const QString& value) {
  QHttpPart part;
  part.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=\"" + name + '"'));
  part.setBody(value.toUtf8());
  return part;
}

// The file part's bytes. When a connection ends before its answer, the toolkit rewinds the body and sends
// the request again by itself; for an upload that hands the player the file a second time for one press
// (and a third for the next). Once reading has begun, this file refuses to be rewound, so the request ends
// with the error instead.
class SentOnceFile final : public QFile {
 public:
  using QFile::QFile;
  bool reset() override { return !m_read && QFile::reset(); }
  bool seek(qint64 offset) override { return (!m_read || offset >= pos()) && QFile::seek(offset); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    m_read = true;
    return QFile::readData(data, maxSize);
  }

 private:
  bool m_read = false;
};

// What the user reads when the transfer failed without an answer; bodyOut: the whole file was sent.
QString transportFailure(const QNetworkReply* reply, bool bodyOut) {
  switch (reply->error()) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    // A reset while the body goes out (the toolkit names no reason for it).
    case QNetworkReply::UnknownNetworkError:
      return bodyOut ? QStringLiteral("the player closed the connection before answering")
                     : QStringLiteral("the player ended the connection while the file was being sent");
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("the player refused the connection (is its web port right?)");
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("the player's address was not found");
    case QNetworkReply::TimeoutError:
      return QStringLiteral("the connection to the player timed out");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return QStringLiteral("the network is down");
    default:
      break;
  }
  const QString text = reply->errorString();
  return text.isEmpty() || text == QLatin1String("Unknown error")
             ? QStringLiteral("the connection to the player failed (error %1)").arg(int(reply->error()))
             : text;
}

}  // namespace

FileUploadController::FileUploadController() = default;

FileUploadController::~FileUploadController() {
  // Ended quietly: no snack bar or signal from a controller on its way out.
  if (m_reply) {
    m_reply->disconnect(this);
    m_reply->abort();
  }
}

bool FileUploadController::setUserFiles(const Json& listing) {
  if (!listing.is_object()) return false;
  m_userFiles.edit().getuserfiles = listing;
  m_userFiles.refresh();
  return true;
}

void FileUploadController::resetFields() {
  selectedFileName.set(QStringLiteral("None"));
  isUploading.set(false);
}

void FileUploadController::pickFile(const QString& localPath) {
  selectedVideoFile.edit().file = localPath;
  selectedFileName.set(QFileInfo(localPath).fileName());
  selectedVideoFile.refresh();
}

QByteArray FileUploadController::fileDisposition(const QString& fileName) {
  QByteArray name = fileName.toUtf8();
  name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
  return "form-data; name=\"upload\"; filename=\"" + name + '"';
}

void FileUploadController::uploadToServer(WebsocketController* link, const QString& serverIp,
                                          const QString& webPort) {
  if (selectedFileName() == QLatin1String("None") || !selectedVideoFile().hasFile() || m_reply) return;
  m_link = link;
  m_cancelled = false;
  m_timedOut = false;
  m_bodyOut = false;
  uploadPercent.set(0);
  isUploading.set(true);

  if (!address::parsePort(webPort))
    return fail(QStringLiteral("the web port \"%1\" is not a port number").arg(webPort));
  const std::optional<QUrl> url = address::httpUrl(serverIp, webPort, QStringLiteral("/upload"));
  if (!url) return fail(QStringLiteral("no valid player address"));
  auto file = std::make_unique<SentOnceFile>(selectedVideoFile().file);
  if (!file->open(QIODevice::ReadOnly)) return fail(file->errorString());

  const QString fileName = QFileInfo(selectedVideoFile().file).fileName();
  auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
  // Letters, digits and "-" only, so that the boundary is valid without quotes (the toolkit's own may hold
  // "=", "/" or "+", which would need them).
  QRandomGenerator* random = QRandomGenerator::global();
  multi->setBoundary("korvane-" + QByteArray::number(random->generate64(), 16) + '-' +
                     QByteArray::number(random->generate64(), 16));
  multi->append(textPart("category", QStringLiteral("general")));
  multi->append(textPart("filename", selectedFileName()));
  QHttpPart filePart;
  filePart.setHeader(QNetworkRequest::ContentDispositionHeader, fileDisposition(fileName));
  filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
  // Streamed from the file as the socket takes it; its size gives the request's length.
  filePart.setBodyDevice(file.get());
  file.release()->setParent(multi);
  multi->append(filePart);

  QNetworkRequest request(*url);
  // The boundary unquoted, as common clients send it: the player's form parser is not ours to know.
  request.setHeader(QNetworkRequest::ContentTypeHeader,
                    QByteArray("multipart/form-data; boundary=" + multi->boundary()));
  // A connection of its own, closed after the answer: a kept-alive one that the player has meanwhile
  // dropped would fail the request at once.
  request.setRawHeader("Connection", "close");
  if (!m_network) {
    m_network = new QNetworkAccessManager(this);
    m_network->setProxy(QNetworkProxy::NoProxy);
  }
  m_network->clearConnectionCache();
  m_reply = m_network->post(request, multi);
  multi->setParent(m_reply);

  // While the body goes out, a transfer that moves no byte for the idle time is given up; once it is out,
  // the player stores the file before it answers, and that gets the longer wait for the answer. Without
  // either, the loading view would never end.
  if (!m_idle) {
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    connect(m_idle, &QTimer::timeout, this, [this] {
      m_timedOut = true;
      if (m_reply) m_reply->abort();
    });
  }
  m_idle->start(Timings::current().uploadIdleTimeoutMs);
  connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
    if (m_bodyOut) return;
    if (total > 0) uploadPercent.set(int(sent * 100 / total));
    m_bodyOut = total > 0 && sent >= total;
    m_idle->start(m_bodyOut ? Timings::current().uploadAnswerTimeoutMs
                            : Timings::current().uploadIdleTimeoutMs);
  });
  connect(m_reply, &QNetworkReply::downloadProgress, this,
          [this](qint64, qint64) { m_idle->start(Timings::current().uploadIdleTimeoutMs); });
  connect(m_reply, &QNetworkReply::finished, this, &FileUploadController::onFinished);
}

void FileUploadController::cancelUpload() {
  if (!m_reply) return;
  m_cancelled = true;
  m_reply->abort();
}

void FileUploadController::onFinished() {
  QNetworkReply* reply = m_reply;
  if (!reply) return;
  m_reply = nullptr;
  reply->deleteLater();
  if (m_idle) m_idle->stop();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (m_cancelled) {
    isUploading.set(false);
    Overlay::instance().showSnackBar(QStringLiteral("Cancelled"), QStringLiteral("Upload cancelled"),
                                     NoticeStyle::Warning);
    emit uploadFinished(false);
    return;
  }
  if (m_timedOut) {
    const Timings& t = Timings::current();
    return fail(m_bodyOut
                    ? QStringLiteral("no answer for %1 s").arg(t.uploadAnswerTimeoutMs / 1000.0)
                    : QStringLiteral("the player took no data for %1 s").arg(t.uploadIdleTimeoutMs / 1000.0));
  }
  if (!status.isValid()) return fail(transportFailure(reply, m_bodyOut));
  if (status.toInt() != 200) return fail(QStringLiteral("Server Error"));
  Overlay::instance().showSnackBar(QStringLiteral("Success"), QStringLiteral("Upload အောင်မြင်ပါသည်။"),
                                   NoticeStyle::Success);
  resetFields();
  if (m_link) m_link->sendCommandToPlayer(cmd::userFilesTop());
  emit uploadFinished(true);
}

void FileUploadController::fail(const QString& reason) {
  qCInfo(lcUpload) << "upload failed:" << reason;
  isUploading.set(false);
  Overlay::instance().showSnackBar(QStringLiteral("Error"), kErrorPrefix + reason, NoticeStyle::Error);
  emit uploadFinished(false);
}

}  // namespace korvane
