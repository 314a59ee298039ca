#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

class QPainter;
class QTimer;
class QWidget;

namespace korvane {

// A blurred copy of what lies behind a widget: the window's content under a rectangle of the widget,
// without the widget itself, anything stacked above it and the animated layers (excludeFromBackdrops),
// which change every frame: the glass blurs the still backdrop and hides what moves behind it. The copy
// is kept until the background changes: the widget is resized, shown again or invalidate() is called.
// A widget that starts to move (a sliding panel, also through an ancestor) grabs the whole window once
// and shows the part behind it wherever it goes; once it has rested for kRestMs it grabs its own area
// again, so the glass is exact again after the move.
class BackdropBlur final : public QObject {
  Q_OBJECT
 public:
  BackdropBlur(QWidget* target, qreal sigma);

  [[nodiscard]] qreal sigma() const { return m_sigma; }
  void setSigma(qreal sigma);

  // Paints the blurred backdrop behind rect (target coordinates); grabs it first when the copy is stale.
  // The caller sets the clip (rounded corners).
  void paint(QPainter& painter, const QRect& rect);

  // Drops the copy; the next paint grabs again.
  void invalidate();
  // Drops the copies of every backdrop blur on root and its descendants (the background changed).
  static void invalidateWithin(QWidget* root);
  // Leaves widget (and its children) out of every backdrop: for layers that change on every frame.
  static void excludeFromBackdrops(QWidget* widget);
  [[nodiscard]] static bool isExcludedFromBackdrops(const QWidget* widget);

  static constexpr int kRestMs = 150;

  [[nodiscard]] bool isCached() const { return !m_cache.isNull(); }
  // How many times the background has been grabbed.
  [[nodiscard]] int grabCount() const { return m_grabs; }

  // A gaussian-like blur (three box passes) of image, in place of the image's own pixels.
  [[nodiscard]] static QImage blurred(const QImage& image, qreal sigma);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void grab(const QRect& windowRect, const QRect& area);

  QPointer<QWidget> m_target;
  qreal m_sigma = 0;
  QImage m_cache;           // the grabbed, blurred area at reduced scale
  QRect m_cacheWindowRect;  // the rect it was grabbed for, in window coordinates
  QRect m_cacheGrabRect;    // the area it covers (the rect plus a margin), in window coordinates
  QPointer<QWidget> m_cacheWindow;
  int m_grabs = 0;
  bool m_grabbing = false;
  QTimer* m_rest = nullptr;  // runs while the widget shows a part of a whole-window grab
};

}  // namespace korvane
