#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/fileupload/selected_video_files.h"
#include "features/fileupload/user_files.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace korvane {

class WebsocketController;

// The player's user files and the upload page's chosen file, progress and transfer. The transfer belongs
// here rather than to the page, so leaving the page does not stop it: its snack bar, reset and listing
// request still follow.
class FileUploadController final : public Controller {
  Q_OBJECT
 public:
  FileUploadController();
  ~FileUploadController() override;

  const Observable<fileupload::UserFiles>& userFiles = m_userFiles;
  Observable<SelectedVideoFiles> selectedVideoFile;
  Observable<QString> selectedFileName{QStringLiteral("None")};
  Observable<bool> isUploading{false};
  // The share of the file sent, 0 to 100, while uploading.
  Observable<int> uploadPercent{0};

  // The "getuserfiles" object replaces the listing whole, unfiltered; false for a value that is not an
  // object.
  bool setUserFiles(const Json& listing);
  // After a successful upload: the name back to "None", not uploading. The listing and the chosen file
  // stay.
  void resetFields();

  // A file picked on this device: held, and its name (the last segment by this device's rules) shown.
  void pickFile(const QString& localPath);
  // Sends the held file as multipart form data to "/upload" on the player's web port, unless nothing is
  // picked or an upload runs. Failures end in the error snack bar with the file still picked; success
  // shows the success snack bar, resets the fields and asks link for the top of the user files.
  void uploadToServer(WebsocketController* link, const QString& serverIp, const QString& webPort);
  // Ends a running upload; the file stays picked.
  void cancelUpload();

  // The file part's Content-Disposition: the name's '"', CR and LF escaped as HTML forms send them.
  [[nodiscard]] static QByteArray fileDisposition(const QString& fileName);

 signals:
  // An upload ended: true after the player answered 200.
  void uploadFinished(bool success);

 private:
  void fail(const QString& reason);
  void onFinished();

  Observable<fileupload::UserFiles> m_userFiles;
  QNetworkAccessManager* m_network = nullptr;
  QPointer<QNetworkReply> m_reply;
  QPointer<WebsocketController> m_link;
  QTimer* m_idle = nullptr;
  bool m_cancelled = false;
  bool m_timedOut = false;
  // The last byte of the body is out: the wait is now for the answer.
  bool m_bodyOut = false;
};

}  // namespace korvane
