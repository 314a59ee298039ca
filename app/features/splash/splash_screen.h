#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;
class QTimer;

namespace korvane {

// The start screen of the route "/": the blinking logo, the product line and the version; it moves on to
// the main route after 5 s.
class SplashScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit SplashScreen(QWidget* parent = nullptr);

  [[nodiscard]] double logoOpacity() const { return m_logoOpacity; }

 private:
  void toggleLogo();

  double m_logoOpacity = 1.0;
  QGraphicsOpacityEffect* m_logoEffect = nullptr;
  QTimer* m_blinkTimer = nullptr;
};

}  // namespace korvane
