#include "platform/window/window_class.h"

#include "platform/window/module.h"

namespace wnd {

WindowClass::~WindowClass()
{
    if (registeredFor_) UnregisterClassA(name_, registeredFor_);
}

bool WindowClass::Register(WNDPROC procedure) const
{
    const WNDCLASSA description{.style = style_,
                                .lpfnWndProc = procedure,
                                .hInstance = Module(),
                                .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                .hbrBackground = reinterpret_cast<HBRUSH>(background_ + 1),
                                .lpszClassName = name_};
    // Of two threads that come here together, Windows lets one register and tells the other so.
    if (!RegisterClassA(&description) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    registeredFor_ = description.hInstance;
    return true;
}

} // namespace wnd
