/*
 * Creates DIB sections and fills, copies and looks up colours in their pixels. The constructor
 * fixes the size, depth and palette in the format, and GDI then allocates the bits, which stay
 * valid as long as the section does. Fill and Copy move whole bytes where a pixel takes at least
 * one, and otherwise go through At and Set, since pixels of 1 or 4 bits share bytes.
 */
#include "libraries/kernel/surface.h"

#include <algorithm>
#include <climits>
#include <new>

namespace imaging {

bool Surface::HoldsDepth(int bitsPerPixel)
{
    constexpr int kDepths[] = {1, 4, 8, 24, 32};
    return std::ranges::count(kDepths, bitsPerPixel) != 0;
}

bool Surface::CanHold(SIZE size, int bitsPerPixel)
{
    // GDI counts the bits of a row, and the bytes of all rows, in 32 bits.
    if (!HoldsDepth(bitsPerPixel) || size.cx <= 0 || size.cy <= 0) return false;
    // Dividing by at least CHAR_BIT covers both limits without a product that could overflow. At a
    // height of 10000 a row may take 214748 bytes, so 50000 pixels of 32 bits fit and 60000 do
    // not.
    return gdi::DibRowBytes(size.cx, bitsPerPixel) <= INT_MAX / std::max<int>(size.cy, CHAR_BIT);
}

// The negative height makes the DIB top-down, so that row 0 is the top one and Size() has to
// negate it again.
Surface::Surface(SIZE size, int bitsPerPixel, std::span<const RGBQUAD> palette)
    : format_{.Header = {.biSize = sizeof(BITMAPINFOHEADER),
                         .biWidth = size.cx,
                         .biHeight = -size.cy,
                         .biPlanes = 1,
                         .biBitCount = static_cast<WORD>(bitsPerPixel)}},
      rowBytes_(static_cast<int>(gdi::DibRowBytes(size.cx, bitsPerPixel)))
{
    if (!CanHold(size, bitsPerPixel)) throw std::bad_alloc();
    // Surplus entries of a longer palette are dropped. This comes before CreateDIBSection, which
    // takes its colour table from the format.
    std::copy_n(palette.begin(), std::min(palette.size(), Palette().size()), format_.Colors.begin());
    void* bits = nullptr;
    section_.reset(CreateDIBSection(nullptr, format_.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section_) throw std::bad_alloc();
    bits_ = static_cast<BYTE*>(bits);
}

void Surface::Fill(const RECT& area, PixelValue value)
{
    const int pixelBytes = Depth() / 8;
    for (int y = area.top; y < area.bottom; ++y) {
        // The first row is set pixel by pixel, and the rows below are copied from it.
        if (y > area.top && pixelBytes > 0) {
            const int offset = area.left * pixelBytes;
            std::copy_n(Row(area.top) + offset, gdi::Width(area) * pixelBytes, Row(y) + offset);
            continue;
        }
        for (int x = area.left; x < area.right; ++x)
            Set(x, y, value);
    }
}

Surface Surface::Copy(const RECT& area, Orientation orientation) const
{
    GdiFlush();
    const SIZE size = gdi::SizeOf(area);
    // Depth and palette carry over, so pixel values mean the same in the copy and need no
    // conversion.
    Surface copy(orientation.Apply(size), Depth(), Palette());
    const int pixelBytes = Depth() / 8;
    // Vertical mirroring only changes where a row lands, so its bytes can still be copied at once.
    const bool rowsStayWhole = pixelBytes > 0 && !orientation.Transposed && !orientation.MirroredX;
    // The way the target moves for one source pixel to the right. It is the same all over the
    // area, so each row needs only its starting point worked out.
    const POINT step = orientation.Apply(POINT{1, 0}, size) - orientation.Apply(POINT{0, 0}, size);
    for (int y = area.top; y < area.bottom; ++y) {
        POINT to = orientation.Apply(POINT{0, y - area.top}, size);
        if (rowsStayWhole) {
            std::copy_n(Row(y) + area.left * pixelBytes, size.cx * pixelBytes, copy.Row(to.y));
            continue;
        }
        for (int x = area.left; x < area.right; ++x, to = to + step)
            copy.Set(to.x, to.y, At(x, y));
    }
    return copy;
}

PixelValue Surface::IndexOf(COLORREF color) const
{
    // An explicit index is held within the palette: PALETTEINDEX(20) at 4 bits gives 15.
    if (color & PALETTEINDEX(0)) return std::min<PixelValue>(LOBYTE(color), Palette().size() - 1);
    return NearestIndex(Palette(), color);
}

} // namespace imaging
