/*
 * Swaps in a new listing only when it is an object; any other value leaves the previous listing
 * standing.
 */
#include "features/fileupload/file_upload_controller.h"

namespace korvane {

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

}  // namespace korvane
