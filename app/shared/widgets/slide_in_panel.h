#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QParallelAnimationGroup;

namespace korvane {

// A side panel over a page, as high as the page, at its right edge, with a transparent layer under it over
// the whole page. While it is wanted the layer catches taps (reported, the page decides) and the panel,
// when it has content, slides in from beyond the right edge (600 ms) and fades in (400 ms); it leaves the
// same way.
class SlideInPanel final : public QWidget {
  Q_OBJECT
 public:
  explicit SlideInPanel(QWidget* page);

  // Takes the content over (the old one is deleted); nullptr for none.
  void setContent(QWidget* content);
  [[nodiscard]] QWidget* content() const { return m_content; }
  void setPanelWidth(int width);
  void setWanted(bool wanted);
  [[nodiscard]] bool isWanted() const { return m_wanted; }
  // True while the panel is on screen (sliding in, shown, or sliding out).
  [[nodiscard]] bool isPanelShown() const;
  [[nodiscard]] QWidget* panel() const { return m_panel; }

  static constexpr int kSlideMs = 600;
  static constexpr int kFadeMs = 400;

 signals:
  // A press on the layer beside the panel.
  void tappedOutside();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void place();
  void animate(bool in);

  QWidget* m_page;
  QWidget* m_panel;
  QPointer<QWidget> m_content;
  QGraphicsOpacityEffect* m_opacity = nullptr;  // only while a fade runs
  QParallelAnimationGroup* m_motion = nullptr;
  int m_width = 400;
  bool m_wanted = false;
  bool m_in = false;
};

}  // namespace korvane
