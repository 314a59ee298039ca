#pragma once

#include <QDialog>

#include <functional>

namespace korvane {

// "Delete Local Player?": Cancel closes; the red Delete runs the removal and closes.
class DeletePlayerDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit DeletePlayerDialog(std::function<void()> onDelete, QWidget* parent = nullptr);
};

}  // namespace korvane
