// The picture cache: one decode per key, one entry per prefix and width, least-recently-used eviction at
// 300, and pictures that must not decode (bad text, bytes that are no picture, a huge claimed size).
#include "shared/widgets/bounded_image_decoder.h"
#include "shared/widgets/thumb_image_cache.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace korvane;

namespace {

QString pngBase64(const QSize& size, QColor colour = Qt::red) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

quint32 crc32(const QByteArray& data) {
  quint32 crc = 0xFFFFFFFFu;
  for (char byte : data) {
    crc ^= quint8(byte);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A small real PNG whose header claims width x height.
QString pngClaiming(quint32 width, quint32 height) {
  QByteArray png = QByteArray::fromBase64(pngBase64(QSize(4, 4)).toLatin1());
  // Signature (8), IHDR length (4), "IHDR" (4), width, height, ...; the chunk's CRC covers type and data.
  auto put = [&](int at, quint32 v) {
    for (int i = 0; i < 4; ++i) png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
  };
  put(16, width);
  put(20, height);
  put(29, crc32(png.mid(12, 17)));
  return QString::fromLatin1(png.toBase64());
}

// The peak of the process's mapped memory, in kB: an allocation counts even when its pages are never touched.
long peakMappedKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmPeak:")) return line.mid(7).trimmed().split(' ').value(0).toLong();
  }
  return 0;
}

}  // namespace

class TestThumbCache : public QObject {
  Q_OBJECT

 private slots:
  void init() { ThumbImageCache::clear(); }

  void oneSharedDecodePerKey() {
    const QString text = pngBase64(QSize(600, 400));
    const int before = ThumbImageCache::decodeCount();
    const ThumbImagePtr first = ThumbImageCache::providerFor(text, "D:\\a.mp4");
    const ThumbImagePtr second = ThumbImageCache::providerFor(text, "D:\\a.mp4");
    QCOMPARE(first, second);
    QVERIFY(!first->isDecoded());                      // nothing is decoded before the first draw
    QCOMPARE(first->image().size(), QSize(300, 200));  // at its width, not at full size
    QCOMPARE(second->image().cacheKey(), first->image().cacheKey());
    QCOMPARE(ThumbImageCache::decodeCount(), before + 1);

    // A picture narrower than the width keeps its own size.
    QCOMPARE(ThumbImageCache::providerFor(pngBase64(QSize(100, 50)), "small")->image().size(),
             QSize(100, 50));
  }

  void prefixAndWidthMakeEntries() {
    const QString text = pngBase64(QSize(400, 400));
    const ThumbImagePtr a = ThumbImageCache::providerFor(text, "artist:7");
    const ThumbImagePtr b = ThumbImageCache::providerFor(text, "artist:8");
    const ThumbImagePtr c = ThumbImageCache::providerFor(text, "artist:7", 128);
    QVERIFY(a != b && a != c && b != c);
    QCOMPARE(ThumbImageCache::size(), 3);
    QCOMPARE(c->image().width(), 128);
    QCOMPARE(ThumbImageCache::keyFor(text, "artist:7", 128).section('|', 0, 1),
             "artist:7|" + QString::number(text.size()));
    QVERIFY(ThumbImageCache::keyFor(text, "artist:7", 128).endsWith("|128"));
  }

  void leastRecentlyUsedLeavesFirst() {
    auto textOf = [](int n) { return QString::fromLatin1(QByteArray::number(n).toBase64()); };
    for (int n = 0; n < ThumbImageCache::kCapacity; ++n) (void)ThumbImageCache::providerFor(textOf(n), "p");
    QCOMPARE(ThumbImageCache::size(), 300);
    const ThumbImagePtr kept = ThumbImageCache::providerFor(textOf(0), "p");  // asked again: now the newest
    (void)ThumbImageCache::providerFor(textOf(300), "p");
    QCOMPARE(ThumbImageCache::size(), 300);
    QVERIFY(ThumbImageCache::contains(ThumbImageCache::keyFor(textOf(0), "p", 300)));
    QVERIFY(!ThumbImageCache::contains(ThumbImageCache::keyFor(textOf(1), "p", 300)));
    QVERIFY(ThumbImageCache::contains(ThumbImageCache::keyFor(textOf(300), "p", 300)));
    QCOMPARE(ThumbImageCache::providerFor(textOf(0), "p"), kept);
  }

  void unreadablePicturesGiveANullImageOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not base64") << "not base64!";
    QTest::newRow("url-safe alphabet")
        << QString::fromLatin1(QByteArray("\xfb\xff\xfe\xfa").toBase64(QByteArray::Base64UrlEncoding));
    QTest::newRow("line breaks") << pngBase64(QSize(8, 8)).insert(8, '\n');
    QTest::newRow("missing padding") << "QUI";
    QTest::newRow("padding inside") << "QQ==QUJD";
    QTest::newRow("empty") << "";
    QTest::newRow("bytes that are no picture")
        << QString::fromLatin1(QByteArray("hello, this is text").toBase64());
    QTest::newRow("over 4 MiB of text") << QString(4 * 1024 * 1024 + 4, u'A');
    QTest::newRow("png claiming 30000x30000") << pngClaiming(30000, 30000);
    // A real picture of about 95 MB decoded: over the decoder's own limit, under the image reader's
    // default one.
    QTest::newRow("png of 5000x5000") << pngBase64(QSize(5000, 5000));
  }
  void unreadablePicturesGiveANullImageOnce() {
    QFETCH(QString, text);
    const long peakBefore = peakMappedKb();
    const int before = ThumbImageCache::decodeCount();
    const ThumbImagePtr source = ThumbImageCache::providerFor(text, "x");
    QVERIFY(source->image().isNull());
    QVERIFY(ThumbImageCache::providerFor(text, "x")->image().isNull());
    QCOMPARE(ThumbImageCache::decodeCount(), before + 1);  // the null result is kept like any other
    QVERIFY2(peakMappedKb() - peakBefore < 64 * 1024, "decoding allocated a large buffer");
  }

  // At its own size (the wallpaper) a picture is read under the allocation limit.
  void fullSizeDecodeStaysUnderTheAllocationLimit() {
    const long peakBefore = peakMappedKb();
    QVERIFY(decodeBase64Image(pngClaiming(8000, 8000)).isNull());
    QVERIFY(decodeBase64Image(pngBase64(QSize(5000, 5000))).isNull());
    QVERIFY2(peakMappedKb() - peakBefore < 64 * 1024, "decoding allocated a large buffer");
    QCOMPARE(decodeBase64Image(pngBase64(QSize(640, 480))).size(), QSize(640, 480));
  }
};

QTEST_MAIN(TestThumbCache)
#include "tst_thumb_cache.moc"
