/*
 * Turns the player's JSON listings into FileEntry values and draws the icons that go with them.
 * The parsers read through two tolerant helpers, so a missing or mistyped field gives an empty
 * text or list instead of an exception. For icons, an extension becomes a key, the key a FileIcon,
 * and drawFileIcon paints that at a pixel size and keeps the result in the pixmap cache.
 */
#include "features/networkdrive/file_entry.h"

#include "core/constants/image_constants.h"
#include "core/helpers/icons.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/media_glyphs.h"

#include <engine/channels.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace korvane {

namespace {

QString textAt(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The result refers into object, which must stay alive while it is read; the static empty array
// gives the fallback an equally lasting target.
const Json& listAt(const Json& object, const char* key) {
  static const Json empty = Json::array();
  if (!object.is_object()) return empty;
  const auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : empty;
}

constexpr char16_t kVideoFile = 0xe02c;  // movie
constexpr char16_t kAudioFile = 0xe3a1;  // audiotrack

// The file-type picture by its asset path ("assets/images/mp4.png"): the shipped picture of that stem.
const QImage& picture(const QString& path) { return assetPicture(QFileInfo(path).completeBaseName()); }

}  // namespace

QString listingRoot(const Json& listing) { return textAt(listing, "root"); }

QList<FileEntry> networkEntries(const Json& listing) {
  QList<FileEntry> out;
  for (const Json& entry : listAt(listing, "filelist")) {
    if (!entry.is_object()) continue;
    // An object without a name is still added, with "" as its name, and a type other than "dir"
    // makes it a file.
    out.append({textAt(entry, "name"), textAt(entry, "type") == QLatin1String("dir"), textAt(entry, "ext"),
                textAt(entry, "full_path")});
  }
  return out;
}

QList<FileEntry> userEntries(const Json& listing) {
  QList<FileEntry> out;
  for (const Json& dir : listAt(listing, "dirs"))
    if (dir.is_string()) out.append({QString::fromStdString(dir.get<std::string>()), true, {}, {}});
  for (const Json& file : listAt(listing, "files"))
    if (file.is_object()) out.append({textAt(file, "name"), false, textAt(file, "ext"), {}});
  return out;
}

QString queueArgument(const QString& root, const QString& name) { return root + QStringLiteral(",,") + name; }

// Every dot goes, not just a leading one: ".MP4" gives "mp4" and "tar.gz" gives "targz".
QString fileIconKey(const QString& ext) { return ext.toLower().remove(u'.'); }

FileIcon pictureIcon(const QString& key) {
  const auto picture = myImages().constFind(key);
  if (picture != myImages().constEnd()) return {FileIcon::Kind::Picture, *picture};
  return {};
}

QPixmap drawFileIcon(const FileIcon& icon, int size) {
  // Kind is part of the key because the glyph icons carry no picture path and would otherwise
  // share one entry. QPixmapCache ties this function to the GUI thread.
  const QString key = QStringLiteral("fileicon|%1|%2|%3").arg(int(icon.kind)).arg(icon.picture).arg(size);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  const QColor faint(255, 255, 255, 97);  // white at 38%
  const QImage* image = icon.kind == FileIcon::Kind::Picture ? &picture(icon.picture) : nullptr;
  if (image && !image->isNull()) {
    pixmap = QPixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At size 48 a 200 by 100 image is fitted into 40 by 40, becomes 40 by 20 and lands at (4,
    // 14). The lower bound of 1 by 1 keeps the box valid for sizes of 8 and below.
    const QSize fitted =
        image->size().scaled(QSize(size - 8, size - 8).expandedTo({1, 1}), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((size - fitted.width()) / 2, (size - fitted.height()) / 2), fitted), *image);
  } else {
    // Also reached by a picture that failed to load; its kind matches neither test below, so it
    // keeps the generic glyph.
    char16_t glyph = media_glyphs::kFile;
    if (icon.kind == FileIcon::Kind::Video) glyph = kVideoFile;
    if (icon.kind == FileIcon::Kind::Music) glyph = kAudioFile;
    pixmap = icons::icon(glyph, faint, size).pixmap(size, size);
  }
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace korvane
