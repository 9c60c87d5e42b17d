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
    if (Handle() || !windowClass.Register(CreationProcedure)) return false;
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
    if (!Attach(handle)) return false;
    OnAttached();
    return true;
}

void Window::Destroy()
{
    if (Handle()) DestroyWindow(Handle());
    // Still attached if the window was being destroyed already, or is not ours to destroy.
    if (Handle()) Detach();
}

bool Window::Attach(HWND handle)
{
    // A window that our subclass still passes on for an object gone takes no other until it is destroyed.
    if (Handle() || !handle || thread_windows::Find(handle) ||
        GetWindowThreadProcessId(handle, nullptr) != GetCurrentThreadId())
        return false;
    const auto replaced = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(handle, GWLP_WNDPROC));
    if (!replaced || !thread_windows::Add(handle, {this, replaced})) return false;
    SetHandle(handle);
    ExchangeProcedure(handle, Procedure);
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

// The procedure of our own classes: it attaches the object, and then stands for Windows' handling.
LRESULT CALLBACK Window::CreationProcedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    if (id != WM_NCCREATE || FromHandle(handle)) return DefWindowProcA(handle, id, wParam, lParam);
    auto* const window = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    return window && window->Attach(handle) && window->Deliver({id, wParam, lParam});
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    const Attachment* const attachment = thread_windows::Find(handle);
    if (!attachment) return DefWindowProcA(handle, id, wParam, lParam);

    // The object may let go of the window, or the window go, while the message is handled.
    const LRESULT result = attachment->Object
                               ? attachment->Object->Deliver({id, wParam, lParam})
                               : CallWindowProcA(attachment->Replaced, handle, id, wParam, lParam);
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
    return CallWindowProcA(attachment->Replaced, Handle(), currentMessage_->Id, currentMessage_->WParam,
                           currentMessage_->LParam);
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
