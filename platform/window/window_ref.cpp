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
