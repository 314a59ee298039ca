#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/fileupload/selected_video_files.h"
#include "features/fileupload/user_files.h"

namespace korvane {

// The player's user files and the upload page's chosen file and progress flag.
class FileUploadController final : public Controller {
  Q_OBJECT
 public:
  const Observable<fileupload::UserFiles>& userFiles = m_userFiles;
  Observable<SelectedVideoFiles> selectedFile;
  Observable<QString> selectedFileName{QStringLiteral("None")};
  Observable<bool> isUploading{false};

  // The "getuserfiles" object replaces the listing whole, unfiltered; false for a value that is not an
  // object.
  bool setUserFiles(const Json& listing);
  // After a successful upload: the name back to "None", not uploading. The listing and the chosen file
  // stay.
  void resetFields();

 private:
  Observable<fileupload::UserFiles> m_userFiles;
};

}  // namespace korvane
