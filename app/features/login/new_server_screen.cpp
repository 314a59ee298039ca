#include "features/login/new_server_screen.h"

namespace korvane {

NewServerScreen::NewServerScreen(QWidget* parent) : QWidget(parent) { setObjectName("new_server_screen"); }

}  // namespace korvane
