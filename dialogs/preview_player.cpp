#include "dialogs/preview_player.h"

#include "libraries/kernel/owners.h"
#include "platform/scoped_value.h"

#include <windowsx.h>

void PreviewPlayer::Play(int maxPass, const std::function<int(int pass)>& paintPass)
{
    const ScopedValue busy(Busy, true);
    const krn::ScopedStatusCallback pump(PreviewStatusCallback, this);
    StopRequested = false;
    for (int pass = 1; pass <= maxPass && MayGoOn(); ++pass)
        if (paintPass(pass) != RESULT_SUCCESS) break;
}

int CALLBACK PreviewPlayer::PreviewStatusCallback(int /*percent*/, void* player)
{
    auto& self = *static_cast<PreviewPlayer*>(player);
    // Whatever the handlers have the kernel do must not come back here.
    const krn::ScopedStatusCallback noProgress(nullptr, nullptr);
    MSG message{};
    while (self.MayGoOn() && PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (self.IsInputAhead(message)) {
            self.Stop();
            break;
        }
        // The same message, even if another has come in between, or any when that one has gone.
        if (PeekMessageA(&message, message.hwnd, message.message, message.message, PM_REMOVE) ||
            PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            self.Process(message);
    }
    return self.MayGoOn() ? RESULT_SUCCESS : RESULT_USER_ABORT;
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
