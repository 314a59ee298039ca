#pragma once

#include <QWidget>

namespace korvane {

// The page to type in a new player by hand.
class NewServerScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit NewServerScreen(QWidget* parent = nullptr);
};

}  // namespace korvane
