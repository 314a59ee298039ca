#pragma once

#include <QEasingCurve>
#include <QList>
#include <QWidget>

class QVariantAnimation;

namespace korvane {

// Pages side by side, one shown at a time. A sideways drag that starts anywhere on them (also on a button
// of a page, which then does not click) moves between neighbours, and so does setCurrentIndex; moving the
// keyboard focus into another page shows that page.
class SwipePages final : public QWidget {
  Q_OBJECT
 public:
  explicit SwipePages(QWidget* parent = nullptr);

  // Takes the page over; pages keep the order of adding.
  void addPage(QWidget* page);
  // Removes and deletes every page.
  void clear();
  [[nodiscard]] int count() const { return int(m_pages.size()); }
  [[nodiscard]] QWidget* page(int index) const { return m_pages.value(index); }
  [[nodiscard]] int currentIndex() const { return m_current; }
  // Shows the page (clamped to the pages there are), sliding to it unless animated is false.
  void setCurrentIndex(int index, bool animated = true);

  static constexpr int kSlideMs = 260;
  // How a slide to another page runs (kSlideMs, easing out, unless set).
  void setSlide(int durationMs, QEasingCurve::Type easing);
  [[nodiscard]] int slideMs() const;
  // A widget property: true on a widget whose drags are its own (no swipe starts on it or its children).
  static constexpr const char* kOwnDrag = "ownDrag";

 signals:
  // Another page became the current one (a drag, a focus move or setCurrentIndex).
  void currentChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QObject* object);
  void placePages();
  void setOffset(double offset);
  void slideTo(int index, bool animated);
  [[nodiscard]] int pageOf(const QWidget* widget) const;
  bool handleMouse(QObject* watched, QEvent* event);
  [[nodiscard]] bool hasOwnDrag(QObject* watched) const;

  QWidget* m_track;
  QList<QWidget*> m_pages;
  QVariantAnimation* m_slide;
  int m_current = 0;
  double m_offset = 0;  // how far the track is moved to the left, in pixels
  // A press that may become a drag.
  bool m_tracking = false;
  bool m_dragging = false;
  QPointF m_pressGlobal;
  double m_pressOffset = 0;
};

}  // namespace korvane
