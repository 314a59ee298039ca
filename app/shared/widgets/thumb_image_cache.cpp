#include "shared/widgets/thumb_image_cache.h"

#include "shared/widgets/bounded_image_decoder.h"

#include <QHash>

#include <list>
#include <utility>

namespace korvane {

namespace {

int g_decodes = 0;

// Insertion-ordered map: the list runs from the least to the most recently used entry, the hash finds an
// entry's place in it, so a lookup and a move to the end take constant time.
struct Lru {
  using Entries = std::list<std::pair<QString, ThumbImagePtr>>;
  Entries entries;
  QHash<QString, Entries::iterator> index;
};

Lru& cache() {
  static Lru lru;
  return lru;
}

}  // namespace

ThumbImage::ThumbImage(QString base64, int width) : m_base64(std::move(base64)), m_width(width) {}

const QImage& ThumbImage::image() const {
  if (!m_decoded) {
    m_decoded = true;
    ++g_decodes;
    m_image = decodeBase64Image(m_base64, m_width);
    m_base64 = QString();
  }
  return m_image;
}

QString ThumbImageCache::keyFor(const QString& base64, const QString& prefix, int cacheWidth) {
  return prefix + u'|' + QString::number(base64.size()) + u'|' + QString::number(qHash(base64, 0), 16) +
         u'|' + QString::number(cacheWidth);
}

ThumbImagePtr ThumbImageCache::providerFor(const QString& base64, const QString& prefix, int cacheWidth) {
  Lru& lru = cache();
  const QString key = keyFor(base64, prefix, cacheWidth);
  if (const auto it = lru.index.constFind(key); it != lru.index.constEnd()) {
    lru.entries.splice(lru.entries.end(), lru.entries, *it);  // iterators stay valid
    return lru.entries.back().second;
  }
  auto source = std::make_shared<const ThumbImage>(base64, cacheWidth);
  lru.entries.emplace_back(key, source);
  lru.index.insert(key, std::prev(lru.entries.end()));
  while (lru.entries.size() > size_t(kCapacity)) {
    lru.index.remove(lru.entries.front().first);
    lru.entries.pop_front();
  }
  return source;
}

bool ThumbImageCache::contains(const QString& key) { return cache().index.contains(key); }

int ThumbImageCache::size() { return int(cache().entries.size()); }

int ThumbImageCache::decodeCount() { return g_decodes; }

void ThumbImageCache::clear() {
  cache().index.clear();
  cache().entries.clear();
}

}  // namespace korvane
