#include "core/helpers/player_path.h"

#include <QStringList>

namespace korvane {

namespace {

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// The length of the part of path that no parent climbs above: "C:\" or "C:", a leading separator, or
// "\\server\share" (with the separator after it, when there is one). 0 for a relative path.
qsizetype rootLength(const QString& path) {
  const qsizetype n = path.size();
  if (n >= 2 && path[0].isLetter() && path[1] == u':') return n >= 3 && isSeparator(path[2]) ? 3 : 2;
  if (n >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
    // A share root: two separators, the server, one separator, the share.
    qsizetype i = 2;
    while (i < n && !isSeparator(path[i])) ++i;
    if (i == 2 || i >= n) return n;  // "\\" or "\\server": nothing above it either
    ++i;
    while (i < n && !isSeparator(path[i])) ++i;
    return i;
  }
  return n >= 1 && isSeparator(path[0]) ? 1 : 0;
}

}  // namespace

bool PlayerPath::isTopLevel(const QString& path) {
  return path.isEmpty() || path == QLatin1String(".") || path == QLatin1String("./");
}

QString PlayerPath::parent(const QString& path) {
  const qsizetype root = rootLength(path);
  qsizetype end = path.size();
  while (end > root && isSeparator(path[end - 1])) --end;  // trailing separators
  if (end <= root) return root > 0 ? path.left(root) : QStringLiteral(".");
  qsizetype cut = end;
  while (cut > root && !isSeparator(path[cut - 1])) --cut;  // the last segment
  if (cut <= root) return root > 0 ? path.left(root) : QStringLiteral(".");
  while (cut > root && isSeparator(path[cut - 1])) --cut;  // the separators before it
  if (cut <= root) return path.left(root);
  // A share root keeps no separator after it; a drive root does ("C:\Movies" -> "C:\").
  return path.left(cut);
}

QString PlayerPath::join(const QString& root, const QString& name) {
  if (root.isEmpty()) return name;
  if (isSeparator(root.back())) return root + name;
  return root + u'\\' + name;
}

QList<PlayerPath::Crumb> PlayerPath::crumbs(const QString& path) {
  QList<Crumb> out;
  QStringList walked;
  for (const QString& segment : path.split(QLatin1Char('\\'))) {
    for (const QString& part : segment.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
      walked << part;
      out.append({part, walked.join(u'/')});
    }
  }
  return out;
}

QString PlayerPath::forwardSlashes(const QString& path) {
  QString out = path;
  out.replace(u'\\', u'/');
  return out;
}

}  // namespace korvane
