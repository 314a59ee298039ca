/*
 * Keeps the player's video answers in observable records that are edited in place and then
 * refreshed. A first page replaces the results, later pages are appended to them, and both clear
 * the loading flag.
 */
#include "features/vidlane/yt_controller.h"

#include <QUuid>

namespace korvane {

YtController::YtController(std::function<void()> searchFocused)
    : scaffoldKey(QUuid::createUuid().toString(QUuid::WithoutBraces)), m_searchFocused(std::move(searchFocused)) {
  searchFocusNode.onChange(this, [this](bool focused) {
    // The action is tested at each focus gain, so one set after construction takes effect and an
    // empty one is skipped.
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

bool YtController::appendYtMoreData(const Json& data, QString* error) {
  auto fail = [error](const char* reason) {
    if (error) *error = QString::fromUtf8(reason);
    return false;
  };
  if (!data.is_object()) return fail("more results must be an object");
  // The answer to the pending next-page request has come, whatever it holds.
  isLoadingMore.set(false);
  Json& held = ytItems.edit().getytdata;
  const auto heldResult = held.find("result");
  const auto newResult = data.find("result");
  const bool heldPresent = heldResult != held.end() && !heldResult->is_null();
  const bool newPresent = newResult != data.end() && !newResult->is_null();
  if (heldPresent && !heldResult->is_array()) return fail("\"result\" of the held results must be a list");
  if (newPresent && !newResult->is_array()) return fail("\"result\" must be a list");
  // If either list is absent or null, nothing is merged, the held "hasmore" stays and the call
  // still succeeds. Otherwise 20 held rows and 5 new ones give 25, in that order.
  if (heldPresent && newPresent) {
    for (const Json& row : *newResult) heldResult->push_back(row);
    const auto hasMore = data.find("hasmore");
    held["hasmore"] = (hasMore != data.end() && !hasMore->is_null()) ? *hasMore : Json(false);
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

// Clears the flag so that a request left unanswered does not keep it set after closing.
void YtController::onClose() { isLoadingMore.set(false); }

}  // namespace korvane
