#include "engine/shapes/figure_box.h"

#include "platform/gdi/geometry.h"

#include <cstdlib>
#include <iterator>

namespace {

// In the order of SideShare.
constexpr Fraction kSideShares[] = {
    {1, 2}, {1, 4}, {1, 8}, {3, 8}, {10113, kFractionUnit}, {12515, kFractionUnit}, {6579, kFractionUnit},
};
static_assert(std::size(kSideShares) == static_cast<std::size_t>(SideShare::Count));

// For a width of kFractionUnit.
constexpr int kEquilateralHeight = 28377;
constexpr int kPentagonHeight = 31163;

// Width over height.
Fraction AspectOf(FigureBox kind)
{
    switch (kind) {
    case FigureBox::LyingTriangle: return {kEquilateralHeight, kFractionUnit};
    case FigureBox::UprightTriangle: return {kFractionUnit, kEquilateralHeight};
    case FigureBox::Pentagon: return {kFractionUnit, kPentagonHeight};
    default: return {1, 1};
    }
}

// The shorter side of the room is tried first: truncation can let both fits pass, a pixel apart.
SIZE LargestFit(SIZE room, Fraction aspect)
{
    const SIZE fullHeight{aspect.Of(room.cy), room.cy};
    const SIZE fullWidth{room.cx, Fraction{aspect.Denominator, aspect.Numerator}.Of(room.cx)};
    if (room.cy < room.cx) return fullHeight.cx <= room.cx ? fullHeight : fullWidth;
    return fullWidth.cy <= room.cy ? fullWidth : fullHeight;
}

int Resolve(const BoxMeasure& measure, int nearEdge, int farEdge, int side)
{
    int place = (measure.FarEdge ? farEdge : nearEdge) + measure.Pixels;
    for (std::size_t share = 0; share < measure.Shares.size(); ++share)
        place += measure.Shares[share] * kSideShares[share].Of(side);
    return place;
}

} // namespace

RECT BoxIn(const RECT& rect, FigureBox kind)
{
    if (kind == FigureBox::Whole) return rect;
    const SIZE size = LargestFit({gdi::Width(rect), std::abs(gdi::Height(rect))}, AspectOf(kind));
    return gdi::RectAt({(rect.left + rect.right - size.cx) / 2, (rect.top + rect.bottom - size.cy) / 2},
                       size);
}

POINT PointIn(const RECT& box, const BoxMeasure& x, const BoxMeasure& y)
{
    return {Resolve(x, box.left, box.right, gdi::Width(box)),
            Resolve(y, box.top, box.bottom, std::abs(gdi::Height(box)))};
}
