#include "benchmarks/cancel_when_shown.h"

#include <stdexcept>
#include <string_view>

namespace {

// One at a time, on the thread that shows the dialog.
CancelWhenShown* active = nullptr;

// Enough for any dialog of ours to settle; one that never does is cancelled all the same.
constexpr int kMostPostings = 10000;

bool IsDialog(HWND window)
{
    char name[16]{};
    GetClassNameA(window, name, sizeof name);
    return std::string_view(name) == "#32770";
}

// Messages that the dialog still has to handle. Input is not its work, and a timer may wait for ever.
bool WorkWaits() { return (HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0); }

// Paints whatever of the thread's windows waits for it, as the loop would once its queue is empty.
BOOL CALLBACK PaintNow(HWND window, LPARAM /*unused*/)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

void PaintWhatWaits() { EnumThreadWindows(GetCurrentThreadId(), PaintNow, 0); }

} // namespace

CancelWhenShown::CancelWhenShown(Look look)
    : look_(std::move(look)),
      activation_(SetWindowsHookExA(WH_CBT, OnActivation, nullptr, GetCurrentThreadId())),
      reading_(SetWindowsHookExA(WH_GETMESSAGE, OnMessageRead, nullptr, GetCurrentThreadId()))
{
    active = this;
}

CancelWhenShown::~CancelWhenShown() { active = nullptr; }

// A dialog is activated as it is shown, before it paints. Only the first: the window that is active again
// after it must not be cancelled too.
LRESULT CALLBACK CancelWhenShown::OnActivation(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && active && !active->dialog_ && IsDialog(window)) {
        active->dialog_ = window;
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A posted message is read before the paints that wait, and before a dialog that the platform shows only once
// its queue is empty appears. So the Cancel is put off until the dialog shows, behind the messages that wait
// for it, and when only paints are left, those are done first.
LRESULT CALLBACK CancelWhenShown::OnMessageRead(int code, WPARAM wParam, LPARAM lParam)
{
    auto& message = *reinterpret_cast<MSG*>(lParam);
    if (code != HC_ACTION || wParam != PM_REMOVE || !active || active->shownAt_ || !active->dialog_)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    const HWND dialog = active->dialog_;
    if (active->waitsToShow_ && IsWindowVisible(dialog)) {
        active->waitsToShow_ = false;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    if (message.hwnd != dialog || message.message != WM_COMMAND || message.wParam != IDCANCEL)
        return CallNextHookEx(nullptr, code, wParam, lParam);

    const bool lastChance = ++active->postings_ >= kMostPostings;
    if (!IsWindowVisible(dialog) && !lastChance) {
        message.message = WM_NULL;
        active->waitsToShow_ = true;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    if (!WorkWaits()) PaintWhatWaits();
    if (WorkWaits() && !lastChance) {
        message.message = WM_NULL;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    active->shownAt_ = Clock::now();
    if (active->look_) active->look_(dialog);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<double> OpeningAndClosing(const std::function<void()>& show)
{
    using Clock = CancelWhenShown::Clock;
    const auto seconds = [](Clock::time_point start, Clock::time_point end) {
        return std::chrono::duration<double>(end - start).count();
    };
    const CancelWhenShown cancel;
    const auto start = Clock::now();
    show();
    const auto end = Clock::now();
    if (!cancel.ShownAt()) throw std::runtime_error("No dialog showed");
    return {seconds(start, *cancel.ShownAt()), seconds(*cancel.ShownAt(), end)};
}
