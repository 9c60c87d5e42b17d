/*
 * Turns a position on a shape's path into the box that bounds the shape there. The constructor
 * fixes a working rectangle, and the rest is computed from that, the outline and the path, so a
 * shape keeps no current position. CoveringPosition and GonePosition give the two ends of the
 * range, and BoxAt takes any position between them.
 */
#include "engine/effects/round_shape.h"

#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// path_ must stay declared before working_, whose initializer already asks IsHorizontal and
// IsCentred.
RoundShape::RoundShape(Outline outline, ShapePath path, SIZE rectangle, int margin)
    : outline_(outline),
      path_(path),
      working_(gdi::Inflated(gdi::RectOf(rectangle), IsHorizontal() ? 0 : margin,
                             IsHorizontal() || IsCentred() ? margin : 0))
{
}

int RoundShape::CoveringPosition() const
{
    switch (path_) {
    case ShapePath::Centre: return FullRadius();
    case ShapePath::Leftward:
    case ShapePath::Upward: return PathLength();
    case ShapePath::Rightward:
    case ShapePath::Downward: return 0;
    default: return PathLength() / 2;
    }
}

int RoundShape::GonePosition() const
{
    // The larger half of the diameter plus one: for 101 it is 52, and BoxAt(-52) then runs from
    // -102 to an exclusive end of 0, just outside the rectangle.
    const int reach = Diameter() - Diameter() / 2 + 1;
    switch (path_) {
    case ShapePath::Centre: return 0;
    case ShapePath::Leftward:
    case ShapePath::Upward:
    case ShapePath::MiddleToLeft:
    case ShapePath::MiddleToTop: return -reach;
    default: return PathLength() + reach;
    }
}

RECT RoundShape::BoxAt(int position) const
{
    if (IsCentred()) return CentredBox(std::max(position, 0));
    const int begin = position - Diameter() / 2;
    const int end = begin + Diameter() + 1;
    if (IsHorizontal()) return {begin, working_.top, end, working_.bottom + 1};
    return {working_.left, begin, working_.right + 1, end};
}

bool RoundShape::IsHorizontal() const
{
    return path_ == ShapePath::Leftward || path_ == ShapePath::Rightward ||
           path_ == ShapePath::MiddleToLeft || path_ == ShapePath::MiddleToRight;
}

// Just enough to reach the corners; for an ellipse, its longer radius.
int RoundShape::FullRadius() const
{
    const double width = gdi::Width(working_);
    const double height = gdi::Height(working_);
    // An ellipse through the corners has radii of side / sqrt(2), and the added 1 makes up for
    // truncation: 200 by 100 gives 141 + 1 = 142.
    if (outline_ == Outline::Ellipse)
        return static_cast<int>(std::max(width, height) / std::numbers::sqrt2) + 1;
    const auto diagonal = static_cast<int>(std::sqrt(width * width + height * height + 1));
    return diagonal - diagonal / 2;
}

int RoundShape::PathLength() const { return IsHorizontal() ? gdi::Width(working_) : gdi::Height(working_); }

// Of a travelling shape, along its path.
int RoundShape::Diameter() const
{
    // An ellipse is as long as its path, while a circle must be as long as it is broad, margins
    // included.
    if (outline_ == Outline::Ellipse) return PathLength();
    return IsHorizontal() ? gdi::Height(working_) : gdi::Width(working_);
}

RECT RoundShape::CentredBox(int radius) const
{
    const SIZE size = gdi::SizeOf(working_);
    // The radius belongs to the longer side and an ellipse's other one follows in proportion: 142
    // on 200 by 100 gives 142 and 71. The 64-bit side keeps the product from overflowing.
    const auto radiusAlong = [&](std::int64_t side) -> int {
        return outline_ == Outline::Circle ? radius : side * radius / std::max(size.cx, size.cy);
    };
    return gdi::Inflated(working_, radiusAlong(size.cx) - size.cx / 2, radiusAlong(size.cy) - size.cy / 2);
}
