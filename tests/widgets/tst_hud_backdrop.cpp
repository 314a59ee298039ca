// The animated backdrop: layer choice and its key, the video-player page, the wallpaper fallback, the
// particle rules and the animation clocks; what one frame repaints, the caches behind the wallpaper and the
// header, and the glass over the animation.
#include "core/helpers/observable.h"
#include "shared/widgets/ai_hud_frame.h"
#include "shared/widgets/animated_slogan.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/hud/floating_hearts_frame.h"
#include "shared/widgets/hud/floating_stars_frame.h"
#include "shared/widgets/hud/multi_bubble_background.h"
#include "shared/widgets/hud/multimedia_background.h"
#include "shared/widgets/hud_global_header.h"
#include "shell/page_table.h"

#include <QBuffer>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace korvane;

namespace {

// The common starting point of the tests, which then change single fields. The first colour of the
// set matters beyond looks: while multi-colour is on it is the base colour that enters the layer
// key.
HudBackdropConfig config(const QString& aniType, bool multi = true) {
  HudBackdropConfig c;
  c.aniType = aniType;
  c.isMultiColor = multi;
  c.currentColorSet = {QColor(0xFF, 0x40, 0x81), QColor(0x7C, 0x4D, 0xFF)};
  return c;
}

// Makes wallpaper data in the form the config carries: an image encoded as PNG in memory, then as
// base64 text. The byte array is declared before the buffer that writes into it, so it outlives
// the buffer.
QString pngBase64() {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

// Records the region of every paint event its widgets receive, in the coordinates of one reference widget.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* reference) : m_reference(reference) {}
  void watch(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      painted +=
          static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(m_reference, QPoint(0, 0)));
      ++paints;
    }
    return false;
  }

 private:
  QWidget* m_reference;
};

qint64 areaOf(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& r : region) area += qint64(r.width()) * r.height();
  return area;
}

// Where each particle of the layer is now (its centre), as far as it lies in the layer.
QList<QPoint> particleCentres(AnimationLayer* layer) {
  QList<QPointF> centres;
  const QSizeF size = layer->size();
  if (auto* shapes = qobject_cast<MultimediaBackground*>(layer)) {
    for (const auto& o : shapes->objects()) centres << QPointF(o.x * size.width(), o.y * size.height());
  } else if (auto* bubbles = qobject_cast<MultiBubbleBackground*>(layer)) {
    for (const Bubble& b : bubbles->bubbles()) centres << QPointF(b.x * size.width(), b.y * size.height());
  } else if (auto* hearts = qobject_cast<FloatingHeartsFrame*>(layer)) {
    for (const HeartParticle& h : hearts->hearts()) centres << QPointF(h.x, h.y + h.size / 2);
  } else if (auto* stars = qobject_cast<FloatingStarsFrame*>(layer)) {
    for (const StarParticle& st : stars->stars()) centres << QPointF(st.x, st.y);
  }
  QList<QPoint> inside;
  for (const QPointF& c : centres) {
    if (layer->rect().contains(c.toPoint())) inside << c.toPoint();
  }
  return inside;
}

}  // namespace

