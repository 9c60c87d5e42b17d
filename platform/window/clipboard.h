// What the user has cut or copied.
#pragma once

#include <windows.h>

#include <string>

namespace wnd {

// Empty when the clipboard holds no text, or another program has it open.
std::string ClipboardText(HWND reader);

} // namespace wnd
