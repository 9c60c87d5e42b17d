/*
 * Loads a picture file or draws a landscape, and paints the result into a given area. The
 * constructor fills the bitmap first and then the wrapper that points to it. DrawLandscape works
 * column by column: SkyAt supplies sky and sun, and each Ridge then covers the lower part, nearer
 * ones over farther ones. Mix clamps its share, so the callers can pass plain distances in pixels.
 */
#include "examples/picture.h"

#include "libraries/file/file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr SIZE kSize{320, 320};
constexpr int kTrueColor = 24;

constexpr COLORREF kZenith = RGB(38, 70, 140);
constexpr COLORREF kHorizon = RGB(255, 176, 110);
constexpr int kHorizonRow = 200;
constexpr COLORREF kSun = RGB(255, 244, 205);
constexpr POINT kSunCentre{232, 100};
constexpr int kSunRadius = 30;

struct Ridge {
    COLORREF Color;
    double Row;
    double Swing;
    double Wavelength;

    double RowAt(int column) const
    {
        // Row also shifts the phase, so that the ridges do not rise and fall in step.
        const double angle = column / Wavelength + Row;
        // The bracket stays within 4/3 either way, which keeps the first ridge between rows 167
        // and 205. DrawLandscape uses the result as an array index, so it must not become
        // negative.
        return Row + Swing * (std::sin(angle) + std::sin(angle * 2.3) / 3);
    }
};

// From far to near.
constexpr Ridge kRidges[] = {
    {.Color = RGB(176, 112, 128), .Row = 186, .Swing = 14, .Wavelength = 31},
    {.Color = RGB(104, 76, 122), .Row = 226, .Swing = 16, .Wavelength = 47},
    {.Color = RGB(40, 44, 84), .Row = 274, .Swing = 15, .Wavelength = 66},
};

COLORREF Mix(COLORREF from, COLORREF to, double share)
{
    const auto mix = [&](int a, int b) {
        return static_cast<int>(a + (b - a) * std::clamp(share, 0.0, 1.0));
    };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

COLORREF SkyAt(int row, int column)
{
    // Row 100 has a share of 0.5, so its red is 38 + 217 * 0.5 = 146 after truncation. From row
    // 200 down the colour stays kHorizon.
    const COLORREF sky = Mix(kZenith, kHorizon, static_cast<double>(row) / kHorizonRow);
    const int across = column - kSunCentre.x;
    const int down = row - kSunCentre.y;
    // The share is the distance inside the sun's edge: none at 30 pixels from the centre, half at
    // 29.5, full from 29 inwards. This smooths the edge.
    return Mix(sky, kSun, kSunRadius - std::sqrt(across * across + down * down));
}

void DrawLandscape(KernelBitmap* bitmap)
{
    for (int column = 0; column < kSize.cx; ++column) {
        COLORREF pixels[kSize.cy];
        for (int row = 0; row < kSize.cy; ++row)
            pixels[row] = SkyAt(row, column);
        for (const Ridge& ridge : kRidges) {
            const double top = ridge.RowAt(column);
            // With a top of 180.4, row 180 gets a share of -0.4, which counts as 0, row 181 gets
            // 0.6, and the rows below are fully covered.
            for (auto row = static_cast<int>(top); row < kSize.cy; ++row)
                pixels[row] = Mix(pixels[row], ridge.Color, row - top);
        }
        for (int row = 0; row < kSize.cy; ++row)
            KrnStorePixel(bitmap, row, column, pixels[row]);
    }
}

} // namespace

Picture::Picture(const char* path)
{
    if (path) {
        if (IoLoadFile(path, bitmap_.get(), sizeof(KernelBitmap), kTrueColor, KRN_ORDER_BGR, nullptr,
                       nullptr) != RESULT_SUCCESS)
            throw std::runtime_error(std::string(path) + " cannot be read as a picture.");
    } else {
        if (bitmap_.Allocate(kSize, kTrueColor) != RESULT_SUCCESS) throw std::bad_alloc();
        DrawLandscape(bitmap_.get());
    }
    // The server never calls a host's callback, so there need be none.
    *wrapper_ = {.Tag = BITMAP_WRAPPER_TAG, .Size = sizeof(BitmapWrapper), .Bitmap = bitmap_.get()};
}

void Picture::Paint(HDC dc, const RECT& area) const
{
    const SIZE size = krn::ViewSize(*bitmap_.get());
    const SIZE room{area.right - area.left, area.bottom - area.top};
    // Each side is limited by the room and by the other side's scale. A 320 by 320 picture in a
    // room of 400 by 200 becomes 200 by 200, and InflateRect then takes 100 from the left and from
    // the right.
    const int width = std::min<int>(room.cx, MulDiv(size.cx, room.cy, size.cy));
    const int height = std::min<int>(room.cy, MulDiv(size.cy, room.cx, size.cx));
    RECT place = area;
    InflateRect(&place, (width - room.cx) / 2, (height - room.cy) / 2);

    // The whole area is filled first, since the picture may leave margins that would otherwise
    // keep their old content.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    KrnPaintToDc(dc, bitmap_.get(), nullptr, nullptr, &place, nullptr, SRCCOPY);
}
