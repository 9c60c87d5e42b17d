/*
 * Turns an 8 x 8 matrix of ranks into one brush for each pass, by setting the cells whose rank
 * falls in that pass's share of 0 to 63.
 */
#include "engine/dither_brush.h"

#include "platform/gdi/handles.h"

#include <cstdint>

namespace {

constexpr int kSide = 8;

// clang-format off
constexpr UINT EfxBayerMatrix[kSide][kSide] = {
    { 0, 32,  8, 40,  2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44,  4, 36, 14, 46,  6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    { 3, 35, 11, 43,  1, 33,  9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47,  7, 39, 13, 45,  5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
};
// clang-format on

} // namespace

HBRUSH EfxMakeDitherBrush(UINT pass, UINT lastPass)
{
    // 64 bits keep the last pass number from wrapping. With lastPass 2 the bounds are 0, 21, 42
    // and 64, so uneven shares still meet without gaps.
    const auto firstCellOf = [&](std::uint64_t index) { return index * kSide * kSide / (lastPass + 1ULL); };
    const auto first = firstCellOf(pass);
    const auto end = firstCellOf(pass + 1ULL);

    WORD rows[kSide]{}; // a bitmap's rows are padded to 16 bits
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const UINT cell = EfxBayerMatrix[row][column];
            if (cell >= first && cell < end) rows[row] |= 0x80 >> column;
        }
    }
    const gdi::Bitmap pattern(CreateBitmap(kSide, kSide, 1, 1, rows));
    return pattern ? CreatePatternBrush(pattern.get()) : nullptr;
}
