// A picture that GDI draws on and a test reads.
#pragma once

#include "platform/gdi/dib_picture.h"
#include "platform/gdi/geometry.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
// Nothing under test paints this colour, so it shows what was left alone.
inline constexpr COLORREF kMarker = RGB(251, 3, 247);

class Canvas {
public:
    explicit Canvas(SIZE size, COLORREF fill = kMarker);
    // What a device context shows in an area: a screenshot, or a picture of another depth made readable.
    static Canvas CopyOf(HDC dc, const RECT& area);

    HDC Dc() const { return picture_.Dc(); }
    SIZE Size() const { return size_; }
    RECT Bounds() const { return gdi::RectOf(size_); }

    // Throws for a place outside the canvas.
    COLORREF Pixel(int x, int y) const;
    // Row by row from the top.
    std::vector<COLORREF> Pixels(const RECT& area) const;
    std::vector<COLORREF> Pixels() const { return Pixels(Bounds()); }
    int Count(COLORREF color, const RECT& area) const;
    int Count(COLORREF color) const { return Count(color, Bounds()); }

    void Fill(COLORREF color, const RECT& area);
    void Fill(COLORREF color) { Fill(color, Bounds()); }

    // Gives every pixel the colour colorAt(x, y).
    template <typename ColorAt>
    void Paint(ColorAt colorAt)
    {
        std::uint32_t* pixel = picture_.Pixels();
        for (int y = 0; y < size_.cy; ++y)
            for (int x = 0; x < size_.cx; ++x)
                *pixel++ = SwapRedAndBlue(colorAt(x, y));
    }

    // Throws when the file cannot be written. Under Wine a Unix path will do.
    void SavePng(const std::string& path) const;

private:
    static constexpr std::uint32_t SwapRedAndBlue(std::uint32_t color)
    {
        return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    }

    SIZE size_;
    gdi::DibPicture picture_;
};
