// Pixels in a DIB section, which both GDI and plain code can draw into.
#pragma once

#include "libraries/kernel/orientation.h"
#include "libraries/kernel/palettes.h"
#include "platform/gdi/handles.h"

#include <windows.h>

#include <cstdint>
#include <span>

namespace imaging {

// A palette index, or 0x00RRGGBB.
using PixelValue = std::uint32_t;

// A BITMAPINFO with room for every entry.
struct DibFormat {
    BITMAPINFOHEADER Header;
    ColorTable Colors;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

class Surface {
public:
    static bool HoldsDepth(int bitsPerPixel);
    static bool CanHold(SIZE size, int bitsPerPixel);

    // All pixel values are 0. Entries that `palette` lacks are black. Throws when memory is short.
    Surface(SIZE size, int bitsPerPixel, std::span<const RGBQUAD> palette);

    HBITMAP Handle() const { return section_.get(); }
    const DibFormat& Format() const { return format_; }
    SIZE Size() const { return {format_.Header.biWidth, -format_.Header.biHeight}; }
    RECT Bounds() const { return gdi::RectOf(Size()); }
    int Depth() const { return format_.Header.biBitCount; }
    int RowBytes() const { return rowBytes_; }
    bool HasPalette() const { return Depth() <= gdi::kMaxPaletteDepth; }

    std::span<RGBQUAD> Palette() { return std::span(format_.Colors).first(gdi::PaletteSizeAt(Depth())); }
    std::span<const RGBQUAD> Palette() const
    {
        return std::span(format_.Colors).first(gdi::PaletteSizeAt(Depth()));
    }

    BYTE* Row(int y) { return bits_ + y * rowBytes_; }
    const BYTE* Row(int y) const { return bits_ + y * rowBytes_; }

    PixelValue At(int x, int y) const
    {
        const int depth = Depth();
        if (HasPalette()) return Row(y)[x / (8 / depth)] >> ShiftInByte(x) & ((1U << depth) - 1);
        const BYTE* pixel = Row(y) + x * (depth / 8);
        return pixel[0] | pixel[1] << 8 | pixel[2] << 16;
    }

    void Set(int x, int y, PixelValue value)
    {
        const int depth = Depth();
        if (HasPalette()) {
            BYTE& byte = Row(y)[x / (8 / depth)];
            byte = (byte & ~(((1U << depth) - 1) << ShiftInByte(x))) | value << ShiftInByte(x);
            return;
        }
        BYTE* pixel = Row(y) + x * (depth / 8);
        pixel[0] = value;
        pixel[1] = value >> 8;
        pixel[2] = value >> 16;
    }

    // The value that comes nearest to a colour, and the colour that a value shows.
    PixelValue ValueOf(COLORREF color) const { return HasPalette() ? IndexOf(color) : SwapRedAndBlue(color); }
    COLORREF ColorFor(PixelValue value) const
    {
        return HasPalette() ? ColorOf(format_.Colors[value]) : SwapRedAndBlue(value);
    }

    // An area lies inside the surface and is not empty.
    void Fill(const RECT& area, PixelValue value);
    Surface Copy(const RECT& area, Orientation orientation = {}) const;

private:
    static constexpr std::uint32_t SwapRedAndBlue(std::uint32_t color)
    {
        return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    }

    // The leftmost pixel of a byte has its highest bits.
    int ShiftInByte(int x) const { return 8 - Depth() - x % 8 * Depth() % 8; }
    PixelValue IndexOf(COLORREF color) const;

    DibFormat format_;
    int rowBytes_;
    BYTE* bits_ = nullptr;
    gdi::Bitmap section_;
};

} // namespace imaging
