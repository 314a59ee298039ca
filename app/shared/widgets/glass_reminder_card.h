#pragma once

#include <QWidget>

#include <functional>

class QDialog;

namespace korvane {

// The session reminder card: how many minutes the room session has left, and "UNDERSTOOD", in the theme
// colour.
class GlassReminderCard final : public QWidget {
  Q_OBJECT
 public:
  GlassReminderCard(const QString& message, std::function<void()> onClose, QWidget* parent = nullptr);

  // The card in a dialog that only its button closes, fading in over 500 ms.
  [[nodiscard]] static QDialog* dialog(const QString& message);
};

}  // namespace korvane
