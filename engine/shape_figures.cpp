/*
 * Draws one figure in one of three ways: a caller's region scaled to the rectangle, a polygon from
 * a computed outline, or a GDI rectangle, rounded rectangle, ellipse or pie. The polygon lookup
 * goes first and the primitives take what it does not answer, so a style known to neither draws
 * nothing and still succeeds. Polygons and primitives use the pen and brush selected in the
 * context, while a region is painted with that brush and framed in a colour of its own.
 */
#include "engine/shape_figures.h"

#include "engine/shapes/figure_box.h"
#include "engine/shapes/shape_polygons.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <windowsx.h>

#include <cstdlib>
#include <iterator>

namespace {

enum class Radial { Top, Left, Bottom, Right };

// Counter-clockwise.
struct PieArc {
    Radial Start;
    Radial End;
};

// The styles that follow the whole circle or ellipse: four quarters, four halves, four three-quarters.
constexpr PieArc kPies[] = {
    {Radial::Top, Radial::Left},     {Radial::Left, Radial::Bottom}, {Radial::Right, Radial::Top},
    {Radial::Bottom, Radial::Right}, {Radial::Top, Radial::Bottom},  {Radial::Bottom, Radial::Top},
    {Radial::Right, Radial::Left},   {Radial::Left, Radial::Right},  {Radial::Left, Radial::Top},
    {Radial::Bottom, Radial::Left},  {Radial::Top, Radial::Right},   {Radial::Right, Radial::Bottom},
};

// RoundRect takes the size of the whole corner ellipse, so a box 80 wide gets one 20 wide, and
// each corner curves over 10.
constexpr int kRoundingsPerSide = 4;

POINT RadialPoint(const RECT& box, Radial radial)
{
    // For a box from 0 to 100 the middle is 49, and the far radials end at 99, the last pixel
    // inside.
    const POINT middle{box.left + gdi::Width(box) / 2 - 1, box.top + gdi::Height(box) / 2 - 1};
    switch (radial) {
    case Radial::Top: return {middle.x, box.top};
    case Radial::Left: return {box.left, middle.y};
    case Radial::Bottom: return {middle.x, box.bottom - 1};
    case Radial::Right: return {box.right - 1, middle.y};
    }
    return middle;
}

// The order of the radials picks the slice: counter-clockwise from Top to Left is a quarter, from
// Left to Top the other three.
void DrawPie(HDC dc, const RECT& box, PieArc arc)
{
    const POINT start = RadialPoint(box, arc.Start);
    const POINT end = RadialPoint(box, arc.End);
    Pie(dc, box.left, box.top, box.right - 1, box.bottom - 1, start.x, start.y, end.x, end.y);
}

// The square and circle classes are the rectangle and ellipse classes in a square box.
void DrawPrimitive(HDC dc, UINT style, const RECT& rect)
{
    constexpr UINT kStylesPerClass = 1000;
    // 3005, say, splits into base 3000 and variant 5.
    const UINT variant = style % kStylesPerClass;
    const UINT base = style - variant;
    const bool square = base == SHAPE_STYLE_SQUARE || base == SHAPE_STYLE_CIRCLE;
    const RECT box = BoxIn(rect, square ? FigureBox::Square : FigureBox::Whole);

    if (style == SHAPE_STYLE_SQUARE || style == SHAPE_STYLE_RECTANGLE) {
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
    } else if (style == SHAPE_STYLE_ROUNDED_SQUARE || style == SHAPE_STYLE_ROUNDED_RECTANGLE) {
        RoundRect(dc, box.left, box.top, box.right, box.bottom, gdi::Width(box) / kRoundingsPerSide,
                  std::abs(gdi::Height(box)) / kRoundingsPerSide);
    } else if (style == SHAPE_STYLE_CIRCLE || style == SHAPE_STYLE_ELLIPSE) {
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
    } else if ((base == SHAPE_STYLE_CIRCLE || base == SHAPE_STYLE_ELLIPSE) && variant <= std::size(kPies)) {
        // Variant 0 is the whole figure and was taken by the branch above, so the index cannot
        // fall below 0.
        DrawPie(dc, box, kPies[variant - 1]);
    }
}

// The kernel scales the regions of its bitmaps, so the region is lent to a record without pixels.
gdi::Region ScaledRegion(HRGN region, const RECT& bounds, const RECT& target)
{
    // The offsets cancel the position of the bounds and the ratios stretch them to the target, so
    // bounds 50 wide on a target 100 wide double the region.
    const SIZE size{gdi::Width(target), std::abs(gdi::Height(target))};
    const EfxRegionTransform toTarget{.XScaleNumerator = size.cx,
                                      .XScaleDenominator = gdi::Width(bounds),
                                      .YScaleNumerator = size.cy,
                                      .YScaleDenominator = std::abs(gdi::Height(bounds)),
                                      .XOffset = -bounds.left,
                                      .YOffset = -bounds.top};
    const EfxRegionTransform identity;
    krn::OwnedBitmap holder;
    HRGN scaled = nullptr;
    if (KrnInitDescriptor(holder.get(), sizeof(KernelBitmap), size.cx, size.cy, 1) != RESULT_SUCCESS ||
        KrnSetRegionFromHandle(holder.get(), &toTarget, region, KRN_REGION_SET) != RESULT_SUCCESS ||
        KrnGetRegionHandle(holder.get(), &identity, &scaled) != RESULT_SUCCESS)
        return nullptr;
    // Scaling leaves out the target's position, so the region moves to its place only now.
    OffsetRgn(scaled, target.left, target.top);
    return gdi::Region(scaled);
}

// Neither the fill nor the frame leaves the region, so the clip can stay the caller's.
int DrawRegion(HDC dc, HRGN region, const RECT& bounds, const RECT& target, COLORREF frameColor,
               int frameWidth)
{
    // A zero size of the bounds would become a zero denominator. Heights may be negative, since
    // ScaledRegion takes their absolute value.
    const auto hasArea = [](const RECT& rect) { return gdi::Width(rect) > 0 && gdi::Height(rect) != 0; };
    if (!hasArea(bounds) || !hasArea(target)) return RESULT_SUCCESS;
    const gdi::Region scaled = ScaledRegion(region, bounds, target);
    if (!scaled) return RESULT_NO_MEMORY;
    // Filling first uses the brush that the caller selected and leaves the frame on top.
    PaintRgn(dc, scaled.get());
    if (frameWidth != 0) {
        const gdi::ScopedSolidBrush brush(dc, frameColor);
        FrameRgn(dc, scaled.get(), GetStockBrush(DC_BRUSH), frameWidth, frameWidth);
    }
    return RESULT_SUCCESS;
}

} // namespace

int EfxDrawShapeFigure(HDC dc, UINT shapeStyle, const RECT* rect, HRGN region, const RECT* regionBounds,
                       COLORREF frameColor, UINT borderStyle, int borderThickness)
{
    if (shapeStyle == SHAPE_STYLE_REGION) {
        if (!region || !regionBounds) return RESULT_SUCCESS;
        // The border widens the target on both sides, as FrameRgn draws inward: 100 wide with a
        // border of 3 becomes 106.
        return DrawRegion(dc, region, *regionBounds, gdi::Inflated(*rect, borderThickness, borderThickness),
                          frameColor, borderStyle == 0 ? 0 : borderThickness);
    }
    if (const auto outline = PolygonOutline(shapeStyle, *rect))
        Polygon(dc, outline->Points.data(), outline->Count);
    else
        DrawPrimitive(dc, shapeStyle, *rect);
    return RESULT_SUCCESS;
}