class TestHudBackdrop : public QObject {
  Q_OBJECT
 private slots:
  void layerFollowsTheAnimationType_data() {
    QTest::addColumn<QString>("aniType");
    QTest::addColumn<QString>("layerClass");
    QTest::addColumn<int>("startCount");
    QTest::newRow("Default") << "Default"
                             << "korvane::MultimediaBackground" << 25;
    QTest::newRow("Bubble") << "Bubble"
                            << "korvane::MultiBubbleBackground" << 15;
    QTest::newRow("Hearts Up") << "Hearts Up"
                               << "korvane::FloatingHeartsFrame" << 0;
    QTest::newRow("Stars Up") << "Stars Up"
                              << "korvane::FloatingStarsFrame" << 0;
    QTest::newRow("None") << "None"
                          << "" << 0;
    QTest::newRow("unknown") << "Confetti"
                             << "" << 0;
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

  // The layer is kept while its key stays the same and is replaced when the key changes. Each step
  // alters part of one config and checks which of the two happened.
  void layerKeyDecidesWhenParticlesStartAfresh() {
    AiHudFrame frame(new QWidget);
    HudBackdropConfig c = config("Bubble");
    frame.setConfig(c);
    // The key joins the type, the multi-colour flag and the base colour as an unsigned decimal
    // number, here Bubble_true_4294918273.
    QCOMPARE(AiHudFrame::layerKeyFor(c), QStringLiteral("Bubble_true_") + QString::number(0xFFFF4081u));
    // A QPointer turns null when its layer is destroyed. That is surer than comparing addresses,
    // since a new layer could be placed where the old one was.
    QPointer<AnimationLayer> first = frame.animationLayer();

    c.selectedMenuIndex = 3;  // switching pages keeps the running layer
    c.animSpeed = 2.0;
    frame.setConfig(c);
    QCOMPARE(frame.animationLayer(), first.data());
    // The speed is not part of the key, so the running layer has to take it over in place.
    QCOMPARE(first->animSpeed(), 2.0);

    c.primaryThemeColor = Qt::yellow;  // not the base colour while multi-colour is on
    frame.setConfig(c);
    QCOMPARE(frame.animationLayer(), first.data());

    // This alters the key in two places: the flag turns false and the base colour moves from the
    // first of the set to the theme colour.
    c.isMultiColor = false;
    frame.setConfig(c);
    // No event loop runs in between, so the old layer must be gone by the time setConfig()
    // returns.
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
    // The content keeps 15 free above and below, so 600 becomes 570, and uses the full width. The
    // layer beside it covers the frame with the insets included.
    QCOMPARE(content->geometry(), QRect(0, 15, 800, 570));
    QCOMPARE(frame.animationLayer()->geometry(), frame.rect());
    QVERIFY(frame.animationLayer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt() passes over widgets that are transparent for mouse events, so the layer lying at
    // this point is not reported.
    QCOMPARE(frame.childAt(400, 5), nullptr);  // nothing but the frame itself at the top inset
  }

  void wallpaperFallsBackToTheDefault_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("custom");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("not base64") << "@@@ not base64 @@@" << false;
    QTest::newRow("base64, not an image")
        << QString::fromLatin1(QByteArray("hello world").toBase64()) << false;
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
    // At speed 0 no particle rises out of the frame, so the number can only grow and must stop at
    // the cap. The 3000 steps give the random arrivals time to reach it.
    c.animSpeed = 0;
    frame.setConfig(c);
    frame.resize(640, 480);
    AnimationLayer* layer = frame.animationLayer();
    for (int i = 0; i < 3000; ++i) layer->step();
    QCOMPARE(layer->count(), cap);
  }

  // Checks each heart after every step: one that has left the area must be removed within the same
  // step and not linger until the next.
  void risingParticlesLeaveAtTheTop() {
    FloatingHeartsFrame hearts(Qt::red, false, {});
    hearts.resize(400, 300);
    int most = 0;
    for (int i = 0; i < 4000; ++i) {
      hearts.step();
      most = std::max(most, hearts.count());
      for (const HeartParticle& heart : hearts.hearts()) {
        // Positions are pixels here, with 20 allowed beyond either edge of the height of 300.
        QVERIFY(heart.y >= -20 && heart.y <= 320);
        QVERIFY(heart.size >= 10 && heart.size < 25);
        QCOMPARE(heart.colour, QColor(Qt::red));
      }
    }
    // The loop over the hearts passes when there are none, so this also makes sure that some
    // appeared.
    QVERIFY(most > 0 && most <= FloatingHeartsFrame::kMaxHearts);
  }

  // Unlike hearts, these particles are never removed but placed anew, so the counts stay at 15 and
  // 25 after 3000 steps. Their y is a fraction of the height, from -0.2 above the top to 1.5 below
  // the bottom.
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

  // Both widgets are children of the window and are never shown on their own, so their clocks must
  // follow the window's visibility.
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

  // One step of the animation repaints where the particles were and are, and nothing else: not the whole
  // window, and no widget of the content outside those places.
  void oneStepRepaintsOnlyWhatMoved_data() {
    QTest::addColumn<QString>("aniType");
    QTest::newRow("Default") << "Default";
    QTest::newRow("Bubble") << "Bubble";
    QTest::newRow("Hearts Up") << "Hearts Up";
    QTest::newRow("Stars Up") << "Stars Up";
  }
  void oneStepRepaintsOnlyWhatMoved() {
    QFETCH(QString, aniType);
    auto* content = new QWidget;
    auto* label = new QLabel(QStringLiteral("content above the animation"), content);
    label->setGeometry(0, 0, 1280, 690);  // covers everything: any repaint reaches it
    AiHudFrame frame(content);
    frame.setConfig(config(aniType));
    frame.resize(1280, 720);
    frame.show();
    // Active first: a label whose look changes with the activation would copy itself anew meanwhile.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    AnimationLayer* layer = frame.animationLayer();
    for (int i = 0; i < 300; ++i) layer->step();  // hearts and stars fill up; bubbles and shapes move in
    QTRY_VERIFY(!particleCentres(layer).isEmpty());
    frame.repaint();  // nothing left over from the steps before
    QCoreApplication::processEvents();  // nor from labels keeping a copy of what they showed

    PaintRecorder recorder(&frame);
    for (QWidget* w :
         {static_cast<QWidget*>(&frame), static_cast<QWidget*>(layer), content, static_cast<QWidget*>(label)})
      recorder.watch(w);
    QRegion moved;  // the layer's own clock may tick meanwhile: what every step asked for
    connect(layer, &AnimationLayer::moved, &frame, [&moved](const QRegion& dirty) { moved += dirty; });
    layer->step();
    const QRegion dirty = layer->lastDirtyRegion();
    QTRY_VERIFY(recorder.paints > 0);

    QVERIFY2(
        areaOf(dirty) < areaOf(QRegion(frame.rect())) / 3,
        qPrintable(QStringLiteral("%1 of %2 pixels").arg(areaOf(dirty)).arg(areaOf(QRegion(frame.rect())))));
    QVERIFY2(recorder.painted.subtracted(moved).isEmpty(), "a repaint reached beyond what moved");
    for (const QPoint& centre : particleCentres(layer)) QVERIFY(dirty.contains(centre));
  }

  void wallpaperIsScaledOncePerSize() {
    AiHudFrame frame(new QWidget);
    frame.setConfig(config("Default"));
    frame.resize(640, 360);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTRY_COMPARE(frame.wallpaperRenderCount(), 1);
    for (int i = 0; i < 10; ++i) {
      frame.animationLayer()->step();
      frame.repaint();
    }
    QCOMPARE(frame.wallpaperRenderCount(), 1);

    frame.resize(800, 450);
    QTRY_COMPARE(frame.wallpaperRenderCount(), 2);
    HudBackdropConfig c = config("Default");
    c.backgroundImageData = pngBase64();
    frame.setConfig(c);
    QTRY_COMPARE(frame.wallpaperRenderCount(), 3);
    frame.repaint();
    QCOMPARE(frame.wallpaperRenderCount(), 3);
  }

  // The header's box and watermark are drawn once per page title (and size, font, colour), not per repaint.
  void headerWatermarkIsDrawnOncePerTitle() {
    Observable<QString> title{QStringLiteral("Home")};
    HudHeaderSource source;
    source.pageTitle = title;
    HudGlobalHeader header(source);
    header.resize(1000, 180);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    QCOMPARE(header.watermark(), QStringLiteral("Home"));
    header.repaint();
    const int drawn = header.watermarkRenderCount();
    QVERIFY(drawn >= 1);
    for (int i = 0; i < 10; ++i) header.repaint(QRect(i * 90, 20, 60, 60));
    QCOMPARE(header.watermarkRenderCount(), drawn);

    title.set(QStringLiteral("Favorite"));
    QCOMPARE(header.watermark(), QStringLiteral("Favorite"));
    header.repaint();
    QCOMPARE(header.watermarkRenderCount(), drawn + 1);
    header.repaint();
    QCOMPARE(header.watermarkRenderCount(), drawn + 1);
  }

  // Glass over the animation blurs the still backdrop: particles moving behind it never get into its copy,
  // so it stays as it is (no new grab, the same pixels) while they move, and it looks exactly as it does
  // over no animation at all.
  void glassOverTheAnimationShowsTheStillBackdrop() {
    const auto build = [](const QString& aniType, AiHudFrame*& frame, GlassCard*& card) {
      auto* content = new QWidget;
      card = new GlassCard(new QWidget, std::nullopt, 10, 8, 0.0, 0.0, 0.0, content);
      card->setGeometry(100, 100, 500, 400);
      frame = new AiHudFrame(content);
      HudBackdropConfig c = config(aniType);
      c.currentColorSet = {Qt::white};
      frame->setConfig(c);
      frame->resize(800, 600);
      frame->show();
    };
    AiHudFrame* still = nullptr;
    GlassCard* stillCard = nullptr;
    build("None", still, stillCard);
    AiHudFrame* moving = nullptr;
    GlassCard* movingCard = nullptr;
    build("Bubble", moving, movingCard);
    std::unique_ptr<AiHudFrame> keepStill(still), keepMoving(moving);
    QVERIFY(QTest::qWaitForWindowExposed(still));
    QVERIFY(QTest::qWaitForWindowExposed(moving));
    QTRY_VERIFY(movingCard->backdrop()->isCached() && stillCard->backdrop()->isCached());
    const int grabs = movingCard->backdrop()->grabCount();

    const QRect inside = movingCard->geometry().adjusted(20, 20, -20, -35);  // clear of corners and edges
    const QImage before = moving->grab().toImage();
    for (int i = 0; i < 200; ++i) moving->animationLayer()->step();
    QCoreApplication::processEvents();
    const QImage after = moving->grab().toImage();
    QCOMPARE(movingCard->backdrop()->grabCount(), grabs);
    QCOMPARE(after.copy(inside), before.copy(inside));
    QVERIFY(after != before);  // the bubbles did move, outside the glass
    QCOMPARE(after.copy(inside), still->grab().toImage().copy(inside));
  }

  // Standing in its place the slogan costs no frames at all: it repaints only while it slides.
  void sloganStandingStillIsNotRepainted() {
    QWidget window;
    auto* slogan = new AnimatedSlogan(Qt::cyan, &window);
    slogan->setGeometry(0, 0, 600, 40);
    window.resize(600, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(slogan->isStill(), 8000);
    slogan->repaint();  // the end of the slide in, if it is still on its way
    int stillPaints = 0;
    struct Counter : QObject {
      AnimatedSlogan* slogan;
      int* count;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && slogan->isStill()) ++*count;
        return false;
      }
    } counter;
    counter.slogan = slogan;
    counter.count = &stillPaints;
    slogan->installEventFilter(&counter);
    QTRY_VERIFY_WITH_TIMEOUT(!slogan->isStill(), 8000);  // until it starts to slide out
    slogan->removeEventFilter(&counter);
    QCOMPARE(stillPaints, 0);
  }

  // The argument is the progress through one cycle, from 0 to 1. The shift falls from 3 to 0 in
  // the first tenth, stays at 0 up to at least 0.89, and then runs towards -3.
  void sloganSlidesInStaysAndSlidesOut() {
    QCOMPARE(AnimatedSlogan::shiftAt(0.0), 3.0);
    QCOMPARE(AnimatedSlogan::shiftAt(0.1), 0.0);
    QCOMPARE(AnimatedSlogan::shiftAt(0.5), 0.0);
    QCOMPARE(AnimatedSlogan::shiftAt(0.89), 0.0);
    QVERIFY(AnimatedSlogan::shiftAt(0.98) < 0.0);
    // The end is approached, not hit, so the check allows 0.01 around -3.
    QVERIFY(qAbs(AnimatedSlogan::shiftAt(0.99999) + 3.0) < 0.01);
  }
};

QTEST_MAIN(TestHudBackdrop)
#include "tst_hud_backdrop.moc"
