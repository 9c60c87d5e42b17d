#include "dialogs/preview_player.h"

#include "engine/effects/step_wait.h"
#include "libraries/kernel/owners.h"
#include "platform/scoped_value.h"

#include <windowsx.h>

namespace {

// A sleep may overrun its time by up to a tick of the system's clock.
UINT ClockTickMs()
{
    DWORD adjustment = 0;
    DWORD increment = 0; // in units of 100 ns
    BOOL disabled = FALSE;
    if (!GetSystemTimeAdjustment(&adjustment, &increment, &disabled)) return 0;
    return (increment + 9'999) / 10'000;
}

} // namespace

void PreviewPlayer::Play(int maxPass, const std::function<int(int pass)>& paintPass)
{
    const ScopedValue busy(Busy, true);
    const krn::ScopedStatusCallback pump(PreviewStatusCallback, this);
    const ScopedStepWait wait(WaitAnswering, this);
    StopRequested = false;
    for (int pass = 1; pass <= maxPass && MayGoOn(); ++pass)
        if (paintPass(pass) != RESULT_SUCCESS) break;
    // An Esc or a click on Cancel that came after the last look at the queue still meets the play.
    HandleWaitingMessages();
    endedAt_ = GetTickCount();
}

bool PreviewPlayer::CameDuringPlay(const MSG& message) const
{
    const bool isEsc = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
    const bool isCancelPress = (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) &&
                               message.hwnd == GetDlgItem(dialog_.Handle(), IDCANCEL);
    // The difference, taken signed, holds across the wrap of the clock.
    return (isEsc || isCancelPress) && !Busy && endedAt_ &&
           static_cast<LONG>(message.time - *endedAt_) <= 0 &&
           (message.hwnd == dialog_.Handle() || IsChild(dialog_.Handle(), message.hwnd));
}

int CALLBACK PreviewPlayer::PreviewStatusCallback(int /*percent*/, void* player)
{
    auto& self = *static_cast<PreviewPlayer*>(player);
    self.HandleWaitingMessages();
    return self.MayGoOn() ? RESULT_SUCCESS : RESULT_USER_ABORT;
}

// Ends at the same count of the performance counter as the engine's own wait, or at once when the play is to
// stop, so that the effect's next report ends it.
void CALLBACK PreviewPlayer::WaitAnswering(UINT milliseconds, void* player)
{
    auto& self = *static_cast<PreviewPlayer*>(player);
    const StepDeadline deadline(milliseconds);
    const UINT tick = ClockTickMs();
    for (UINT left = milliseconds; left > 0 && self.MayGoOn(); left = deadline.Remaining()) {
        // Within a tick of the end the wait spins, so that short delays keep their length, and looks at the
        // queue once a millisecond.
        const DWORD sleep = left > tick ? left - tick : 0;
        if (MsgWaitForMultipleObjectsEx(0, nullptr, sleep, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0)
            self.HandleWaitingMessages();
        else if (sleep == 0)
            deadline.SpinUntil(left - 1);
    }
}

void PreviewPlayer::HandleWaitingMessages()
{
    // Whatever the handlers have the engine do must not come back here.
    const krn::ScopedStatusCallback noProgress(nullptr, nullptr);
    const ScopedStepWait busyWait(nullptr, nullptr);
    MSG message{};
    while (MayGoOn() && PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (IsInputAhead(message)) {
            Stop();
            break;
        }
        // The message looked at, even if another has come in between. Should it have gone meanwhile, the next
        // is looked at afresh before it is taken.
        if (PeekMessageA(&message, message.hwnd, message.message, message.message, PM_REMOVE))
            Process(message);
    }
}

// The keyboard's messages go to the window with the focus when they are taken from the queue, so a key that
// stays there reaches the control that had the focus before the preview took it. A click goes to the window
// under the pointer then: the dialog itself while the control there is disabled, and later the control.
bool PreviewPlayer::IsInputAhead(const MSG& message) const
{
    const HWND dialog = dialog_.Handle();
    if (message.hwnd != dialog && !IsChild(dialog, message.hwnd)) return false;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return message.wParam != VK_ESCAPE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
        const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        const HWND control =
            message.hwnd == dialog ? ChildWindowFromPointEx(dialog, point, CWP_SKIPINVISIBLE) : nullptr;
        return control && control != dialog && !IsWindowEnabled(control);
    }
    default: return false;
    }
}

void PreviewPlayer::Process(MSG& message)
{
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        Stop();
    } else if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        Stop();
    } else if (!wnd::PreTranslate(dialog_.Handle(), message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
