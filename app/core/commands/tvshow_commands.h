#pragma once

#include <QString>

namespace korvane::cmd {

// Asks for the channels of one group of a channel file:
// {'gettvshowitemsv3':['<file name>', '<group>', '<search text>']}.
[[nodiscard]] QString getTvShowItems(const QString& fileName, const QString& group,
                                     const QString& searchText);

}  // namespace korvane::cmd
