/*
 * Paints a gradient as a run of flat-coloured shapes, and a pattern as a single brush fill. The
 * style number picks a table row that holds the shape function, the order of the two colours and
 * the starting corner. The loop then selects one brush per colour and passes that function the
 * same GradientStep with a higher index, so where steps overlap the later one wins. Both painters
 * check their arguments before they touch the device context, and scoped objects undo their
 * changes on the way out.
 */
#include "engine/gradient_painter.h"

#include "engine/gradients/gradient_steps.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

// A step shape is written for the top-left corner, and mirrored to start from another.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class Order { StartFirst, EndFirst };

struct GradientStyle {
    UINT Number;
    void (*FillStep)(const GradientStep&);
    Order Colors = Order::StartFirst;
    Corner Origin = Corner::TopLeft;
};

template <ConeStart Start>
void FillConeFrom(const GradientStep& step)
{
    FillConeStep(step, Start);
}

// Swapped colours and a mirrored origin combine: 1005 starts at the top right with the end colour,
// so its start colour lies at the bottom left.
constexpr GradientStyle kGradientStyles[] = {
    {1000, FillColumnStep},
    {1001, FillColumnStep, Order::EndFirst},
    {1002, FillRowStep},
    {1003, FillRowStep, Order::EndFirst},
    {1004, FillDiagonalStep},
    {1005, FillDiagonalStep, Order::EndFirst, Corner::TopRight},
    {1006, FillDiagonalStep, Order::StartFirst, Corner::TopRight},
    {1007, FillDiagonalStep, Order::EndFirst},
    {1008, FillColumnPairStep},
    {1009, FillColumnPairStep, Order::EndFirst},
    {1010, FillRowPairStep},
    {1011, FillRowPairStep, Order::EndFirst},
    {1012, FillDiagonalPairStep},
    {1013, FillDiagonalPairStep, Order::EndFirst},
    {1014, FillDiagonalPairStep, Order::StartFirst, Corner::TopRight},
    {1015, FillDiagonalPairStep, Order::EndFirst, Corner::TopRight},
    {2000, FillAngleStep, Order::StartFirst, Corner::BottomRight},
    {2001, FillAngleStep, Order::StartFirst, Corner::TopRight},
    {2002, FillAngleStep, Order::StartFirst, Corner::BottomLeft},
    {2003, FillAngleStep},
    {2004, FillAngleStep, Order::EndFirst, Corner::BottomRight},
    {2005, FillAngleStep, Order::EndFirst, Corner::TopRight},
    {2006, FillAngleStep, Order::EndFirst, Corner::BottomLeft},
    {2007, FillAngleStep, Order::EndFirst},
    {3000, FillFrameStep},
    {3001, FillFrameStep, Order::EndFirst},
    {4000, FillEllipseStep},
    {4001, FillEllipseStep, Order::EndFirst},
    {5000, FillConeFrom<ConeStart::Left>},
    {5001, FillConeFrom<ConeStart::Right>},
    {5002, FillConeFrom<ConeStart::Top>},
    {5003, FillConeFrom<ConeStart::Bottom>},
    {5004, FillConeFrom<ConeStart::TopLeft>},
    {5005, FillConeFrom<ConeStart::BottomLeft>},
    {5006, FillConeFrom<ConeStart::TopRight>},
    {5007, FillConeFrom<ConeStart::BottomRight>},
};

// Indexed by the fill style less PATTERN_FIRST_HATCH, so the order is fixed: 2 is horizontal and 7
// the diagonal cross.
constexpr int kHatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL, HS_FDIAGONAL, HS_CROSS, HS_DIAGCROSS};

// Unfolds a negative height below the top, so top 50 and bottom 10 cover 50 to 90, while reversed
// sides are only swapped.
RECT PaintedArea(const RECT& rect)
{
    return gdi::Normalised({rect.left, rect.top, rect.right, rect.top + std::abs(gdi::Height(rect))});
}

