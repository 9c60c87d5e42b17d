// A window handle with the common operations on it. It owns nothing and is passed by value.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>

namespace wnd {

class WindowRef {
public:
    WindowRef() = default;
    explicit WindowRef(HWND handle) : handle_(handle) {}

    HWND Handle() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    int Id() const { return GetDlgCtrlID(handle_); }
    WindowRef Parent() const { return WindowRef(GetParent(handle_)); }

    template <typename Control = WindowRef>
    Control Item(int id) const
    {
        return Control(GetDlgItem(handle_, id));
    }

    // The two words may be numbers, handles or pointers.
    template <typename W = WPARAM, typename L = LPARAM>
    LRESULT Send(UINT message, W wParam = {}, L lParam = {}) const
    {
        return SendMessageA(handle_, message, Word<WPARAM>(wParam), Word<LPARAM>(lParam));
    }

    // Does nothing without a window, where Windows would post to the thread.
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The header that this control's notifications begin with.
    NMHDR NotifyHeader(UINT code) const { return {handle_, static_cast<UINT_PTR>(Id()), code}; }
    // Sends WM_NOTIFY with the record that begins with this header. The parent's answer; 0 without one.
    LRESULT SendToParent(const NMHDR& header) const;

    std::string Text() const;
    void SetText(const std::string& text) const { SetWindowTextA(handle_, text.c_str()); }
    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    void SetFont(HFONT font) const { Send(WM_SETFONT, font, TRUE); }

    DWORD Style() const { return GetWindowLongA(handle_, GWL_STYLE); }
    DWORD ExStyle() const { return GetWindowLongA(handle_, GWL_EXSTYLE); }
    void SetStyle(DWORD bits, bool on = true) const;
    void SetExStyle(DWORD bits, bool on = true) const;

    // By the window's own style, whether or not its parent is showing yet.
    bool IsShown() const { return (Style() & WS_VISIBLE) != 0; }
    void Show(bool show = true) const { ShowWindow(handle_, show ? SW_SHOW : SW_HIDE); }
    bool IsEnabled() const { return IsWindowEnabled(handle_); }
    void Enable(bool enable = true) const { EnableWindow(handle_, enable); }
    bool HasFocus() const { return handle_ && GetFocus() == handle_; }
    void Focus() const;
    bool HasCapture() const { return handle_ && GetCapture() == handle_; }

    RECT ClientRect() const;
    RECT ScreenRect() const;
    // In the parent's client coordinates; a top-level window's in the screen's.
    RECT Bounds() const;
    void SetBounds(const RECT& bounds, bool repaint = true) const;
    POINT ToScreen(POINT client) const;
    POINT ToClient(POINT screen) const;

    // These do nothing without a window, where Windows would repaint the whole screen.
    void Invalidate(bool erase = true) const;
    void Invalidate(const RECT& area, bool erase = true) const;
    void RedrawNow(bool erase = true) const;

protected:
    void SetHandle(HWND handle) { handle_ = handle; }

private:
    template <typename Result, typename Value>
    static Result Word(Value value)
    {
        if constexpr (std::is_pointer_v<Value>)
            return reinterpret_cast<Result>(value);
        else
            return static_cast<Result>(value);
    }

    HWND handle_ = nullptr;
};

} // namespace wnd
