// Colour tables, and finding a colour in one.
#pragma once

#include "platform/gdi/dib_layout.h"

#include <windows.h>

#include <array>
#include <span>

namespace imaging {

using ColorTable = std::array<RGBQUAD, gdi::kMaxPaletteSize>;

constexpr COLORREF ColorOf(RGBQUAD color) { return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue); }
constexpr COLORREF ColorOf(PALETTEENTRY color) { return RGB(color.peRed, color.peGreen, color.peBlue); }

// A palette for any picture, in as many entries as the depth has.
ColorTable GeneralPalette(int bitsPerPixel);
const ColorTable& GrayPalette();

// The first of the nearest entries.
int NearestIndex(std::span<const RGBQUAD> palette, COLORREF color);

} // namespace imaging
