#include "platform/window/window.h"

#include "platform/gdi/geometry.h"
#include "platform/window/module.h"
#include "platform/window/thread_windows.h"

namespace wnd {
namespace {

constexpr LRESULT kCreationFailed = -1;

WNDPROC ExchangeProcedure(HWND handle, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// The control that a message to its parent is about, if it is such a message.
HWND ControlBehind(const Message& message)
{
    if (message.LParam == 0) return nullptr;
    switch (message.Id) {
    case WM_COMMAND: return decode::LParamPointer<HWND>(message);
    case WM_NOTIFY: return decode::Record<const NMHDR>(message).hwndFrom;
    case WM_DRAWITEM: return decode::Record<const DRAWITEMSTRUCT>(message).hwndItem;
    default: return nullptr;
    }
}

// A control that asks how to draw itself reports no input, so it is answered even while its parent ignores
// the controls.
bool IsDrawing(const Message& message)
{
    return message.Id == WM_DRAWITEM ||
           (message.Id == WM_NOTIFY && decode::Record<const NMHDR>(message).code == NM_CUSTOMDRAW);
}

// Our own classes leave their messages to DefWindowProcA, which is then called without the system's dispatch:
// under Wine that costs some 0.2 us, two fifths of a whole message to a bare window.
LRESULT PassOn(const Attachment& attachment, HWND handle, const Message& message)
{
    if (attachment.Replaced == DefWindowProcA)
        return DefWindowProcA(handle, message.Id, message.WParam, message.LParam);
    return CallWindowProcA(attachment.Replaced, handle, message.Id, message.WParam, message.LParam);
}

HWND CreateHandle(const char* className, const CreateParams& params, void* creationData)
{
    const RECT& bounds = params.Bounds;
    return CreateWindowExA(params.ExStyle, className, params.Text, params.Style, bounds.left, bounds.top,
                           gdi::Width(bounds), gdi::Height(bounds), params.Parent,
                           reinterpret_cast<HMENU>(params.Id), Module(), creationData);
}

} // namespace

Window::~Window() { Destroy(); }

Window* Window::FromHandle(HWND handle)
{
    const Attachment* const attachment = thread_windows::Find(handle);
    return attachment ? attachment->Object : nullptr;
}

bool Window::Create(const WindowClass& windowClass, CreateParams params)
{
    if (Handle() || !windowClass.Register(Procedure)) return false;
    PreCreateWindow(params);
    return CreateHandle(windowClass.name_, params, this) != nullptr;
}

bool Window::Create(const char* systemClass, CreateParams params)
{
    if (Handle()) return false;
    PreCreateWindow(params);
    const HWND handle = CreateHandle(systemClass, params, nullptr);
    if (Subclass(handle)) return true;
    DestroyWindow(handle);
    return false;
}

bool Window::Subclass(HWND handle)
{
    const auto replaced =
        handle ? reinterpret_cast<WNDPROC>(GetWindowLongPtrA(handle, GWLP_WNDPROC)) : nullptr;
    // A window of our class that has no object is a bare window again, but one that is ours would loop.
    if (replaced == Procedure || !Attach(handle, replaced)) return false;
    ExchangeProcedure(handle, Procedure);
    OnAttached();
    return true;
}

void Window::Destroy()
{
    if (Handle()) DestroyWindow(Handle());
    // Still attached if the window was being destroyed already, or is not ours to destroy.
    if (Handle()) Detach();
}

// A window that our subclass still passes on for an object gone takes no other until it is destroyed.
bool Window::Attach(HWND handle, WNDPROC replaced)
{
    if (Handle() || !handle || !replaced || thread_windows::Find(handle) ||
        GetWindowThreadProcessId(handle, nullptr) != GetCurrentThreadId() ||
        !thread_windows::Add(handle, {this, replaced}))
        return false;
    SetHandle(handle);
    return true;
}

void Window::Detach()
{
    const HWND handle = Handle();
    SetHandle(nullptr);
    Attachment* const attachment = thread_windows::Find(handle);
    // Putting the replaced procedure back would cut out a subclass made over ours since, so ours stays in
    // the chain and passes every message on until the window is destroyed.
    if (GetWindowLongPtrA(handle, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(Procedure)) {
        attachment->Object = nullptr;
        return;
    }
    ExchangeProcedure(handle, attachment->Replaced);
    thread_windows::Remove(handle);
}

// The last message of a window, after which its handle may be given to another.
void Window::Forget(HWND handle)
{
    if (const Attachment* const attachment = thread_windows::Find(handle)) {
        if (attachment->Object) attachment->Object->SetHandle(nullptr);
        thread_windows::Remove(handle);
    }
}

// Our own classes' procedure, and the subclass of every other window that we attach. A window without an
// object is one of our classes before its WM_NCCREATE, which attaches the object that it was made for.
LRESULT CALLBACK Window::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    const Attachment* const attachment = thread_windows::Find(handle);
    if (!attachment) {
        if (id != WM_NCCREATE) return DefWindowProcA(handle, id, wParam, lParam);
        auto* const window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        return window && window->Attach(handle, DefWindowProcA) && window->Deliver({id, wParam, lParam});
    }

    // The object may let go of the window, or the window go, while the message is handled.
    const LRESULT result = attachment->Object ? attachment->Object->Deliver({id, wParam, lParam})
                                              : PassOn(*attachment, handle, {id, wParam, lParam});
    if (id == WM_NCDESTROY) Forget(handle);
    return result;
}

LRESULT Window::Deliver(Message message) noexcept
{
    const ScopedValue current(currentMessage_, &message);
    try {
        return Route(message) ? message.Result : Default();
    } catch (...) {
        OnHandlerFailed();
        return message.Id == WM_CREATE ? kCreationFailed : 0;
    }
}

bool Window::Route(Message& message)
{
    const HWND sender = ControlBehind(message);
    if (!sender) return HandleMessage(message);

    if (Window* const control = FromHandle(sender); control && control != this) {
        Message reflected = message;
        reflected.Reflected = true;
        if (control->HandleMessage(reflected)) {
            message.Result = reflected.Result;
            return true;
        }
    }
    if (IgnoresControls() && !IsDrawing(message)) return false;
    return HandleMessage(message);
}

LRESULT Window::Default()
{
    const Attachment* const attachment = Handle() ? thread_windows::Find(Handle()) : nullptr;
    if (!attachment || !currentMessage_) return 0;
    return PassOn(*attachment, Handle(), *currentMessage_);
}

bool PreTranslate(HWND root, MSG& message)
{
    if (message.hwnd != root && !IsChild(root, message.hwnd)) return false;
    for (HWND handle = message.hwnd; handle; handle = handle == root ? nullptr : GetParent(handle)) {
        Window* const window = Window::FromHandle(handle);
        if (window && window->PreTranslateMessage(message)) return true;
    }
    return false;
}

} // namespace wnd
