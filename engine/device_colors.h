// What a device context makes of colours and palettes.
#pragma once

#include <windows.h>

constexpr bool IsPlainRgb(COLORREF color) { return color >> 24 == 0; }
constexpr bool IsPaletteIndex(COLORREF color) { return (color & PALETTEINDEX(0)) != 0; }

// The logical palette that is selected into the context, which keeps it.
HPALETTE EfxGetDcPalette(HDC dc);

// Replaces a plain RGB colour by the one that the context really shows when the kernel paints it.
// FALSE, and no change, for any other kind of colour or when the kernel cannot paint it.
BOOL EfxMapColorToDevice(HDC dc, COLORREF* color);
