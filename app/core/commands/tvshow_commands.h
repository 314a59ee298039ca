#pragma once

#include <QString>

namespace korvane::cmd {

// Asks for the channels of one group of a channel file:
// {'gettvshowitemsv3':['<file name>', '<group>', '<search text>']}.
[[nodiscard]] QString getTvShowItems(const QString& fileName, const QString& group,
                                     const QString& searchText);

// The channel browser's search in a file (every group): {'gettvshowitemsv3': ['<file name>', '',
// '<search>']}.
[[nodiscard]] QString tvShowSearch(const QString& fileName, const QString& searchText);

// The channels of another file after a step through the files (no blank after the first comma):
// {'gettvshowitemsv3': ['<file name>','', '<search>']}.
[[nodiscard]] QString tvShowFileStep(const QString& fileName, const QString& searchText);

// Asks the player for its channel files again: {'gettvshowfiles': ''}.
[[nodiscard]] QString tvShowFiles();

}  // namespace korvane::cmd
