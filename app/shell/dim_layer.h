#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

// The dim layer over the page while a sidebar is out: black at the given opacity; a tap anywhere on it
// runs the action (closes the sidebars).
class DimLayer final : public QWidget {
  Q_OBJECT
 public:
  DimLayer(qreal opacity, std::function<void()> onTap, QWidget* parent = nullptr);
  void setOpacity(qreal opacity);
  [[nodiscard]] qreal opacity() const { return m_opacity; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  qreal m_opacity;
  std::function<void()> m_onTap;
};

}  // namespace korvane
