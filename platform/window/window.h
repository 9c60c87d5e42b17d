// The base of every object that handles a window's messages. It belongs to its window's thread.
#pragma once

#include "platform/scoped_value.h"
#include "platform/window/message_map.h"
#include "platform/window/window_class.h"
#include "platform/window/window_ref.h"

#include <windows.h>

namespace wnd {

struct CreateParams {
    HWND Parent = nullptr;
    int Id = 0;
    RECT Bounds{};
    DWORD Style = WS_CHILD | WS_VISIBLE;
    DWORD ExStyle = 0;
    const char* Text = "";
};

class Window : public WindowRef {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys the window if it still exists. No handler hears of that: the derived parts are gone by then.
    virtual ~Window();

    // The object attached to a window of this thread, if there is one. Windows is not asked.
    static Window* FromHandle(HWND handle);

    // The object gets every message from WM_NCCREATE on.
    bool Create(const WindowClass& windowClass, CreateParams params);
    // A control of the system's is subclassed once it is made, so there is no WM_CREATE: use OnAttached.
    bool Create(const char* systemClass, CreateParams params);
    bool Subclass(HWND handle);
    void Destroy();

    // Sees the queued messages of the window and its descendants in a dialog's modal loop. True uses one up.
    virtual bool PreTranslateMessage(MSG& /*message*/) { return false; }

protected:
    // The message map. False leaves the message to Windows.
    virtual bool HandleMessage(Message& /*message*/) { return false; }
    virtual void PreCreateWindow(CreateParams& /*params*/) {}
    // An existing window was subclassed. A window of our own class gets WM_CREATE instead.
    virtual void OnAttached() {}
    // A handler threw. The exception goes no further, since it could not pass through Windows.
    virtual void OnHandlerFailed() noexcept {}

    // Windows' own handling of the message that is being handled.
    LRESULT Default();

    // While the result lives, the commands and notifications of the window's controls reach no handler:
    // for filling controls, which report that as they would the user's input.
    ScopedValue<bool> IgnoreControls() { return {ignoringControls_, true}; }
    virtual bool IgnoresControls() const { return ignoringControls_; }

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);

    bool Attach(HWND handle, WNDPROC replaced);
    void Detach();
    static void Forget(HWND handle);
    LRESULT Deliver(Message message) noexcept;
    bool Route(Message& message);

    const Message* currentMessage_ = nullptr;
    bool ignoringControls_ = false;
};

// Offers a queued message to its window and then to each parent up to `root`. True when one used it up.
bool PreTranslate(HWND root, MSG& message);

} // namespace wnd
