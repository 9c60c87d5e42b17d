/*
 * Keeps a picture in 32-bit pixels that hold red and blue the other way round from a COLORREF, so
 * each read and fill swaps them: kRed, 0x0000FF, is stored as 0xFF0000. Reading outside the
 * picture throws, while filling is clipped to it.
 */
#include "tests/support/canvas.h"

#include "platform/gdi/blit.h"
#include "tests/support/png_file.h"

#include <algorithm>
#include <stdexcept>

Canvas::Canvas(SIZE size, COLORREF fill) : size_(size), picture_(gdi::DibPicture::Make(size, 32).value())
{
    Fill(fill);
}

Canvas Canvas::CopyOf(HDC dc, const RECT& area)
{
    Canvas copy(gdi::SizeOf(area));
    gdi::Blit(copy.Dc(), copy.Bounds(), dc, gdi::TopLeft(area));
    return copy;
}

COLORREF Canvas::Pixel(int x, int y) const
{
    if (!gdi::Contains(Bounds(), {x, y})) throw std::out_of_range("no such pixel on the canvas");
    return SwapRedAndBlue(picture_.Pixels()[y * size_.cx + x]);
}

std::vector<COLORREF> Canvas::Pixels(const RECT& area) const
{
    // An empty area answers no pixels wherever it lies, since this comes before the check that
    // throws.
    if (gdi::IsEmpty(area)) return {};
    if (gdi::Intersection(area, Bounds()) != area) throw std::out_of_range("no such area on the canvas");
    std::vector<COLORREF> pixels(gdi::Width(area) * gdi::Height(area));
    auto next = pixels.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        // At 32 bits a pixel, rows need no padding, so the width alone leads from one row to the
        // next.
        const std::uint32_t* row = picture_.Pixels() + y * size_.cx;
        next = std::transform(row + area.left, row + area.right, next, SwapRedAndBlue);
    }
    return pixels;
}

int Canvas::Count(COLORREF color, const RECT& area) const { return std::ranges::count(Pixels(area), color); }

void Canvas::Fill(COLORREF color, const RECT& area)
{
    const RECT inside = gdi::Intersection(area, Bounds());
    if (gdi::IsEmpty(inside)) return;
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill_n(picture_.Pixels() + y * size_.cx + inside.left, gdi::Width(inside),
                    SwapRedAndBlue(color));
}

void Canvas::SavePng(const std::string& path) const { WritePngFile(path, size_, Pixels()); }
