#pragma once

// The theme lives with the shared widgets; this path stays for the code that includes it from here.
#include "shared/theme/theme.h"
