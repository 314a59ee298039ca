#pragma once

#include "core/helpers/json.h"

#include <QList>

#include <memory>

namespace korvane {

// One online-video result row as the player sent it. Rows are held by pointer, so that the selection and
// an open item menu keep the very row the list shows, also after a next page was appended.
using YtRowPtr = std::shared_ptr<Json>;

// The online-video search results: the rows of "result" and the player's "hasmore".
struct YtItems {
  QList<YtRowPtr> result;
  // True only when the player's "hasmore" was the bool true.
  bool hasMore = false;
  // False when the last "getytdata" carried no "result" list: a next page then has nothing to extend.
  bool hasResultList = true;

  // The position of the very record, or -1.
  [[nodiscard]] qsizetype indexOf(const YtRowPtr& row) const { return result.indexOf(row); }
  [[nodiscard]] YtRowPtr rowAt(qsizetype index) const {
    return index >= 0 && index < result.size() ? result[index] : YtRowPtr();
  }
};

}  // namespace korvane
