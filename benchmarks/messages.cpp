// A message through the window layer, against the same message to a bare window procedure.
#include "benchmarks/measure.h"
#include "platform/window/window.h"

namespace {

constexpr double kMessageLimit = 1.5;
constexpr const char* kBareUnit = "bare windows";

// The least that a window can do with a message, and so the yardstick for the window layer.
LRESULT CALLBACK BareProcedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(handle, id, wParam, lParam);
}

// With a message map as long as a dialog's, which the measured messages pass through to Windows.
class MappedWindow : public wnd::Window {
private:
    // None of the measured messages matches an entry: WM_NULL and WM_GETTEXTLENGTH have none, and
    // the command is sent with a wParam of 0, which names control 0 and not IDOK. Each is
    // therefore compared with the whole map before it goes on. An entry that did match would
    // change what is measured.
    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message, wnd::On<WM_TIMER>(&MappedWindow::OnTimer),
                             wnd::On<WM_SIZE>(&MappedWindow::OnSize),
                             wnd::OnClicked(IDOK, &MappedWindow::OnOk),
                             wnd::OnNotify(IDOK, NM_CLICK, &MappedWindow::OnOk));
    }

    void OnTimer(UINT_PTR /*timer*/) { ++handled_; }
    void OnSize(SIZE /*size*/) { ++handled_; }
    void OnOk() { ++handled_; }

    int handled_ = 0;
};

const wnd::WindowClass kMeasuredClass("MeasuredWindow", 0, COLOR_BTNFACE);

HWND MakeWindow(const char* className, HWND parent = nullptr)
{
    return CreateWindowExA(0, className, "", parent ? WS_CHILD : WS_POPUP, 0, 0, 100, 20, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A single message is too short to time well, so one run sends a thousand. The arguments are
// captured by value, so the work does not depend on the caller's variables, but the window must
// still exist when it runs.
Work SendMany(HWND window, UINT message, LPARAM lParam = 0)
{
    constexpr int kMessages = 1000;
    return [window, message, lParam] {
        for (int sent = 0; sent < kMessages; ++sent)
            SendMessageA(window, message, 0, lParam);
    };
}

const BenchmarkGroup kMessages("messages", [] {
    const WNDCLASSA bareClass{
        .lpfnWndProc = BareProcedure, .hInstance = GetModuleHandleA(nullptr), .lpszClassName = "BareWindow"};
    RegisterClassA(&bareClass);
    const HWND bare = MakeWindow("BareWindow");
    MappedWindow ours;
    ours.Create(kMeasuredClass, {.Style = WS_POPUP});
    Report("a message to a window of our class",
           Ratio(SendMany(ours.Handle(), WM_NULL), SendMany(bare, WM_NULL)), kBareUnit, kMessageLimit);

    // A command that names its control is offered to that control's object first.
    MappedWindow ourButton;
    ourButton.Create("Button", {.Parent = ours.Handle(), .Id = IDCANCEL});
    const HWND bareButton = MakeWindow("Button", bare);
    // The control is named by its handle in lParam; its id, IDCANCEL, is not sent. Both sides get
    // the handle of their own button.
    Report("a control's command to our window",
           Ratio(SendMany(ours.Handle(), WM_COMMAND, reinterpret_cast<LPARAM>(ourButton.Handle())),
                 SendMany(bare, WM_COMMAND, reinterpret_cast<LPARAM>(bareButton))),
           kBareUnit, kMessageLimit);

    // The system's edit procedure answers WM_GETTEXTLENGTH on both sides, so the difference is
    // what the layer adds in front of it.
    MappedWindow ourEdit;
    ourEdit.Create("Edit", {.Style = WS_POPUP});
    const HWND bareEdit = MakeWindow("Edit");
    Report("a message to a subclassed edit",
           Ratio(SendMany(ourEdit.Handle(), WM_GETTEXTLENGTH), SendMany(bareEdit, WM_GETTEXTLENGTH)),
           "bare edits", kMessageLimit);
    // Takes its child, the bare button, with it.
    DestroyWindow(bare);
    DestroyWindow(bareEdit);
});

} // namespace
