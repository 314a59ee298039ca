#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

namespace korvane {

class AccentTextButton;

// A panel's empty state: centred, the faint icon, the message, and a text button of the button icon and
// label in the colour, whose press runs the button action.
class GlassPanelEmptyState final : public QWidget {
  Q_OBJECT
 public:
  GlassPanelEmptyState(char16_t icon, const QString& message, const QColor& colour,
                       const QString& buttonLabel, std::function<void()> onPressed, char16_t buttonIcon,
                       QWidget* parent = nullptr);

  [[nodiscard]] AccentTextButton* button() const { return m_button; }
  [[nodiscard]] QLabel* messageLabel() const { return m_message; }

 private:
  QLabel* m_message;
  AccentTextButton* m_button;
};

}  // namespace korvane
