#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace korvane {

// One picture of the player at one width: the Base64 text it came as until it is first drawn, then the
// decoded image (a null image when the text is no readable picture; callers draw their placeholder for
// it as they do when the player sends no picture). Shared by every view that shows the picture.
class ThumbImage final {
 public:
  ThumbImage(QString base64, int width);
  ThumbImage(const ThumbImage&) = delete;
  ThumbImage& operator=(const ThumbImage&) = delete;

  // The picture, decoded at the first call (at the width, never wider) and kept; the text is dropped then.
  [[nodiscard]] const QImage& image() const;
  [[nodiscard]] bool isDecoded() const { return m_decoded; }
  [[nodiscard]] int width() const { return m_width; }

 private:
  mutable QString m_base64;
  mutable QImage m_image;
  mutable bool m_decoded = false;
  int m_width;
};

using ThumbImagePtr = std::shared_ptr<const ThumbImage>;

// The process-wide cache of the player's pictures: one shared ThumbImage per key prefix, text and width,
// at most kCapacity of them, the least recently asked for leaving first. UI thread only.
class ThumbImageCache final {
 public:
  static constexpr int kCapacity = 300;
  static constexpr int kDefaultWidth = 300;

  // The picture for base64 under prefix at cacheWidth: the cached one (now the most recently used) or a
  // new one, not yet decoded.
  [[nodiscard]] static ThumbImagePtr providerFor(const QString& base64, const QString& prefix,
                                                 int cacheWidth = kDefaultWidth);

  // The cache key: prefix|length|hash|width.
  [[nodiscard]] static QString keyFor(const QString& base64, const QString& prefix, int cacheWidth);
  [[nodiscard]] static bool contains(const QString& key);
  [[nodiscard]] static int size();
  // How many pictures have been decoded in this run (diagnostics and tests).
  [[nodiscard]] static int decodeCount();
  // Empties the cache (tests).
  static void clear();
};

}  // namespace korvane
