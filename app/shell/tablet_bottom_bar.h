#pragma once

#include <QWidget>

namespace korvane {

// The floating bottom control bar of the main screen.
class TabletBottomBar final : public QWidget {
  Q_OBJECT
 public:
  explicit TabletBottomBar(QWidget* parent = nullptr);
};

}  // namespace korvane
