#include "features/login/login_screen.h"

namespace korvane {

LoginScreen::LoginScreen(QWidget* parent) : QWidget(parent) { setObjectName("login_screen"); }

}  // namespace korvane
