#include "dialogs/preview/preview_policy.h"

namespace {

bool IsPress(UINT id)
{
    return id == WM_LBUTTONDOWN || id == WM_LBUTTONDBLCLK || id == WM_RBUTTONDOWN || id == WM_RBUTTONDBLCLK;
}

bool IsKey(UINT id) { return id == WM_KEYDOWN || id == WM_SYSKEYDOWN; }

} // namespace

// The difference, taken signed, holds across the wrap of the clock. Input of the end's own tick may have come
// after it, as the user saw the controls enabled, and so counts as later.
bool CameBefore(DWORD time, std::optional<DWORD> end) { return end && static_cast<LONG>(time - *end) < 0; }

bool IsCloseCommand(const MSG& message, bool forCancel)
{
    switch (message.message) {
    case WM_KEYDOWN: return message.wParam == VK_ESCAPE;
    // Bit 29 of a key's word says that Alt is held.
    case WM_SYSKEYDOWN: return message.wParam == VK_F4 && (HIWORD(message.lParam) & KF_ALTDOWN);
    case WM_SYSCOMMAND: return (message.wParam & 0xFFF0) == SC_CLOSE;
    case WM_CLOSE: return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return message.wParam == HTCLOSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return forCancel;
    default: return false;
    }
}

Verdict PreviewVerdict(const MSG& message, const MessageSnapshot& snapshot)
{
    if (!snapshot.ForDialog) return Verdict::Handle;
    const bool closes = IsCloseCommand(message, snapshot.ForCancel);
    if (!snapshot.Playing)
        return closes && CameBefore(message.time, snapshot.LastEnd) ? Verdict::Drop : Verdict::Handle;
    if (closes) return Verdict::Stop;
    // A key goes to the window with the focus when it is taken from the queue, so one that stays reaches the
    // control that had the focus before the play took it. A press goes to the window under the pointer then:
    // the control, once it is enabled again.
    if (IsKey(message.message) || (IsPress(message.message) && snapshot.OnDisabledControl))
        return Verdict::StopAndLeave;
    return Verdict::Handle;
}
