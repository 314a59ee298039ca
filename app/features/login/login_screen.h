#pragma once

#include <QWidget>

namespace korvane {

// The connection page: the known players as tiles, the scan and the PIN dialog.
class LoginScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit LoginScreen(QWidget* parent = nullptr);
};

}  // namespace korvane
