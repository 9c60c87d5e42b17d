// Logical palettes, and the devices that need them.
#pragma once

#include "platform/gdi/dib_layout.h"
#include "platform/gdi/handles.h"

#include <windows.h>

#include <span>
#include <vector>

namespace gdi {

inline bool IsPaletteDevice(HDC dc) { return GetDeviceCaps(dc, BITSPIXEL) <= kMaxPaletteDepth; }

// None when GDI cannot make it.
Palette PaletteOf(std::span<const COLORREF> colors);
// Empty for a handle that is no palette's.
std::vector<COLORREF> ColorsOf(HPALETTE palette);

} // namespace gdi
