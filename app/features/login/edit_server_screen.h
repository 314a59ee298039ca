#pragma once

#include <QWidget>

namespace korvane {

// The page to edit a known player.
class EditServerScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit EditServerScreen(QWidget* parent = nullptr);
};

}  // namespace korvane
