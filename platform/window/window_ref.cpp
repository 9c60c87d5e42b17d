#include "platform/window/window_ref.h"

#include "platform/gdi/geometry.h"

#include <windowsx.h>

namespace wnd {
namespace {

void SetBits(HWND window, int index, DWORD bits, bool on)
{
    const DWORD before = GetWindowLongA(window, index);
    SetWindowLongA(window, index, static_cast<LONG>(on ? before | bits : before & ~bits));
}

} // namespace

void WindowRef::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (handle_) PostMessageA(handle_, message, wParam, lParam);
}

LRESULT WindowRef::SendToParent(const NMHDR& header) const
{
    const WindowRef parent = Parent();
    return parent ? parent.Send(WM_NOTIFY, header.idFrom, &header) : 0;
}

std::string WindowRef::Text() const
{
    std::string text(GetWindowTextLengthA(handle_), '\0');
    text.resize(GetWindowTextA(handle_, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void WindowRef::SetStyle(DWORD bits, bool on) const { SetBits(handle_, GWL_STYLE, bits, on); }
void WindowRef::SetExStyle(DWORD bits, bool on) const { SetBits(handle_, GWL_EXSTYLE, bits, on); }

// Windows takes the focus from a window that it disables and gives it to none. A dialog then hears no
// key: they go to the active window as system keys, and Esc no longer cancels.
void WindowRef::Enable(bool enable) const
{
    const HWND focus = enable ? nullptr : GetFocus();
    const bool holdsFocus = focus && (focus == handle_ || IsChild(handle_, focus)) && (Style() & WS_CHILD);
    const HWND dialog = holdsFocus ? GetAncestor(handle_, GA_ROOT) : nullptr;
    const HWND next = dialog ? GetNextDlgTabItem(dialog, handle_, FALSE) : nullptr;
    const bool nextTakesFocus = next && next != handle_ && !IsChild(handle_, next);
    if (nextTakesFocus) SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    EnableWindow(handle_, enable);
    // With no other control to take it, the dialog itself still hears Esc. Only now, when the dialog can no
    // longer give the focus back to this control.
    if (dialog && !nextTakesFocus) SetFocus(dialog);
}

void WindowRef::Focus() const
{
    if (handle_) SetFocus(handle_);
}

RECT WindowRef::ClientRect() const
{
    RECT rect{};
    GetClientRect(handle_, &rect);
    return rect;
}

RECT WindowRef::ScreenRect() const
{
    RECT rect{};
    GetWindowRect(handle_, &rect);
    return rect;
}

RECT WindowRef::Bounds() const
{
    RECT rect = ScreenRect();
    if (Style() & WS_CHILD) MapWindowRect(HWND_DESKTOP, GetParent(handle_), &rect);
    return rect;
}

void WindowRef::SetBounds(const RECT& bounds, bool repaint) const
{
    MoveWindow(handle_, bounds.left, bounds.top, gdi::Width(bounds), gdi::Height(bounds), repaint);
}

POINT WindowRef::ToScreen(POINT client) const
{
    ClientToScreen(handle_, &client);
    return client;
}

POINT WindowRef::ToClient(POINT screen) const
{
    ScreenToClient(handle_, &screen);
    return screen;
}

void WindowRef::Invalidate(bool erase) const
{
    if (handle_) InvalidateRect(handle_, nullptr, erase);
}

void WindowRef::Invalidate(const RECT& area, bool erase) const
{
    if (handle_) InvalidateRect(handle_, &area, erase);
}

void WindowRef::RedrawNow(bool erase) const
{
    if (handle_)
        RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | (erase ? RDW_ERASE : 0));
}

} // namespace wnd
