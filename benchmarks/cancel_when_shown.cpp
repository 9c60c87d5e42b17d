#include "benchmarks/cancel_when_shown.h"

#include <string_view>

namespace {

// One at a time, on the thread that shows the dialog.
CancelWhenShown* active = nullptr;

bool IsDialog(HWND window)
{
    char name[16]{};
    GetClassNameA(window, name, sizeof name);
    return std::string_view(name) == "#32770";
}

} // namespace

CancelWhenShown::CancelWhenShown()
    : activation_(SetWindowsHookExA(WH_CBT, OnActivation, nullptr, GetCurrentThreadId())),
      reading_(SetWindowsHookExA(WH_GETMESSAGE, OnMessageRead, nullptr, GetCurrentThreadId()))
{
    active = this;
}

CancelWhenShown::~CancelWhenShown() { active = nullptr; }

// A dialog is activated as it is shown, before it paints; the message posted then is read after the painting.
// Only the first: the window that is active again after it must not be cancelled too.
LRESULT CALLBACK CancelWhenShown::OnActivation(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && active && !active->dialog_ && IsDialog(window)) {
        active->dialog_ = window;
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CancelWhenShown::OnMessageRead(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& message = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && active && !active->shownAt_ &&
        message.hwnd == active->dialog_ && message.message == WM_COMMAND && message.wParam == IDCANCEL)
        active->shownAt_ = Clock::now();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
