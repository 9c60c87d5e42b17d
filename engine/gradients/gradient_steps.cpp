#include "engine/gradients/gradient_steps.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

// Ten decimals and no more: the last digits decide to which pixel some corners are truncated.
constexpr double kPi = 3.1415926535;

int Share(std::int64_t length, int index, int count) { return static_cast<int>(length * index / count); }

// How far the steps before `index` have come along each axis when they cross the whole area.
POINT Advance(const GradientStep& step, int index)
{
    return {Share(gdi::Width(step.Area), index, step.Count),
            Share(gdi::Height(step.Area), index, step.Count)};
}

// The same when they only go to the middle.
POINT HalfAdvance(const GradientStep& step, int index)
{
    const POINT whole = Advance(step, index);
    return {whole.x / 2, whole.y / 2};
}

// Half the number of diagonals that the steps before `index` have crossed.
int HalfDiagonals(const GradientStep& step, int index)
{
    return Share(std::int64_t{gdi::Width(step.Area)} + gdi::Height(step.Area), index, 2 * step.Count);
}

// Takes a place on the grid between the pixels, counted from the corner at which the gradient starts.
POINT Placed(const GradientStep& step, POINT at)
{
    return {step.MirrorX ? step.Area.right - at.x : step.Area.left + at.x,
            step.MirrorY ? step.Area.bottom - at.y : step.Area.top + at.y};
}

void FillBar(const GradientStep& step, const RECT& bar)
{
    const POINT from = Placed(step, gdi::TopLeft(bar));
    const POINT to = Placed(step, {bar.right, bar.bottom});
    gdi::PatternBlit(step.Dc, gdi::Normalised({from.x, from.y, to.x, to.y}));
}

// The pixels with first <= x + y < end. Edges at 45 degrees pass through whole coordinates on every row, so
// one polygon covers exactly what a fill for each row would.
void FillDiagonals(const GradientStep& step, int first, int end)
{
    if (first == end) return;
    const int top = std::max(0, first - gdi::Width(step.Area));
    const int bottom = std::min(end, gdi::Height(step.Area));
    const POINT band[] = {Placed(step, {first - top, top}), Placed(step, {end - top, top}),
                          Placed(step, {end - bottom, bottom}), Placed(step, {first - bottom, bottom})};
    Polygon(step.Dc, band, std::size(band));
}

enum class Sides { LeftAndRight, TopAndBottom, All };

// Of nested rectangles, only the rim that the next one leaves visible is filled.
void FillRim(const GradientStep& step, Sides sides)
{
    const auto nested = [&](int index) {
        const POINT inset = HalfAdvance(step, index);
        return gdi::Inflated(gdi::RectOf(gdi::SizeOf(step.Area)), sides == Sides::TopAndBottom ? 0 : -inset.x,
                             sides == Sides::LeftAndRight ? 0 : -inset.y);
    };
    const RECT outer = nested(step.Index);
    if (step.Index == step.Count - 1) return FillBar(step, outer);
    const RECT inner = nested(step.Index + 1);
    FillBar(step, {outer.left, outer.top, outer.right, inner.top});
    FillBar(step, {outer.left, inner.top, inner.left, inner.bottom});
    FillBar(step, {inner.right, inner.top, outer.right, inner.bottom});
    FillBar(step, {outer.left, inner.bottom, outer.right, outer.bottom});
}

// Counter-clockwise from the right, in radians.
double AngleOf(ConeStart start, SIZE size)
{
    const double diagonal = std::atan2(size.cy, size.cx);
    switch (start) {
    case ConeStart::Right: break;
    case ConeStart::TopRight: return diagonal;
    case ConeStart::Top: return kPi / 2;
    case ConeStart::TopLeft: return kPi - diagonal;
    case ConeStart::Left: return kPi;
    case ConeStart::BottomLeft: return kPi + diagonal;
    case ConeStart::Bottom: return 3 * kPi / 2;
    case ConeStart::BottomRight: return 2 * kPi - diagonal;
    }
    return 0;
}

} // namespace

void FillColumnStep(const GradientStep& step)
{
    FillBar(step, {Advance(step, step.Index).x, 0, Advance(step, step.Index + 1).x, gdi::Height(step.Area)});
}

void FillRowStep(const GradientStep& step)
{
    FillBar(step, {0, Advance(step, step.Index).y, gdi::Width(step.Area), Advance(step, step.Index + 1).y});
}

void FillDiagonalStep(const GradientStep& step)
{
    FillDiagonals(step, 2 * HalfDiagonals(step, step.Index), 2 * HalfDiagonals(step, step.Index + 1));
}

// Each bar reaches back into the band of the step before.
void FillAngleStep(const GradientStep& step)
{
    const POINT previous = Advance(step, std::max(step.Index - 1, 0));
    const POINT from = Advance(step, step.Index);
    const POINT to = Advance(step, step.Index + 1);
    FillBar(step, {previous.x, from.y, gdi::Width(step.Area), to.y});
    FillBar(step, {from.x, previous.y, to.x, gdi::Height(step.Area)});
}

void FillColumnPairStep(const GradientStep& step) { FillRim(step, Sides::LeftAndRight); }
void FillRowPairStep(const GradientStep& step) { FillRim(step, Sides::TopAndBottom); }
void FillFrameStep(const GradientStep& step) { FillRim(step, Sides::All); }

void FillDiagonalPairStep(const GradientStep& step)
{
    const int first = HalfDiagonals(step, step.Index);
    const int end = HalfDiagonals(step, step.Index + 1);
    const int diagonals = gdi::Width(step.Area) + gdi::Height(step.Area) - 1;
    FillDiagonals(step, first, end);
    FillDiagonals(step, diagonals - end, diagonals - first);
}

void FillEllipseStep(const GradientStep& step)
{
    if (step.Index == 0) return gdi::PatternBlit(step.Dc, step.Area);
    const POINT inset = HalfAdvance(step, step.Index);
    const RECT box = gdi::Inflated(step.Area, -inset.x, -inset.y);
    Ellipse(step.Dc, box.left, box.top, box.right, box.bottom);
}

void FillConeStep(const GradientStep& step, ConeStart start)
{
    const SIZE size = gdi::SizeOf(step.Area);
    const POINT centre = gdi::TopLeft(step.Area) + POINT{size.cx / 2, size.cy / 2};
    const int radius = std::max(size.cx, size.cy);
    const double startAngle = AngleOf(start, size);
    const auto rim = [&](int index) {
        const double angle = startAngle + index * kPi / step.Count;
        return centre +
               POINT{static_cast<int>(radius * std::cos(angle)), -static_cast<int>(radius * std::sin(angle))};
    };
    for (const int way : {1, -1}) {
        const POINT triangle[] = {centre, rim(way * step.Index), rim(way * (step.Index + 1))};
        Polygon(step.Dc, triangle, std::size(triangle));
    }
}
