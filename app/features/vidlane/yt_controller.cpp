#include "features/vidlane/yt_controller.h"

#include <QUuid>

namespace korvane {

YtController::YtController(std::function<void()> searchFocused)
    : scaffoldKey(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_searchFocused(std::move(searchFocused)) {
  searchFocusNode.onChange(this, [this](bool focused) {
    if (focused && m_searchFocused) m_searchFocused();
  });
}

bool YtController::setYtData(const Json& data) {
  if (!data.is_object()) return false;
  ytItems.edit().getytdata = data;
  isLoadingMore.set(false);
  ytItems.refresh();
  return true;
}

bool YtController::appendYtMoreData(const protocol::YtMorePage& page, QString* error) {
  // The answer to the pending next-page request has come, whatever it holds.
  isLoadingMore.set(false);
  Json& held = ytItems.edit().getytdata;
  const auto heldResult = held.is_object() ? held.find("result") : held.end();
  const bool heldPresent = heldResult != held.end() && !heldResult->is_null();
  if (heldPresent && !heldResult->is_array()) {
    if (error) *error = QStringLiteral("\"result\" of the held results must be a list");
    return false;
  }
  if (heldPresent && page.result && page.result->is_array()) {
    for (const Json& row : *page.result) heldResult->push_back(row);
    held["hasmore"] = page.hasMore;
    ytItems.refresh();
  }
  return true;
}

bool YtController::setYtDownloadList(const Json& data) {
  if (!data.is_object()) return false;
  ytDownloadItems.edit().ytdownloadlist = data;
  ytDownloadItems.refresh();
  return true;
}

void YtController::onClose() { isLoadingMore.set(false); }

}  // namespace korvane
