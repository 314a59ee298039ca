#pragma once

#include <QList>
#include <QString>

namespace korvane {

// Paths on the player PC, read by Windows rules whatever the remote runs on: "\" and "/" both separate,
// trailing separators are ignored, and a drive root ("C:\"), the root "/" and a share root
// ("\\nas\share") are their own parents. Paths of this device (a file picked for upload) are not these.
class PlayerPath final {
 public:
  // One crumb of a path bar: the segment shown and the path up to it, segments joined by "/".
  struct Crumb {
    QString label;
    QString path;
    bool operator==(const Crumb&) const = default;
  };

  // "", "." and "./": the top of the listing.
  [[nodiscard]] static bool isTopLevel(const QString& path);
  // The folder holding path; "." for a single relative segment (and for the top level itself).
  [[nodiscard]] static QString parent(const QString& path);
  // name inside root: just the name below an empty root, else root, "\" unless root ends in a separator,
  // and the name.
  [[nodiscard]] static QString join(const QString& root, const QString& name);
  // The segments split at every separator, empty ones dropped, each with its path.
  [[nodiscard]] static QList<Crumb> crumbs(const QString& path);
  // Every "\" turned into "/" (the form the watched marks are kept in).
  [[nodiscard]] static QString forwardSlashes(const QString& path);
};

}  // namespace korvane
