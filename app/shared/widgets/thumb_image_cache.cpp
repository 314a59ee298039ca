#include "shared/widgets/thumb_image_cache.h"

#include "shared/widgets/bounded_image_decoder.h"

#include <QCoreApplication>
#include <QHash>
#include <QThreadPool>

#include <algorithm>
#include <list>
#include <utility>

namespace korvane {

namespace {

int g_decodes = 0;

struct Entry {
  QString key;
  ThumbImagePtr image;
  qsizetype bytes;
};

// Insertion-ordered map: the list runs from the least to the most recently used entry, the hash finds an
// entry's place in it, so a lookup and a move to the end take constant time.
struct Lru {
  using Entries = std::list<Entry>;
  Entries entries;
  QHash<QString, Entries::iterator> index;
  qsizetype bytes = 0;

  void evictToBudget() {
    // The newest entry stays even when it alone is over the budget.
    while (bytes > ThumbImageCache::kByteBudget && entries.size() > 1) {
      bytes -= entries.front().bytes;
      index.remove(entries.front().key);
      entries.pop_front();
    }
  }
};

Lru& cache() {
  static Lru lru;
  return lru;
}

// Decoding runs beside the UI thread on a few threads of its own, so that a fling through a long list
// never waits for a picture and never starves the application's other pool work.
QThreadPool& pictureThreads() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool(qApp);
    p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
    p->setExpiryTimeout(5000);
    return p;
  }();
  return *pool;
}

QImage decode(const QString& base64, QSize box) {
  return box.height() > 0 ? decodeBase64ImageCovering(base64, box) : decodeBase64Image(base64, box.width());
}

qsizetype costOf(const ThumbImage& image) { return image.bytes() + ThumbImageCache::kEntryOverhead; }

}  // namespace

ThumbImage::ThumbImage(QString base64, QSize box) : m_base64(std::move(base64)), m_box(box) {}

const QImage& ThumbImage::image() const {
  if (!m_decoded) finish(decode(m_base64, m_box));
  return m_image;
}

QImage ThumbImage::imageWhenReady() const {
  if (m_decoded || m_decoding) return m_image;
  const std::shared_ptr<const ThumbImage> self = m_self.lock();
  if (!self) return image();  // not from the cache: decoded here
  m_decoding = true;
  pictureThreads().start([weak = m_self, text = m_base64, box = m_box, target = ThumbImageCache::notifier()] {
    // A picture that left the cache while it waited is not decoded at all.
    if (weak.expired()) return;
    QImage decoded = decode(text, box);
    QMetaObject::invokeMethod(
        target,
        [weak, target, decoded = std::move(decoded)]() mutable {
          if (const auto image = weak.lock(); image && !image->m_decoded) {
            image->finish(std::move(decoded));
            emit target->pictureReady();
          }
        },
        Qt::QueuedConnection);
  });
  return {};
}

qsizetype ThumbImage::bytes() const {
  return m_decoded ? m_image.sizeInBytes() : m_base64.size() * qsizetype(sizeof(QChar));
}

void ThumbImage::finish(QImage image) const {
  m_decoded = true;
  m_decoding = false;
  ++g_decodes;
  m_image = std::move(image);
  m_base64 = QString();
  ThumbImageCache::resized(*this);
}

QString ThumbImageCache::keyFor(const QString& base64, const QString& prefix, int cacheWidth) {
  return prefix + u'|' + QString::number(base64.size()) + u'|' + QString::number(qHash(base64, 0), 16) +
         u'|' + QString::number(cacheWidth);
}

QString ThumbImageCache::keyFor(const QString& base64, const QString& prefix, QSize box) {
  if (box.height() <= 0) return keyFor(base64, prefix, box.width());
  return keyFor(base64, prefix, box.width()) + u'x' + QString::number(box.height());
}

ThumbImagePtr ThumbImageCache::providerFor(const QString& base64, const QString& prefix, int cacheWidth) {
  return providerFor(base64, prefix, QSize(cacheWidth, 0));
}

ThumbImagePtr ThumbImageCache::providerFor(const QString& base64, const QString& prefix, QSize box) {
  Lru& lru = cache();
  const QString key = keyFor(base64, prefix, box);
  if (const auto it = lru.index.constFind(key); it != lru.index.constEnd()) {
    lru.entries.splice(lru.entries.end(), lru.entries, *it);  // iterators stay valid
    return lru.entries.back().image;
  }
  auto source = std::make_shared<ThumbImage>(base64, box);
  source->m_key = key;
  source->m_self = source;
  const qsizetype cost = costOf(*source);
  lru.entries.push_back(Entry{key, source, cost});
  lru.index.insert(key, std::prev(lru.entries.end()));
  lru.bytes += cost;
  lru.evictToBudget();
  return source;
}

void ThumbImageCache::resized(const ThumbImage& image) {
  Lru& lru = cache();
  const auto it = lru.index.constFind(image.m_key);
  if (it == lru.index.constEnd() || (*it)->image.get() != &image) return;
  const qsizetype cost = costOf(image);
  lru.bytes += cost - (*it)->bytes;
  (*it)->bytes = cost;
  lru.evictToBudget();
}

bool ThumbImageCache::contains(const QString& key) { return cache().index.contains(key); }

int ThumbImageCache::size() { return int(cache().entries.size()); }

qsizetype ThumbImageCache::bytes() { return cache().bytes; }

int ThumbImageCache::decodeCount() { return g_decodes; }

ThumbImageNotifier* ThumbImageCache::notifier() {
  static auto* notifier = new ThumbImageNotifier;
  return notifier;
}

void ThumbImageCache::clear() {
  cache().index.clear();
  cache().entries.clear();
  cache().bytes = 0;
}

void ThumbImageCache::waitForDecodes() {
  pictureThreads().waitForDone();
  QCoreApplication::sendPostedEvents(notifier());
}

}  // namespace korvane
