#pragma once

// Icon group of the program and of its window class.
#define IDI_APP_ICON 101
