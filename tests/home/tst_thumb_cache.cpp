// The picture cache: one decode per key, one entry per prefix and size, least-recently-used eviction at its
// byte budget, decodes beside the UI thread, and pictures that must not decode (bad text, bytes that are no
// picture, a huge claimed size).
#include "shared/widgets/bounded_image_decoder.h"
#include "shared/widgets/thumb_image_cache.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <vector>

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

  // The cache holds decoded pictures up to its byte budget, the least recently asked for leaving first.
  void leastRecentlyUsedLeavesFirstAtTheByteBudget() {
    const QSize box(200, 100);
    const auto textOf = [](int n) { return pngBase64(QSize(400, 200), QColor(n & 0xff, (n >> 8) & 0xff, 7)); };
    const qsizetype perPicture =
        ThumbImageCache::providerFor(textOf(0), "size", box)->image().sizeInBytes() + ThumbImageCache::kEntryOverhead;
    ThumbImageCache::clear();
    const int fit = int(ThumbImageCache::kByteBudget / perPicture);
    std::vector<QString> texts;
    for (int n = 0; n <= fit; ++n) texts.push_back(textOf(n));
    std::vector<ThumbImagePtr> kept;
    for (int n = 0; n < fit; ++n) {
      kept.push_back(ThumbImageCache::providerFor(texts[size_t(n)], "p", box));
      QCOMPARE(kept.back()->image().size(), box);
    }
    QCOMPARE(ThumbImageCache::size(), fit);
    QVERIFY(ThumbImageCache::bytes() <= ThumbImageCache::kByteBudget);
    const ThumbImagePtr first = ThumbImageCache::providerFor(texts[0], "p", box);  // asked again: the newest
    QCOMPARE(first, kept[0]);
    (void)ThumbImageCache::providerFor(texts[size_t(fit)], "p", box)->image();
    QVERIFY(ThumbImageCache::bytes() <= ThumbImageCache::kByteBudget);
    QVERIFY(ThumbImageCache::contains(ThumbImageCache::keyFor(texts[0], "p", box)));
    QVERIFY(!ThumbImageCache::contains(ThumbImageCache::keyFor(texts[1], "p", box)));
    QVERIFY(ThumbImageCache::contains(ThumbImageCache::keyFor(texts[size_t(fit)], "p", box)));
    // Texts not yet decoded count as well: a flood of them never grows past the budget.
    ThumbImageCache::clear();
    const QString big = QString(512 * 1024, u'A');
    for (int n = 0; n < 200; ++n) (void)ThumbImageCache::providerFor(big, QString::number(n), box);
    QVERIFY(ThumbImageCache::bytes() <= ThumbImageCache::kByteBudget);
  }

  // Drawn by a list, a picture is decoded beside the UI thread at the size it is drawn at, covering it.
  void decodedOnThePictureThreadsCoveringTheBox() {
    const QString text = pngBase64(QSize(640, 360), Qt::blue);
    const ThumbImagePtr source = ThumbImageCache::providerFor(text, "D:\\b.mp4", QSize(150, 100));
    QSignalSpy ready(ThumbImageCache::notifier(), &ThumbImageNotifier::pictureReady);
    QVERIFY(source->imageWhenReady().isNull());  // not ready yet: the placeholder is drawn
    QVERIFY(source->imageWhenReady().isNull());  // asked again: still one decode under way
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.count(), 1);
    const QImage image = source->imageWhenReady();
    QCOMPARE(image.size(), QSize(150, 100));  // 178x100 scaled to cover, cropped around the centre
    QCOMPARE(image.pixelColor(75, 50), QColor(Qt::blue));
    QCOMPARE(ThumbImageCache::bytes(), image.sizeInBytes() + ThumbImageCache::kEntryOverhead);
    // A picture that leaves the cache before its turn is never decoded.
    ThumbImageCache::clear();
    const int decodes = ThumbImageCache::decodeCount();
    {
      const ThumbImagePtr gone = ThumbImageCache::providerFor(pngBase64(QSize(64, 64)), "gone", QSize(32, 32));
      (void)gone->imageWhenReady();
      ThumbImageCache::clear();
    }
    ThumbImageCache::waitForDecodes();
    QCOMPARE(ThumbImageCache::decodeCount(), decodes);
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
