// The animated backdrop: layer choice and its key, the video-player page, the wallpaper fallback, the
// particle rules and the animation clocks.
#include "shared/widgets/ai_hud_frame.h"
#include "shared/widgets/animated_slogan.h"
#include "shared/widgets/hud/floating_hearts_frame.h"
#include "shared/widgets/hud/floating_stars_frame.h"
#include "shared/widgets/hud/multi_bubble_background.h"
#include "shared/widgets/hud/multimedia_background.h"
#include "shell/page_table.h"

#include <QBuffer>
#include <QPointer>
#include <QtTest>

using namespace korvane;

namespace {

HudBackdropConfig config(const QString& aniType, bool multi = true) {
  HudBackdropConfig c;
  c.aniType = aniType;
  c.isMultiColor = multi;
  c.currentColorSet = {QColor(0xFF, 0x40, 0x81), QColor(0x7C, 0x4D, 0xFF)};
  return c;
}

QString pngBase64() {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

class TestHudBackdrop : public QObject {
  Q_OBJECT
 private slots:
  void layerFollowsTheAnimationType_data() {
    QTest::addColumn<QString>("aniType");
    QTest::addColumn<QString>("layerClass");
    QTest::addColumn<int>("startCount");
    QTest::newRow("Default") << "Default" << "korvane::MultimediaBackground" << 25;
    QTest::newRow("Bubble") << "Bubble" << "korvane::MultiBubbleBackground" << 15;
    QTest::newRow("Hearts Up") << "Hearts Up" << "korvane::FloatingHeartsFrame" << 0;
    QTest::newRow("Stars Up") << "Stars Up" << "korvane::FloatingStarsFrame" << 0;
    QTest::newRow("None") << "None" << "" << 0;
    QTest::newRow("unknown") << "Confetti" << "" << 0;
  }
  void layerFollowsTheAnimationType() {
    QFETCH(QString, aniType);
    QFETCH(QString, layerClass);
    QFETCH(int, startCount);
    AiHudFrame frame(new QWidget);
    frame.setConfig(config(aniType));
    AnimationLayer* layer = frame.animationLayer();
    if (layerClass.isEmpty()) {
      QVERIFY(!layer);
    } else {
      QVERIFY(layer);
      QCOMPARE(QString::fromLatin1(layer->metaObject()->className()), layerClass);
      QCOMPARE(layer->count(), startCount);
    }
    QVERIFY(frame.isBorderFrameShown());
  }

  void layerKeyDecidesWhenParticlesStartAfresh() {
    AiHudFrame frame(new QWidget);
    HudBackdropConfig c = config("Bubble");
    frame.setConfig(c);
    QCOMPARE(AiHudFrame::layerKeyFor(c), QStringLiteral("Bubble_true_") + QString::number(0xFFFF4081u));
    QPointer<AnimationLayer> first = frame.animationLayer();

    c.selectedMenuIndex = 3;  // switching pages keeps the running layer
    c.animSpeed = 2.0;
    frame.setConfig(c);
    QCOMPARE(frame.animationLayer(), first.data());
    QCOMPARE(first->animSpeed(), 2.0);

    c.primaryThemeColor = Qt::yellow;  // not the base colour while multi-colour is on
    frame.setConfig(c);
    QCOMPARE(frame.animationLayer(), first.data());

    c.isMultiColor = false;
    frame.setConfig(c);
    QVERIFY(!first);
    QPointer<AnimationLayer> second = frame.animationLayer();
    QVERIFY(second);
    c.primaryThemeColor = Qt::green;  // the base colour now
    frame.setConfig(c);
    QVERIFY(!second);
    QVERIFY(frame.animationLayer());
  }

  void videoPlayerPageShowsOnlyWallpaperAndContent() {
    AiHudFrame frame(new QWidget);
    HudBackdropConfig c = config("Default");
    frame.setConfig(c);
    QPointer<AnimationLayer> before = frame.animationLayer();
    c.selectedMenuIndex = toIndex(PageId::VidlanePlayer);
    c.decorationHidden =
        shellFlagsOf(c.selectedMenuIndex).testFlag(ShellFlag::HideBackdrop);  // as the shell does
    frame.setConfig(c);
    QVERIFY(!frame.animationLayer());
    QVERIFY(!before);
    QVERIFY(!frame.isBorderFrameShown());
    c.selectedMenuIndex = 0;
    c.decorationHidden = shellFlagsOf(c.selectedMenuIndex).testFlag(ShellFlag::HideBackdrop);
    frame.setConfig(c);
    QVERIFY(frame.animationLayer());  // a fresh one
    QVERIFY(frame.isBorderFrameShown());
    c.isBorderFrame = false;
    frame.setConfig(c);
    QVERIFY(!frame.isBorderFrameShown());
  }

  void contentIsInsetAndLayersLetTouchesThrough() {
    auto* content = new QWidget;
    AiHudFrame frame(content);
    frame.setConfig(config("Default"));
    frame.resize(800, 600);
    frame.show();
    QCOMPARE(content->geometry(), QRect(0, 15, 800, 570));
    QCOMPARE(frame.animationLayer()->geometry(), frame.rect());
    QVERIFY(frame.animationLayer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(frame.childAt(400, 5), nullptr);  // nothing but the frame itself at the top inset
  }

  void wallpaperFallsBackToTheDefault_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("custom");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("not base64") << "@@@ not base64 @@@" << false;
    QTest::newRow("base64, not an image") << QString::fromLatin1(QByteArray("hello world").toBase64()) << false;
    QTest::newRow("an image") << pngBase64() << true;
  }
  void wallpaperFallsBackToTheDefault() {
    QFETCH(QString, data);
    QFETCH(bool, custom);
    AiHudFrame frame(new QWidget);
    HudBackdropConfig c = config("None");
    c.backgroundImageData = data;
    frame.setConfig(c);
    QCOMPARE(frame.hasCustomWallpaper(), custom);
    frame.resize(200, 120);
    const QImage shot = frame.grab().toImage();
    const QColor centre = shot.pixelColor(100, 60);
    if (custom) {  // magenta, blurred and darkened by 30 %
      QVERIFY2(centre.red() > 150 && centre.blue() > 150 && centre.green() < 40, qPrintable(centre.name()));
    } else {
      QVERIFY2(centre != QColor(Qt::black), qPrintable(centre.name()));
    }
  }

  void heartsAndStarsStopAtTheirCapWhenStill_data() {
    QTest::addColumn<QString>("aniType");
    QTest::addColumn<int>("cap");
    QTest::newRow("hearts") << "Hearts Up" << FloatingHeartsFrame::kMaxHearts;
    QTest::newRow("stars") << "Stars Up" << FloatingStarsFrame::kMaxStars;
  }
  void heartsAndStarsStopAtTheirCapWhenStill() {
    QFETCH(QString, aniType);
    QFETCH(int, cap);
    AiHudFrame frame(new QWidget);
    HudBackdropConfig c = config(aniType);
    c.animSpeed = 0;
    frame.setConfig(c);
    frame.resize(640, 480);
    AnimationLayer* layer = frame.animationLayer();
    for (int i = 0; i < 3000; ++i) layer->step();
    QCOMPARE(layer->count(), cap);
  }

  void risingParticlesLeaveAtTheTop() {
    FloatingHeartsFrame hearts(Qt::red, false, {});
    hearts.resize(400, 300);
    int most = 0;
    for (int i = 0; i < 4000; ++i) {
      hearts.step();
      most = std::max(most, hearts.count());
      for (const HeartParticle& heart : hearts.hearts()) {
        QVERIFY(heart.y >= -20 && heart.y <= 320);
        QVERIFY(heart.size >= 10 && heart.size < 25);
        QCOMPARE(heart.colour, QColor(Qt::red));
      }
    }
    QVERIFY(most > 0 && most <= FloatingHeartsFrame::kMaxHearts);
  }

  void bubblesAndShapesComeBackFromBelow() {
    MultiBubbleBackground bubbles(Qt::cyan, true, {Qt::red});
    MultimediaBackground shapes(Qt::cyan, true, {Qt::red});
    for (int i = 0; i < 3000; ++i) {
      bubbles.step();
      shapes.step();
    }
    QCOMPARE(bubbles.count(), 15);
    QCOMPARE(shapes.count(), 25);
    for (const Bubble& bubble : bubbles.bubbles()) QVERIFY(bubble.y >= -0.2 && bubble.y <= 1.5);
    for (const auto& object : shapes.objects()) {
      QVERIFY(object.y >= -0.2 && object.y <= 1.5);
      QVERIFY(object.shape >= 0 && object.shape <= 2);
      QVERIFY(object.selectedIcon != 0);
    }
  }

  void animationsPauseWhileHidden() {
    QWidget window;
    auto* slogan = new AnimatedSlogan(Qt::cyan, &window);
    auto* layer = new MultimediaBackground(Qt::cyan, false, {}, &window);
    QVERIFY(!slogan->isAnimating());
    QVERIFY(!layer->isAnimating());
    window.show();
    QVERIFY(slogan->isAnimating());
    QVERIFY(layer->isAnimating());
    window.hide();
    QVERIFY(!slogan->isAnimating());
    QVERIFY(!layer->isAnimating());
  }

  void sloganSlidesInStaysAndSlidesOut() {
    QCOMPARE(AnimatedSlogan::shiftAt(0.0), 3.0);
    QCOMPARE(AnimatedSlogan::shiftAt(0.1), 0.0);
    QCOMPARE(AnimatedSlogan::shiftAt(0.5), 0.0);
    QCOMPARE(AnimatedSlogan::shiftAt(0.89), 0.0);
    QVERIFY(AnimatedSlogan::shiftAt(0.98) < 0.0);
    QVERIFY(qAbs(AnimatedSlogan::shiftAt(0.99999) + 3.0) < 0.01);
  }
};

QTEST_MAIN(TestHudBackdrop)
#include "tst_hud_backdrop.moc"
