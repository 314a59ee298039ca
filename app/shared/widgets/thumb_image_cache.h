#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace korvane {

// One picture of the player at one size: the Base64 text it came as until it is decoded, then the decoded
// image (a null image when the text is no readable picture; callers draw their placeholder for it as they
// do when the player sends no picture). Shared by every view that shows the picture. UI thread only; the
// decode itself may run on the picture threads.
class ThumbImage final {
 public:
  // box: the size the picture is drawn at. A box of height 0 asks for the picture at the box's width (never
  // wider), its height keeping the aspect ratio; a full box asks for it covering the box, cropped to it.
  ThumbImage(QString base64, QSize box);
  ThumbImage(const ThumbImage&) = delete;
  ThumbImage& operator=(const ThumbImage&) = delete;

  // The picture, decoded here at the first call and kept; the text is dropped then.
  [[nodiscard]] const QImage& image() const;
  // The picture once it is decoded; before that a null image, and the decode is started on the picture
  // threads (once). ThumbImageCache::notifier() says when a picture became ready.
  [[nodiscard]] QImage imageWhenReady() const;
  [[nodiscard]] bool isDecoded() const { return m_decoded; }
  [[nodiscard]] int width() const { return m_box.width(); }
  // What the entry holds in memory now: its text before the decode, its image after.
  [[nodiscard]] qsizetype bytes() const;

 private:
  friend class ThumbImageCache;
  void finish(QImage image) const;

  mutable QString m_base64;
  mutable QImage m_image;
  mutable bool m_decoded = false;
  mutable bool m_decoding = false;
  QSize m_box;
  QString m_key;
  std::weak_ptr<const ThumbImage> m_self;
};

using ThumbImagePtr = std::shared_ptr<const ThumbImage>;

// Announces pictures decoded on the picture threads, on the UI thread.
class ThumbImageNotifier final : public QObject {
  Q_OBJECT
 signals:
  // A picture started by imageWhenReady() is decoded (or turned out unreadable).
  void pictureReady();
};

// The process-wide cache of the player's pictures: one shared ThumbImage per key prefix, text and size,
// holding at most kByteBudget bytes of texts and decoded images, the least recently asked for leaving
// first. UI thread only.
class ThumbImageCache final {
 public:
  // About two screens of the largest grid cards plus the texts of a few pages of rows.
  static constexpr qsizetype kByteBudget = 24 * 1024 * 1024;
  // What an entry costs beyond its text or image (its key and bookkeeping).
  static constexpr qsizetype kEntryOverhead = 256;
  static constexpr int kDefaultWidth = 300;

  // The picture for base64 under prefix at cacheWidth: the cached one (now the most recently used) or a
  // new one, not yet decoded.
  [[nodiscard]] static ThumbImagePtr providerFor(const QString& base64, const QString& prefix,
                                                 int cacheWidth = kDefaultWidth);
  // The same for a picture that covers box.
  [[nodiscard]] static ThumbImagePtr providerFor(const QString& base64, const QString& prefix, QSize box);

  // The cache key: prefix|length|hash|width (and xheight for a box).
  [[nodiscard]] static QString keyFor(const QString& base64, const QString& prefix, int cacheWidth);
  [[nodiscard]] static QString keyFor(const QString& base64, const QString& prefix, QSize box);
  [[nodiscard]] static bool contains(const QString& key);
  [[nodiscard]] static int size();
  // The bytes the entries hold now (texts, images and overhead).
  [[nodiscard]] static qsizetype bytes();
  // How many pictures have been decoded in this run (diagnostics and tests).
  [[nodiscard]] static int decodeCount();
  [[nodiscard]] static ThumbImageNotifier* notifier();
  // Empties the cache (tests).
  static void clear();
  // Waits until the picture threads are idle (tests and benchmarks).
  static void waitForDecodes();

 private:
  friend class ThumbImage;
  // An entry's bytes changed (it was decoded): the budget is kept again.
  static void resized(const ThumbImage& image);
};

}  // namespace korvane
