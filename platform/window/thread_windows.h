// The objects that the calling thread has attached to its windows, found by handle in the thread's own
// memory. A window property or anything else kept by Windows would cost a trip to the window server on every
// message.
#pragma once

#include <windows.h>

namespace wnd {

class Window;

struct Attachment {
    // None once the object has let go of a window that another subclass over ours still sends its messages.
    Window* Object;
    // Where our subclass passes the messages that the object leaves to Windows.
    WNDPROC Replaced;
};

namespace thread_windows {

// Null for a window that the calling thread has not attached. The answer lasts until that window is removed.
Attachment* Find(HWND handle) noexcept;
// False when there is no memory for it.
bool Add(HWND handle, Attachment attachment) noexcept;
// The thread's table goes with its last window, so that nothing is left behind when the module is unloaded.
void Remove(HWND handle) noexcept;

} // namespace thread_windows
} // namespace wnd
