/*
 * Takes the player's search results, next pages and download queue into observable records, and
 * keeps the selection and the highlighted row by record pointer. Each reply changes its record
 * through edit() and then calls refresh(), which tells the pages. beginLoadMore() marks a
 * next-page request through the gate; setYtData(), appendYtMoreData() and onClose() take
 * isLoadingMore down again, and a time-out does so when it frees the request.
 */
#include "features/vidlane/yt_controller.h"

#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

Q_LOGGING_CATEGORY(lcVidlane, "korvane.vidlane")

namespace korvane {

YtController::YtController(std::function<void()> searchFocused)
    : scaffoldKey(makeScaffoldKey()), m_searchFocused(std::move(searchFocused)) {
  searchFocusNode.onChange(this, [this](bool focused) {
    if (!focused) return;
    // The action is read at each focus, so one set after construction counts too; when there is
    // one, the drawer and the sidebar below are left alone.
    if (m_searchFocused) return m_searchFocused();
    // The search takes the room: the drawer collapses and the queue sidebar closes.
    if (auto* tablet = Registry::instance().find<TabletMainController>()) {
      tablet->isDrawerCollapsed.set(true);
      tablet->isPlaylistOpen.set(false);
    }
  });
  connect(&m_loadMore, &NextPageGate::expired, this, [](quint64, bool freed) {
    if (freed) qCInfo(lcVidlane) << "Load more timeout: Resetting isLoadingMore to false";
  });
}

QString YtController::makeScaffoldKey() {
  // Twenty random bits fill exactly five hex digits, padded with zeros: 0x2A becomes "0002a".
  const quint32 bits = QRandomGenerator::global()->generate() & 0xFFFFFu;
  return QStringLiteral("[<optimized out>#%1]").arg(bits, 5, 16, QLatin1Char('0'));
}

bool YtController::setYtData(const Json& data) {
  if (!data.is_object()) return false;
  YtItems items;
  const auto result = data.find("result");
  items.hasResultList = result != data.end() && result->is_array();
  if (items.hasResultList)
    for (const Json& row : *result) items.result.append(std::make_shared<Json>(row));
  const auto more = data.find("hasmore");
  items.hasMore = more != data.end() && more->is_boolean() && more->get<bool>();
  ytItems.edit() = std::move(items);
  isLoadingMore.set(false);
  ytItems.refresh();
  return true;
}

bool YtController::appendYtMoreData(const protocol::YtMorePage& page, QString*) {
  // The answer to the pending next-page request has come, whatever it holds.
  isLoadingMore.set(false);
  YtItems& held = ytItems.edit();
  // Without both lists the held rows and their hasMore stay as they are, though the loading mark
  // is already down.
  if (!held.hasResultList || !page.result || !page.result->is_array()) return true;
  for (const Json& row : *page.result) held.result.append(std::make_shared<Json>(row));
  held.hasMore = page.hasMore.is_boolean() && page.hasMore.get<bool>();
  ytItems.refresh();
  return true;
}

bool YtController::setYtDownloadList(const Json& data) {
  if (!data.is_object()) return false;
  ytDownloadItems.edit().ytdownloadlist = data;
  ytDownloadItems.refresh();
  return true;
}

bool YtController::beginLoadMore() {
  return m_loadMore.begin(*this, isLoadingMore, Timings::current().ytMorePageTimeoutMs).has_value();
}

void YtController::toggleSelection(const YtRowPtr& row) {
  if (!row) return;
  QList<YtRowPtr>& list = selectedItems.edit();
  // removeOne() compares pointers, so a row with equal contents from another reply is a different
  // entry.
  if (!list.removeOne(row)) list.append(row);
  const bool empty = list.isEmpty();
  selectedItems.refresh();
  if (empty) isSelectionMode.set(false);
}

void YtController::clearSelection() {
  if (!selectedItems().isEmpty()) {
    selectedItems.edit().clear();
    selectedItems.refresh();
  }
  isSelectionMode.set(false);
}

void YtController::setHighlight(int position, const YtRowPtr& row) {
  m_highlightedRow = position >= 0 ? row : YtRowPtr();
  // The same position may now belong to another row, as after new results, so listeners are told
  // even when set() reports no change.
  if (!highlightIndex.set(position)) highlightIndex.refresh();
}

void YtController::onClose() { isLoadingMore.set(false); }

}  // namespace korvane
