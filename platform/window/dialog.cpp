#include "platform/window/dialog.h"

#include "platform/gdi/geometry.h"
#include "platform/window/module.h"

#include <algorithm>

namespace wnd {
namespace {

WindowRef OwnerFor(HWND parent)
{
    const HWND owner = parent ? GetAncestor(parent, GA_ROOT) : GetActiveWindow();
    return WindowRef(owner == GetDesktopWindow() ? nullptr : owner);
}

void Center(WindowRef dialog, WindowRef owner)
{
    const bool ownerShows = owner && owner.IsShown() && !IsIconic(owner.Handle());
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow((owner ? owner : dialog).Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT anchor = ownerShows ? owner.ScreenRect() : monitor.rcWork;
    dialog.SetBounds(CenteredOn(anchor, gdi::SizeOf(dialog.ScreenRect()), monitor.rcWork));
}

// The control of the dialog that is the window or holds it.
HWND ControlHolding(HWND dialog, HWND window)
{
    while (window && GetParent(window) != dialog)
        window = GetParent(window);
    return window;
}

bool Contains(std::span<const int> ids, HWND control)
{
    return control && std::ranges::find(ids, GetDlgCtrlID(control)) != ids.end();
}

HWND NextTabStopOutside(HWND dialog, std::span<const int> ids, HWND from)
{
    const HWND first = GetNextDlgTabItem(dialog, from, FALSE);
    // The tab stops run in a ring, which need not pass through a control that took the focus by a click.
    for (HWND item = first; item && item != from; item = GetNextDlgTabItem(dialog, item, FALSE)) {
        if (!Contains(ids, item)) return item;
        if (GetNextDlgTabItem(dialog, item, FALSE) == first) break;
    }
    return nullptr;
}

} // namespace

RECT CenteredOn(const RECT& anchor, SIZE size, const RECT& workArea)
{
    const LONG left = anchor.left + (gdi::Width(anchor) - size.cx) / 2;
    const LONG top = anchor.top + (gdi::Height(anchor) - size.cy) / 2;
    return gdi::RectAt({std::max(workArea.left, std::min(left, workArea.right - size.cx)),
                        std::max(workArea.top, std::min(top, workArea.bottom - size.cy))},
                       size);
}

void Dialog::EnableGroup(std::span<const int> ids, bool enable) const
{
    const HWND holder = enable ? nullptr : ControlHolding(Handle(), GetFocus());
    const bool holdsFocus = Contains(ids, holder);
    const HWND next = holdsFocus ? NextTabStopOutside(Handle(), ids, holder) : nullptr;
    if (next) Send(WM_NEXTDLGCTL, next, TRUE);
    for (const int id : ids)
        Item(id).Enable(enable);
    // Only now, when the dialog can no longer give the focus back to a control of the set.
    if (holdsFocus && !next) SetFocus(Handle());
}

int Dialog::DoModal()
{
    result_.reset();
    const WindowRef owner = OwnerFor(parent_);
    const bool ownerWasEnabled = owner && owner.IsEnabled();
    if (ownerWasEnabled) owner.Enable(false);

    CreateDialogParamA(Module(), MAKEINTRESOURCEA(templateId_), owner.Handle(), DialogProcedure,
                       reinterpret_cast<LPARAM>(this));
    if (Handle() && !HasEnded()) {
        Center(*this, owner);
        ShowWindow(Handle(), SW_SHOWNORMAL);
        UpdateWindow(Handle());
        RunLoop();
    }

    // In this order, or Windows would pass the disabled owner over and activate another program.
    if (ownerWasEnabled) owner.Enable();
    if (owner && GetActiveWindow() == Handle()) SetActiveWindow(owner.Handle());
    Destroy();
    return result_.value_or(kAborted);
}

void Dialog::End(int result) noexcept
{
    if (HasEnded()) return;
    result_ = result;
    // The loop may be waiting for a message. This one goes to the thread, since the window may not last.
    PostMessageA(nullptr, WM_NULL, 0, 0);
}

void Dialog::RunLoop()
{
    while (!HasEnded()) {
        MSG message{};
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            // The loops further out have to end too.
            if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
            End(kAborted);
        } else {
            Process(message);
        }
    }
}

void Dialog::Process(MSG& message) noexcept
try {
    if (PreTranslate(Handle(), message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
} catch (...) {
    OnHandlerFailed();
}

bool Dialog::PreTranslateMessage(MSG& message) { return IsDialogMessageA(Handle(), &message); }

// Only starts the dialog: from then on its messages come through the subclass, like any window's.
INT_PTR CALLBACK Dialog::DialogProcedure(HWND handle, UINT id, WPARAM /*wParam*/, LPARAM lParam)
{
    if (id != WM_INITDIALOG || FromHandle(handle)) return FALSE;
    auto* const dialog = reinterpret_cast<Dialog*>(lParam);
    if (dialog->Subclass(handle)) return dialog->Initialise();
    DestroyWindow(handle);
    return FALSE;
}

bool Dialog::Initialise() noexcept
{
    try {
        DataExchange exchange(*this);
        DoDataExchange(exchange);
        if (exchange.Succeeded()) return OnInitDialog() && !HasEnded();
        End(kAborted);
    } catch (...) {
        OnHandlerFailed();
    }
    return false;
}

bool Dialog::HandleMessage(Message& message)
{
    if (message.Id == WM_DESTROY) End(kAborted);
    return Dispatch(*this, message, OnClicked(IDOK, &Dialog::OnOK), OnClicked(IDCANCEL, &Dialog::OnCancel));
}

} // namespace wnd
