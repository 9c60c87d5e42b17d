// Owners of GDI objects and device contexts.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

namespace gdi {

using Bitmap = UniqueHandle<HBITMAP, DeleteObject>;
using Brush = UniqueHandle<HBRUSH, DeleteObject>;
using Font = UniqueHandle<HFONT, DeleteObject>;
using Palette = UniqueHandle<HPALETTE, DeleteObject>;
using Pen = UniqueHandle<HPEN, DeleteObject>;
using Region = UniqueHandle<HRGN, DeleteObject>;

// A device context that was created, as opposed to one borrowed from a window.
using OwnedDc = UniqueHandle<HDC, DeleteDC>;

struct WindowDcReleaser {
    HWND Window;
    void operator()(HDC dc) const noexcept { ReleaseDC(Window, dc); }
};
using WindowDc = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDcReleaser>;

inline WindowDc ClientDcOf(HWND window) { return {GetDC(window), {window}}; }
inline WindowDc WholeWindowDcOf(HWND window) { return {GetWindowDC(window), {window}}; }
inline WindowDc ScreenDc() { return ClientDcOf(nullptr); }

} // namespace gdi
