// What becomes of a kernel bitmap's places and colours when it is painted.
#pragma once

#include "libraries/kernel/kernel.h"

#include <windows.h>

// The part of `dstRect` and its clip on which the clipped source lands; empty when there is none, as for
// reversed corners. Only `dstRect` is required, and the source rectangles are in stored orientation.
void EfxMapPaintRect(const KernelBitmap* bitmap, const RECT* srcRect, const RECT* srcClipRect,
                     const RECT* dstRect, const RECT* dstClipRect, RECT* visible);

// Replaces an RGB colour by the PALETTEINDEX of the nearest entry. Fails for a palette without entries.
int EfxMatchPaletteIndex(HPALETTE palette, COLORREF* color);

// What a colour of the bitmap is in a picture on which it was painted with that palette.
COLORREF PaintedColor(const KernelBitmap& bitmap, HPALETTE palette, COLORREF color);
