#include "features/login/edit_server_screen.h"

namespace korvane {

EditServerScreen::EditServerScreen(QWidget* parent) : QWidget(parent) { setObjectName("edit_server_screen"); }

}  // namespace korvane
