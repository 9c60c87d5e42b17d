// A window class of our own. Define one as a constant of its source file: it is registered when its first
// window is made, on whichever thread, and unregistered when the module is unloaded, which Windows does not
// do for a DLL.
#pragma once

#include <windows.h>

#include <atomic>

namespace wnd {

class WindowClass {
public:
    static constexpr int kNoBackground = -1;

    // The background is a system colour such as COLOR_BTNFACE. The cursor is the arrow.
    constexpr WindowClass(const char* name, UINT style, int background)
        : name_(name), style_(style), background_(background)
    {
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass();

private:
    friend class Window;

    bool Register(WNDPROC procedure) const;

    const char* name_;
    UINT style_;
    int background_;
    mutable std::atomic<HINSTANCE> registeredFor_ = nullptr;
};

} // namespace wnd
