/*
 * Works out where a clipped part of a kernel bitmap lands on its destination, and what a bitmap
 * colour becomes there. Places are clipped in stored orientation, turned to the top-left view,
 * scaled and then clipped again. Colours go through the bitmap's lookup table if it is in use, and
 * otherwise, for plain RGB in shallow bitmaps, to the nearest palette entry.
 */
#include "engine/paint_mapping.h"

#include "engine/device_colors.h"
#include "engine/rectangles.h"
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/geometry.h"

#include <cstdint>

namespace {

std::int64_t Distance(LONG from, LONG to) { return std::int64_t{to} - from; }

// Three of 10 columns on a width of 25 give (75 + 9) / 10 = 8. An empty source has returned before
// this, which keeps the denominator from being zero.
std::int64_t ScaledUp(std::int64_t length, std::int64_t numerator, std::int64_t denominator)
{
    return (length * numerator + denominator - 1) / denominator;
}

// Columns count from the left edges and rows from the bottom ones, each rounded up.
RECT Mapped(const RECT& part, const RECT& from, const RECT& to)
{
    const auto x = [&](LONG at) {
        return static_cast<LONG>(to.left + ScaledUp(Distance(from.left, at), Distance(to.left, to.right),
                                                    Distance(from.left, from.right)));
    };
    // Rounding up from the bottom moves an edge upward: row 3 of 10 on a height of 25 lies 18
    // above the bottom, at 7, where counting from the top would give 8.
    const auto y = [&](LONG at) {
        return static_cast<LONG>(to.bottom - ScaledUp(Distance(at, from.bottom), Distance(to.top, to.bottom),
                                                      Distance(from.top, from.bottom)));
    };
    return {x(part.left), y(part.top), x(part.right), y(part.bottom)};
}

COLORREF ThroughLut(const KernelBitmap& bitmap, COLORREF color)
{
    RGBQUAD entry{.rgbBlue = GetBValue(color), .rgbGreen = GetGValue(color), .rgbRed = GetRValue(color)};
    if (IsPaletteIndex(color) && KrnGetPaletteColor(&bitmap, LOBYTE(color), 1, &entry) < 1) return color;
    return RGB(bitmap.Lut[entry.rgbRed], bitmap.Lut[entry.rgbGreen], bitmap.Lut[entry.rgbBlue]);
}

} // namespace

void EfxMapPaintRect(const KernelBitmap* bitmap, const RECT* srcRect, const RECT* srcClipRect,
                     const RECT* dstRect, const RECT* dstClipRect, RECT* visible)
{
    RECT source = srcRect ? *srcRect : RECT{0, 0, bitmap->Width, bitmap->Height};
    RECT shown{};
    EfxLoadRect(visible, 0, 0, 0, 0);
    if (!EfxRectOverlap(&shown, &source, srcClipRect ? srcClipRect : &source) || EfxRectIsEmpty(dstRect))
        return;
    // Both rectangles turn together, because one is measured against the other.
    if (bitmap->ViewPerspective != KRN_VIEW_TOP_LEFT) {
        KrnRectBitmapToDisplay(bitmap, KRN_VIEW_TOP_LEFT, &source);
        KrnRectBitmapToDisplay(bitmap, KRN_VIEW_TOP_LEFT, &shown);
    }
    const RECT mapped = Mapped(shown, source, *dstRect);
    EfxRectOverlap(visible, &mapped, dstClipRect ? dstClipRect : dstRect);
}

int EfxMatchPaletteIndex(HPALETTE palette, COLORREF* color)
{
    PALETTEENTRY entries[gdi::kMaxPaletteSize];
    const int count = KrnReadPaletteEntries(palette, 0, gdi::kMaxPaletteSize, entries);
    if (count < 1) return RESULT_INVALID_PARAMETER;
    *color = PALETTEINDEX(
        KrnNearestColorIndex(entries, count, GetRValue(*color), GetGValue(*color), GetBValue(*color)));
    return RESULT_SUCCESS;
}

COLORREF PaintedColor(const KernelBitmap& bitmap, HPALETTE palette, COLORREF color)
{
    if ((bitmap.Flags & KRN_BITMAP_USES_LUT) && bitmap.Lut) return ThroughLut(bitmap, color);
    // A palette without entries leaves the colour as it was, so the result needs no check.
    if (bitmap.BitsPerPixel <= gdi::kMaxPaletteDepth && IsPlainRgb(color))
        EfxMatchPaletteIndex(palette, &color);
    return color;
}
