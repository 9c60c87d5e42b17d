// The module that the window layer takes its templates from and registers its classes for.
#pragma once

#include <windows.h>

namespace wnd {

// Names the module and makes the common controls available. False when they are not to be had.
bool Start(HINSTANCE module);

// The module given to Start; until then the one that this code is linked into.
HINSTANCE Module();

} // namespace wnd
