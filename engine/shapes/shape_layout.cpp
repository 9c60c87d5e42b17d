#include "engine/shapes/shape_layout.h"

#include "engine/shadow_room.h"
#include "platform/gdi/geometry.h"

#include <algorithm>

namespace {

int WidthOf(const ShapeBevel& bevel)
{
    return bevel.Style == SHAPE_BEVEL_NONE ? 0 : std::clamp<LONG>(bevel.Thickness, 0, kLongestDepth);
}

} // namespace

ShapeLayout LayOutShape(const ShapeSettings& shape)
{
    const POINT depth = ClampedDepth(shape.Shadow.Depth);
    const int outerWidth = WidthOf(shape.Outer);
    const RECT outer = gdi::Shrunk(LeavingRoomFor(gdi::RectOf(gdi::SizeOf(shape.Rect)), depth), outerWidth);

    const int room = gdi::ShorterSide(outer);
    const int borderWidth = std::clamp(shape.Border.Thickness, 0, std::max(room - 1, 1));
    const bool hasInner = IsRightAngled(shape.Style) && shape.Border.Style != SHAPE_BORDER_NONE &&
                          2 * (borderWidth + WidthOf(shape.Inner)) < room;
    const int innerWidth = hasInner ? WidthOf(shape.Inner) : 0;
    const int rim = borderWidth + innerWidth;

    return {.ShadowDepth = depth,
            .OuterWidth = outerWidth,
            .BorderWidth = borderWidth,
            .InnerWidth = innerWidth,
            .Outer = outer,
            .Figure = KeepsBorderInside(shape.Style) ? outer : gdi::Shrunk(outer, borderWidth / 2),
            .TileOrigin = gdi::TopLeft(outer) + POINT{rim, rim}};
}
