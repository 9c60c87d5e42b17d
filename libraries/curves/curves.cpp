/*
 * Fills straight runs in a table of levels and maps one channel of a bitmap through such a table.
 * PrApplyChannelCurve first turns the caller's curve into bytes, then hands MapChannel either the
 * palette or one row of pixels at a time. Both exported functions check their arguments before
 * they write.
 */
#include "libraries/curves/curves.h"

#include "libraries/kernel/owners.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

using Levels = std::array<BYTE, PR_CURVE_LENGTH>;

// Pixels and palette entries alike begin with blue, green and red.
void MapChannel(BYTE* colors, int count, int colorBytes, UINT channel, const Levels& levels)
{
    // The channel numbers run against the byte order: blue (3) gives offset 0, green (2) gives 1
    // and red (1) gives 2.
    BYTE* const first = colors + (PR_CHANNEL_BLUE - channel);
    for (int offset = 0; offset < count * colorBytes; offset += colorBytes)
        first[offset] = levels[first[offset]];
}

} // namespace

int WINAPI PrBuildCurve(int* curve, UINT length, UINT first, UINT last, int /*factor*/, UINT mode)
{
    if (!curve || first > last || last >= length || mode != PR_CURVE_LINEAR) return RESULT_INVALID_PARAMETER;
    // Taken as a double because the difference of two ints can overflow.
    const double rise = static_cast<double>(curve[last]) - curve[first];
    // From 0 at index 0 to 10 at index 4, the entries between become 3, 5 and 8, as halves round
    // away from zero. Equal or adjacent ends skip the loop, so there is no division by zero.
    for (UINT index = first + 1; index < last; ++index)
        curve[index] = std::lround(curve[first] + rise * (index - first) / (last - first));
    return RESULT_SUCCESS;
}

int WINAPI PrApplyChannelCurve(KernelBitmap* bitmap, const int* curve, UINT length, UINT channel)
{
    if (!krn::HasPixels(bitmap) || bitmap->Size != sizeof *bitmap || !bitmap->Pixels)
        return RESULT_INVALID_BITMAP;
    if (!curve || length != PR_CURVE_LENGTH || channel < PR_CHANNEL_RED || channel > PR_CHANNEL_BLUE)
        return RESULT_INVALID_PARAMETER;

    Levels levels{};
    std::transform(curve, curve + length, levels.begin(),
                   [](int level) { return std::clamp(level, 0, UCHAR_MAX); });
    if (bitmap->Palette) {
        MapChannel(reinterpret_cast<BYTE*>(bitmap->Palette), bitmap->PaletteSize, sizeof(RGBQUAD), channel,
                   levels);
        return RESULT_SUCCESS;
    }
    // GDI may still hold batched drawing for these pixels, which has to finish before they are
    // changed directly.
    GdiFlush();
    for (int row = 0; row < bitmap->Height; ++row)
        MapChannel(bitmap->Pixels + row * bitmap->BytesPerRow, bitmap->Width, bitmap->BitsPerPixel / CHAR_BIT,
                   channel, levels);
    return RESULT_SUCCESS;
}
