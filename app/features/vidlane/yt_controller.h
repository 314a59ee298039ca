#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "core/protocol/messages.h"
#include "features/library/next_page_gate.h"
#include "features/vidlane/yt_download_items.h"
#include "features/vidlane/yt_items.h"

#include <QList>
#include <QMetaObject>

#include <functional>

namespace korvane {

// State of the online-video pages: the search, its results, the player's download queue and the result
// selection.
class YtController final : public Controller {
  Q_OBJECT
 public:
  // searchFocused runs whenever the search box gains the focus (the shell collapses its drawer and closes
  // its queue sidebar then).
  explicit YtController(std::function<void()> searchFocused = {});

  void setSearchFocusedAction(std::function<void()> searchFocused) {
    m_searchFocused = std::move(searchFocused);
  }

  // "[<optimized out>#hhhhh]": five hex digits drawn once per controller. Goes with every search and
  // next-page request as "SearchResultKey".
  const QString scaffoldKey;
  TextValue searchController;
  // The search text last sent, after the page removed punctuation.
  Observable<QString> lastQuery;
  // The pages may change these records in place and then refresh() them.
  Observable<YtItems> ytItems;
  Observable<YtDownloadItems> ytDownloadItems;
  Observable<bool> isGridView{false};
  Observable<int> highlightIndex{-1};
  // The row whose menu is open (the highlight is its position while it is still there).
  [[nodiscard]] const YtRowPtr& highlightedRow() const { return m_highlightedRow; }
  void setHighlight(int position, const YtRowPtr& row);
  [[nodiscard]] bool isHighlighted(int position, const YtRowPtr& row) const {
    return row && highlightIndex() == position && m_highlightedRow == row;
  }
  // True while the search box has the focus (the box writes it).
  Observable<bool> searchFocusNode{false};
  // The selected rows, in the order they were selected.
  Observable<QList<YtRowPtr>> selectedItems;
  Observable<bool> isSelectionMode{false};
  // A next-page request is on its way.
  Observable<bool> isLoadingMore{false};

  // The "getytdata" object replaces the results whole; false for a value that is not an object.
  bool setYtData(const Json& data);
  // "getytmoredata": when both the held and the new "result" are there, the new results are appended and
  // "hasmore" taken; the held rows stay the same records.
  bool appendYtMoreData(const protocol::YtMorePage& page, QString* error = nullptr);
  // The "ytdownloadlist" object replaces the download queue whole; false for a value that is not one.
  bool setYtDownloadList(const Json& data);

  // Marks a next-page request as sent, unless one is pending; its time-out frees only its own request.
  bool beginLoadMore();
  [[nodiscard]] NextPageGate& loadMoreGate() { return m_loadMore; }

  // Adds the row to the selection or takes it out; an emptied selection ends selection mode.
  void toggleSelection(const YtRowPtr& row);
  void clearSelection();

  [[nodiscard]] static QString makeScaffoldKey();

  void onClose() override;

 private:
  std::function<void()> m_searchFocused;
  YtRowPtr m_highlightedRow;
  NextPageGate m_loadMore;
};

}  // namespace korvane
