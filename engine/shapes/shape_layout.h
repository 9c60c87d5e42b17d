// Where the layers of a shape lie, measured from the top-left corner of its rectangle.
#pragma once

#include "engine/shape_settings.h"

#include <windows.h>

struct ShapeLayout {
    POINT ShadowDepth;
    int OuterWidth;
    int BorderWidth;
    int InnerWidth;
    RECT Outer;  // the figure and its border; empty when the shadow and the outer bevel leave no room
    RECT Figure; // what the figure is drawn at
    POINT TileOrigin;
};

// A border is narrowed to what fits, and an inner bevel that would leave no fill is left out.
ShapeLayout LayOutShape(const ShapeSettings& shape);

// Only the square and the rectangle have mitred bevels, an inner bevel, and a shadow of their outer bevel.
constexpr bool IsRightAngled(UINT shapeStyle)
{
    return shapeStyle == SHAPE_STYLE_SQUARE || shapeStyle == SHAPE_STYLE_RECTANGLE;
}

// The other figures have half of their border outside the rectangle that they are drawn at.
constexpr bool KeepsBorderInside(UINT shapeStyle)
{
    return IsRightAngled(shapeStyle) || shapeStyle == SHAPE_STYLE_ROUNDED_SQUARE ||
           shapeStyle == SHAPE_STYLE_ROUNDED_RECTANGLE || shapeStyle == SHAPE_STYLE_CIRCLE ||
           shapeStyle == SHAPE_STYLE_ELLIPSE;
}
