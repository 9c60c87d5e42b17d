/*
 * Builds the fixed colour tables, finds the nearest colour in a palette and reads out palette
 * entries. The general and grey tables are computed at compile time, and GeneralPalette hands out
 * a copy arranged for the depth. Both nearest-colour searches share one template, which reads
 * either kind of entry through ColorOf.
 */
#include "libraries/kernel/palettes.h"

#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace imaging {
namespace {

constexpr RGBQUAD Entry(int red, int green, int blue)
{
    return {.rgbBlue = static_cast<BYTE>(blue),
            .rgbGreen = static_cast<BYTE>(green),
            .rgbRed = static_cast<BYTE>(red)};
}

constexpr int kWhiteIndex = 1;
constexpr RGBQUAD kBasicColors[] = {
    Entry(0, 0, 0),     Entry(255, 255, 255), Entry(128, 128, 128), Entry(192, 192, 192),
    Entry(128, 0, 0),   Entry(0, 128, 0),     Entry(0, 0, 128),     Entry(128, 128, 0),
    Entry(255, 0, 0),   Entry(0, 255, 0),     Entry(0, 0, 255),     Entry(255, 255, 0),
    Entry(0, 128, 128), Entry(128, 0, 128),   Entry(0, 255, 255),   Entry(255, 0, 255),
};

// The basic colours, a cube of six levels a side, and greys in what is left.
constexpr ColorTable kGeneralPalette = [] {
    // Steps of 51 give 0, 51, 102, 153, 204 and 255, so the cube has 216 colours. With the 16
    // basic ones that leaves 24 of 256 entries for greys, from 10 to 240.
    constexpr int kCubeStep = 51;
    constexpr int kGrayStep = 10;
    ColorTable table{};
    auto next = std::ranges::copy(kBasicColors, table.begin()).out;
    for (int red = 0; red <= UCHAR_MAX; red += kCubeStep)
        for (int green = 0; green <= UCHAR_MAX; green += kCubeStep)
            for (int blue = 0; blue <= UCHAR_MAX; blue += kCubeStep)
                *next++ = Entry(red, green, blue);
    for (int gray = kGrayStep; next != table.end(); gray += kGrayStep)
        *next++ = Entry(gray, gray, gray);
    return table;
}();

constexpr ColorTable kGrayPalette = [] {
    ColorTable table{};
    for (int gray = 0; gray <= UCHAR_MAX; ++gray)
        table[gray] = Entry(gray, gray, gray);
    return table;
}();

constexpr int SquaredDistance(COLORREF a, COLORREF b)
{
    const int red = GetRValue(a) - GetRValue(b);
    const int green = GetGValue(a) - GetGValue(b);
    const int blue = GetBValue(a) - GetBValue(b);
    return red * red + green * green + blue * blue;
}

// Among equally near entries the first wins. An empty palette gives 0, so callers must not take
// the answer as proof that an entry exists.
template <typename Color>
int Nearest(std::span<const Color> palette, COLORREF color)
{
    const auto distance = [color](Color entry) { return SquaredDistance(ColorOf(entry), color); };
    return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

} // namespace

ColorTable GeneralPalette(int bitsPerPixel)
{
    // GDI's raster operations take the last index for white, as they take the first for black.
    ColorTable table = kGeneralPalette;
    // With 2 entries white stays at index 1. With 16 it trades places with the magenta at 15, and
    // with 256 with the last grey. Depths without a palette have size 0 and skip the swap.
    if (const int size = gdi::PaletteSizeAt(bitsPerPixel)) std::swap(table[kWhiteIndex], table[size - 1]);
    return table;
}

const ColorTable& GrayPalette() { return kGrayPalette; }

int NearestIndex(std::span<const RGBQUAD> palette, COLORREF color) { return Nearest(palette, color); }

} // namespace imaging

using namespace imaging;

int WINAPI KrnGetPaletteColor(const KernelBitmap* bitmap, int index, int count, RGBQUAD* colors)
{
    const Surface* surface = SurfaceOf(bitmap);
    if (!surface || !colors || index < 0 || count <= 0) return 0;
    const auto palette = surface->Palette();
    if (index >= std::ssize(palette)) return 0;
    // The index is known to lie inside the palette, so at least one entry is left: asking for 10
    // from index 250 of 256 copies 6.
    count = std::min<int>(count, std::ssize(palette) - index);
    std::ranges::copy(palette.subspan(index, count), colors);
    return count;
}

int WINAPI KrnReadPaletteEntries(HPALETTE palette, int first, int count, PALETTEENTRY* entries)
{
    // Null is refused here because GetPaletteEntries would answer it with the size of the palette,
    // not with a number of entries copied.
    if (!entries || first < 0 || count <= 0) return 0;
    return GetPaletteEntries(palette, first, count, entries);
}

int WINAPI KrnNearestColorIndex(const PALETTEENTRY* entries, int count, int red, int green, int blue)
{
    if (!entries || count <= 0) return RESULT_INVALID_PARAMETER;
    return Nearest(std::span(entries, count), RGB(red, green, blue));
}
