#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace korvane {

class CircularProgress;

// A panel's loading state: centred, a circular progress indicator in the colour over the message.
class GlassPanelLoadingState final : public QWidget {
  Q_OBJECT
 public:
  GlassPanelLoadingState(const QColor& colour, const QString& message, QWidget* parent = nullptr);

  [[nodiscard]] CircularProgress* indicator() const { return m_indicator; }
  [[nodiscard]] QLabel* messageLabel() const { return m_message; }

 private:
  CircularProgress* m_indicator;
  QLabel* m_message;
};

}  // namespace korvane