// Dividing by Count - 1 makes the first and last steps hit both colours exactly: from 0 to 255 in
// 5 steps, a channel takes 0, 63, 127, 191 and 255. Count must be at least 2, which the check on
// `steps` ensures.
COLORREF StepColor(COLORREF first, COLORREF last, const GradientStep& step)
{
    const auto between = [&](int from, int to) { return from + step.Index * (to - from) / (step.Count - 1); };
    return RGB(between(GetRValue(first), GetRValue(last)), between(GetGValue(first), GetGValue(last)),
               between(GetBValue(first), GetBValue(last)));
}

GradientStep FirstStep(HDC dc, const RECT& rect, Corner origin, int count)
{
    const bool fromRight = origin == Corner::TopRight || origin == Corner::BottomRight;
    // PaintedArea puts the sides in order, so their reversal has to live on as a mirror. With a
    // right-hand origin the two cancel out.
    const bool rightToLeft = rect.right < rect.left;
    return {.Dc = dc,
            .Area = PaintedArea(rect),
            .MirrorX = fromRight != rightToLeft,
            .MirrorY = origin == Corner::BottomLeft || origin == Corner::BottomRight,
            .Index = 0,
            .Count = count};
}

} // namespace

int EfxPaintGradient(HDC dc, const RECT* rect, UINT gradientStyle, COLORREF startColor, COLORREF endColor,
                     UINT steps)
{
    if (!dc || !rect || steps < GRADIENT_MIN_STEPS || steps > GRADIENT_MAX_STEPS)
        return RESULT_INVALID_PARAMETER;
    const RECT area = PaintedArea(*rect);
    if (gdi::IsEmpty(area)) return RESULT_SUCCESS;
    const auto* style = std::ranges::find(kGradientStyles, gradientStyle, &GradientStyle::Number);
    if (style == std::end(kGradientStyles)) return RESULT_INVALID_PARAMETER;
    if (style->Colors == Order::EndFirst) std::swap(startColor, endColor);

    const gdi::SavedState saved(dc);
    // This narrows the caller's clip. Cone triangles reach past the area and would otherwise spill
    // over its edge.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SelectObject(dc, GetStockObject(NULL_PEN));
    // Polygon and Ellipse fill by this mode too, and the ellipses overlap, so a mixing mode would
    // blend the steps.
    SetROP2(dc, R2_COPYPEN);
    for (auto step = FirstStep(dc, *rect, style->Origin, steps); step.Index < step.Count; ++step.Index) {
        const gdi::Brush brush(CreateSolidBrush(StepColor(startColor, endColor, step)));
        // Steps already painted stay when a later brush fails.
        if (!brush) return RESULT_NO_MEMORY;
        // Declared after the brush, so that the brush is deselected before it is deleted.
        const gdi::ScopedSelection selection(dc, brush.get());
        style->FillStep(step);
    }
    return RESULT_SUCCESS;
}

int EfxPaintPattern(HDC dc, const RECT* rect, UINT fillStyle, COLORREF backColor, COLORREF foreColor)
{
    if (!dc || !rect || fillStyle >= PATTERN_FIRST_HATCH + std::size(kHatches))
        return RESULT_INVALID_PARAMETER;
    if (fillStyle == PATTERN_NONE) return RESULT_SUCCESS;

    const gdi::Brush brush(fillStyle == PATTERN_SOLID
                               ? CreateSolidBrush(backColor)
                               : CreateHatchBrush(kHatches[fillStyle - PATTERN_FIRST_HATCH], foreColor));
    if (!brush) return RESULT_NO_MEMORY;
    // Only in opaque mode are the gaps between hatch lines filled with the background colour.
    const gdi::ScopedBkMode mode(dc, OPAQUE);
    const gdi::ScopedBkColor background(dc, backColor);
    const gdi::ScopedSelection selection(dc, brush.get());
    gdi::PatternBlit(dc, PaintedArea(*rect));
    return RESULT_SUCCESS;
}
