// A window message, and what the two words of each kind mean.
#pragma once

#include <windows.h>

#include <windowsx.h>

namespace wnd {

struct Message {
    UINT Id = WM_NULL;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
    // Meant for the parent, and offered first to the control that it is about.
    bool Reflected = false;
};

// What WM_HSCROLL and WM_VSCROLL ask for.
struct ScrollRequest {
    int Code;  // SB_LINELEFT and its like
    int Thumb; // for SB_THUMBTRACK and SB_THUMBPOSITION
    HWND Bar;  // none for a window's own bars
};

namespace decode {

// clang-format off
template <typename T> T WParam(const Message& message) { return static_cast<T>(message.WParam); }
template <typename T> T WParamHandle(const Message& message) { return reinterpret_cast<T>(message.WParam); }
template <typename T> T LParamPointer(const Message& message) { return reinterpret_cast<T>(message.LParam); }
template <typename T> T& Record(const Message& message) { return *LParamPointer<T*>(message); }
// clang-format on

inline POINT Point(const Message& message)
{
    return {GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
}
inline SIZE Size(const Message& message) { return {LOWORD(message.LParam), HIWORD(message.LParam)}; }
inline int HitTest(const Message& message) { return static_cast<short>(LOWORD(message.LParam)); }
inline UINT WheelKeys(const Message& message) { return GET_KEYSTATE_WPARAM(message.WParam); }
inline int WheelDelta(const Message& message) { return GET_WHEEL_DELTA_WPARAM(message.WParam); }

inline ScrollRequest Scroll(const Message& message)
{
    return {
        .Code = LOWORD(message.WParam), .Thumb = HIWORD(message.WParam), .Bar = LParamPointer<HWND>(message)};
}

// One function for each parameter of a handler.
template <auto... Decode>
struct As {
    template <typename Call>
    static auto Apply(const Message& message, Call call)
    {
        return call(Decode(message)...);
    }
};

using KeysAndPoint = As<WParam<UINT>, Point>;

// The parameters that a message's handler takes, unless it takes none. A further message is a further line.
template <UINT Id>
struct Parameters;

// clang-format off
template <> struct Parameters<WM_CAPTURECHANGED> : As<LParamPointer<HWND>> {};
template <> struct Parameters<WM_CHAR> : As<WParam<UINT>> {};
template <> struct Parameters<WM_CONTEXTMENU> : As<WParamHandle<HWND>, Point> {};
template <> struct Parameters<WM_DRAWITEM> : As<Record<const DRAWITEMSTRUCT>> {};
template <> struct Parameters<WM_ENABLE> : As<WParam<bool>> {};
template <> struct Parameters<WM_ERASEBKGND> : As<WParamHandle<HDC>> {};
template <> struct Parameters<WM_HELP> : As<Record<const HELPINFO>> {};
template <> struct Parameters<WM_HSCROLL> : As<Scroll> {};
template <> struct Parameters<WM_KEYDOWN> : As<WParam<UINT>> {};
template <> struct Parameters<WM_KEYUP> : As<WParam<UINT>> {};
template <> struct Parameters<WM_KILLFOCUS> : As<WParamHandle<HWND>> {};
template <> struct Parameters<WM_LBUTTONDBLCLK> : KeysAndPoint {};
template <> struct Parameters<WM_LBUTTONDOWN> : KeysAndPoint {};
template <> struct Parameters<WM_LBUTTONUP> : KeysAndPoint {};
template <> struct Parameters<WM_MOUSEMOVE> : KeysAndPoint {};
template <> struct Parameters<WM_MOUSEWHEEL> : As<WheelKeys, WheelDelta, Point> {};
template <> struct Parameters<WM_PALETTECHANGED> : As<WParamHandle<HWND>> {};
template <> struct Parameters<WM_RBUTTONDOWN> : KeysAndPoint {};
template <> struct Parameters<WM_RBUTTONUP> : KeysAndPoint {};
template <> struct Parameters<WM_SETCURSOR> : As<WParamHandle<HWND>, HitTest> {};
template <> struct Parameters<WM_SETFOCUS> : As<WParamHandle<HWND>> {};
template <> struct Parameters<WM_SHOWWINDOW> : As<WParam<bool>> {};
template <> struct Parameters<WM_SIZE> : As<Size> {};
template <> struct Parameters<WM_TIMER> : As<WParam<UINT_PTR>> {};
template <> struct Parameters<WM_VSCROLL> : As<Scroll> {};
template <> struct Parameters<WM_WINDOWPOSCHANGED> : As<Record<const WINDOWPOS>> {};
// clang-format on

} // namespace decode
} // namespace wnd
