#include "engine/shapes/bevel_joins.h"

#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <array>

namespace {

// The halves of the top-right join, in bevel widths. The bottom-left join is the same with x and y exchanged.
using JoinHalf = std::array<POINT, 4>;
constexpr JoinHalf kLitHalf{{{0, 0}, {2, 0}, {1, 1}, {0, 1}}};
constexpr JoinHalf kShadedHalf{{{2, 0}, {2, 2}, {1, 2}, {1, 1}}};

template <typename Place>
void FillHalf(HDC dc, JoinHalf half, COLORREF color, Place place)
{
    std::ranges::transform(half, half.begin(), place);
    const gdi::ScopedSolidBrush brush(dc, color);
    Polygon(dc, half.data(), half.size());
}

} // namespace

void EfxDrawBevel(HDC dc, const RECT* lit, int width, COLORREF hiliteColor, COLORREF shadowColor, HPEN pen)
{
    const gdi::ScopedSelection outline(dc, pen);
    const gdi::ScopedFillMode fillMode(dc, WINDING);
    const auto topRight = [&](POINT at) { return POINT{lit->right + at.x * width, lit->top + at.y * width}; };
    const auto bottomLeft = [&](POINT at) {
        return POINT{lit->left + at.y * width, lit->bottom + at.x * width};
    };
    FillHalf(dc, kLitHalf, hiliteColor, topRight);
    FillHalf(dc, kShadedHalf, shadowColor, topRight);
    FillHalf(dc, kLitHalf, hiliteColor, bottomLeft);
    FillHalf(dc, kShadedHalf, shadowColor, bottomLeft);
}
