#include "engine/shapes/shape_polygons.h"

#include "engine/shapes/figure_box.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

namespace {

// The tables are written in the box's edges and in shares of its sides. kR and kB are the last column and
// row; the few figures that use kPastR or kPastB reach one pixel beyond their box.
constexpr BoxMeasure kL{}, kT{};
constexpr BoxMeasure kPastR{.FarEdge = true}, kPastB = kPastR;
constexpr BoxMeasure kR{.FarEdge = true, .Pixels = -1}, kB = kR;
constexpr BoxMeasure kW2 = MeasureOf(SideShare::Half), kH2 = kW2;
constexpr BoxMeasure kW4 = MeasureOf(SideShare::Quarter), kH4 = kW4;
constexpr BoxMeasure kW8 = MeasureOf(SideShare::Eighth), kH8 = kW8;
constexpr BoxMeasure kOctagonCut = MeasureOf(SideShare::OctagonCut);
constexpr BoxMeasure kPentagonShoulder = MeasureOf(SideShare::PentagonShoulder);
constexpr BoxMeasure kPentagonFoot = MeasureOf(SideShare::PentagonFoot);

struct Vertex {
    BoxMeasure X;
    BoxMeasure Y;
};

// clang-format off
constexpr Vertex kParallelogramLeaningLeft[] = {{kL, kT}, {kR - kW4, kT}, {kR, kB}, {kL + kW4, kB}};
constexpr Vertex kParallelogramLeaningRight[] = {{kL + kW4, kT}, {kR, kT}, {kR - kW4, kB}, {kL, kB}};
constexpr Vertex kParallelogramRising[] = {{kR, kT}, {kR, kB - kH4}, {kL, kB}, {kL, kT + kH4}};
constexpr Vertex kParallelogramFalling[] = {{kL, kT}, {kR, kT + kH4}, {kR, kB}, {kL, kB - kH4}};

constexpr Vertex kTrapezoidLeft[] = {{kR, kT}, {kR, kB}, {kL, kB - kH4}, {kL, kT + kH4}};
constexpr Vertex kTrapezoidRight[] = {{kL, kT}, {kR, kT + kH4}, {kR, kB - kH4}, {kL, kB}};
constexpr Vertex kTrapezoidUp[] = {{kL, kB}, {kR, kB}, {kR - kW4, kT}, {kL + kW4, kT}};
constexpr Vertex kTrapezoidDown[] = {{kL, kT}, {kL + kW4, kB}, {kR - kW4, kB}, {kR, kT}};

constexpr Vertex kEquilateralLeft[] = {{kL, kT + kH2}, {kR, kB}, {kR, kT}};
constexpr Vertex kEquilateralRight[] = {{kR, kT + kH2}, {kL, kT}, {kL, kB}};
constexpr Vertex kEquilateralUp[] = {{kL + kW2, kT}, {kR, kB}, {kL, kB}};
constexpr Vertex kEquilateralDown[] = {{kL, kT}, {kL + kW2, kB}, {kR, kT}};
constexpr Vertex kIsoscelesLeft[] = {{kL, kT + kH2}, {kR, kT}, {kR, kB}};
constexpr Vertex kIsoscelesRight[] = {{kL, kT}, {kR, kT + kH2}, {kL, kB}};
constexpr Vertex kIsoscelesUp[] = {{kL + kW2, kT}, {kR, kB}, {kL, kB}};
constexpr Vertex kIsoscelesDown[] = {{kL, kT}, {kR, kT}, {kL + kW2, kB}};
constexpr Vertex kTopLeftHalf[] = {{kL, kT}, {kR, kT}, {kL, kB}};
constexpr Vertex kBottomLeftHalf[] = {{kL, kT}, {kL, kB}, {kR, kB}};
constexpr Vertex kTopRightHalf[] = {{kL, kT}, {kR, kT}, {kR, kB}};
constexpr Vertex kBottomRightHalf[] = {{kR, kT}, {kR, kB}, {kL, kB}};

constexpr Vertex kOctagon[] = {
    {kL + kOctagonCut, kT}, {kR - kOctagonCut, kT}, {kR, kT + kOctagonCut}, {kR, kB - kOctagonCut},
    {kR - kOctagonCut, kB}, {kL + kOctagonCut, kB}, {kL, kB - kOctagonCut}, {kL, kT + kOctagonCut},
};
constexpr Vertex kDiamond[] = {{kL + kW2, kT}, {kR, kT + kH2}, {kL + kW2, kB}, {kL, kT + kH2}};
constexpr Vertex kPentagon[] = {
    {kL + kW2, kT}, {kR, kT + kPentagonShoulder}, {kR - kPentagonFoot, kB}, {kL + kPentagonFoot, kB},
    {kL, kT + kPentagonShoulder},
};
constexpr Vertex kHexagon[] = {
    {kL, kT + kH2}, {kL + kW4, kT}, {kR - kW4, kT}, {kR, kT + kH2}, {kR - kW4, kB}, {kL + kW4, kB},
};
constexpr Vertex kLine[] = {{kL, kT}, {kPastR, kPastB}};

constexpr Vertex kPentagram[] = {
    {kL + kW2, kT}, {kR - kPentagonFoot, kB}, {kL, kT + kPentagonShoulder}, {kR, kT + kPentagonShoulder},
    {kL + kPentagonFoot, kB},
};

constexpr Vertex kArrowLeft[] = {
    {kL, kT + kH2}, {kL + kW4, kB}, {kL + kW4, kB - kH4}, {kR, kB - kH4}, {kR, kT + kH4},
    {kL + kW4, kT + kH4}, {kL + kW4, kT},
};
constexpr Vertex kArrowRight[] = {
    {kR, kT + kH2}, {kR - kW4, kT}, {kR - kW4, kT + kH4}, {kL, kT + kH4}, {kL, kB - kH4},
    {kR - kW4, kB - kH4}, {kR - kW4, kB},
};
constexpr Vertex kArrowUp[] = {
    {kL + kW2, kT}, {kL, kT + kH4}, {kL + kW4, kT + kH4}, {kL + kW4, kB}, {kR - kW4, kB},
    {kR - kW4, kT + kH4}, {kR, kT + kH4},
};
constexpr Vertex kArrowDown[] = {
    {kL + kW2, kB}, {kR, kB - kH4}, {kR - kW4, kB - kH4}, {kR - kW4, kT}, {kL + kW4, kT},
    {kL + kW4, kB - kH4}, {kL, kB - kH4},
};
constexpr Vertex kArrowLeftRight[] = {
    {kL, kT + kH2}, {kL + kW4, kB}, {kL + kW4, kB - kH4}, {kR - kW4, kB - kH4}, {kR - kW4, kB},
    {kR, kT + kH2}, {kR - kW4, kT}, {kR - kW4, kT + kH4}, {kL + kW4, kT + kH4}, {kL + kW4, kT},
};
constexpr Vertex kArrowUpDown[] = {
    {kL + kW2, kT}, {kL, kT + kH4}, {kL + kW4, kT + kH4}, {kL + kW4, kB - kH4}, {kL, kB - kH4},
    {kL + kW2, kB}, {kR, kB - kH4}, {kR - kW4, kB - kH4}, {kR - kW4, kT + kH4}, {kR, kT + kH4},
};
constexpr Vertex kArrowLeftUp[] = {
    {kL, kB - kH4}, {kL + kW8, kB}, {kL + kW8, kB - kH8}, {kR - kW8, kB - kH8}, {kR - kW8, kT + kH8},
    {kR, kT + kH8}, {kR - kW4, kT}, {kR - 2 * kW4, kT + kH8}, {kR + kW8 - 2 * kW4, kT + kH8},
    {kR + kW8 - 2 * kW4, kB + kH8 - 2 * kH4}, {kL + kW8, kB + kH8 - 2 * kH4}, {kL + kW8, kB - 2 * kH4},
};
constexpr Vertex kArrowLeftDown[] = {
    {kL, kT + kH4}, {kL + kW8, kT + 2 * kH4}, {kL + kW8, kT + 2 * kH4 - kH8},
    {kR + kW8 - 2 * kW4, kT + 2 * kH4 - kH8}, {kR + kW8 - 2 * kW4, kB - kH8}, {kR - 2 * kW4, kB - kH8},
    {kR - kW4, kB}, {kR, kB - kH8}, {kR - kW8, kB - kH8}, {kR - kW8, kT + kH8}, {kL + kW8, kT + kH8},
    {kL + kW8, kT},
};
constexpr Vertex kArrowUpRight[] = {
    {kL + kW4, kT}, {kL, kT + kH8}, {kL + kW8, kT + kH8}, {kL + kW8, kB - kH8}, {kR - kW8, kB - kH8},
    {kR - kW8, kB}, {kR, kB - kH4}, {kR - kW8, kB - 2 * kH4}, {kR - kW8, kB + kH8 - 2 * kH4},
    {kL + 2 * kW4 - kW8, kB + kH8 - 2 * kH4}, {kL + 2 * kW4 - kW8, kT + kH8}, {kL + 2 * kW4, kT + kH8},
};
constexpr Vertex kArrowDownRight[] = {
    {kL + kW4, kB}, {kL + 2 * kW4, kB - kH8}, {kL + 2 * kW4 - kW8, kB - kH8},
    {kL + 2 * kW4 - kW8, kT + 2 * kH4 - kH8}, {kR - kW8, kT + 2 * kH4 - kH8}, {kR - kW8, kT + 2 * kH4},
    {kR, kT + kH4}, {kR - kW8, kT}, {kR - kW8, kT + kH8}, {kL + kW8, kT + kH8}, {kL + kW8, kB - kH8},
    {kL, kB - kH8},
};
constexpr Vertex kArrowAllButDown[] = {
    {kL, kPastB - kH4}, {kL + kW8, kPastB}, {kL + kW8, kPastB - kH8}, {kR - kW8, kPastB - kH8},
    {kR - kW8, kPastB}, {kR, kPastB - kH4}, {kR - kW8, kPastB - 2 * kH4}, {kR - kW8, kPastB + kH8 - 2 * kH4},
    {kL + kW2 + kW4 - kW8, kPastB + kH8 - 2 * kH4}, {kL + kW2 + kW4 - kW8, kT + kH8},
    {kL + kW2 + kW4, kT + kH8}, {kL + kW2, kT}, {kL + kW2 - kW4, kT + kH8}, {kL + kW2 - kW4 + kW8, kT + kH8},
    {kL + kW2 - kW4 + kW8, kPastB + kH8 - 2 * kH4}, {kL + kW8, kPastB + kH8 - 2 * kH4},
    {kL + kW8, kPastB - 2 * kH4},
};
constexpr Vertex kArrowAllButLeft[] = {
    {kL + kW8, kB - kH8}, {kL, kB - kH8}, {kL + kW4, kB}, {kL + 2 * kW4, kB - kH8},
    {kL + 2 * kW4 - kW8, kB - kH8}, {kL + 2 * kW4 - kW8, kT + kH2 + kH4 - kH8},
    {kR - kW8, kT + kH2 + kH4 - kH8}, {kR - kW8, kT + kH2 + kH4}, {kR, kT + kH2}, {kR - kW8, kT + kH2 - kH4},
    {kR - kW8, kT + kH2 - kH4 + kH8}, {kL + 2 * kW4 - kW8, kT + kH2 - kH4 + kH8},
    {kL + 2 * kW4 - kW8, kT + kH8}, {kL + 2 * kW4, kT + kH8}, {kL + kW4, kT}, {kL, kT + kH8},
    {kL + kW8, kT + kH8},
};
constexpr Vertex kArrowAllButUp[] = {
    {kL, kT + kH4}, {kL + kW8, kT + 2 * kH4}, {kL + kW8, kT + 2 * kH4 - kH8},
    {kL + kW2 - kW4 + kW8, kT + 2 * kH4 - kH8}, {kL + kW2 - kW4 + kW8, kB - kH8}, {kL + kW2 - kW4, kB - kH8},
    {kL + kW2, kB}, {kL + kW2 + kW4, kB - kH8}, {kL + kW2 + kW4 - kW8, kB - kH8},
    {kL + kW2 + kW4 - kW8, kT + 2 * kH4 - kH8}, {kR - kW8, kT + 2 * kH4 - kH8}, {kR - kW8, kT + 2 * kH4},
    {kR, kT + kH4}, {kR - kW8, kT}, {kR - kW8, kT + kH8}, {kL + kW8, kT + kH8}, {kL + kW8, kT},
};
constexpr Vertex kArrowAllButRight[] = {
    {kL, kT + kH2}, {kL + kW8, kT + kH2 + kH4}, {kL + kW8, kT + kH2 + kH4 - kH8},
    {kPastR + kW8 - 2 * kW4, kT + kH2 + kH4 - kH8}, {kPastR + kW8 - 2 * kW4, kB - kH8},
    {kPastR - 2 * kW4, kB - kH8}, {kPastR - kW4, kB}, {kPastR, kB - kH8}, {kPastR - kW8, kB - kH8},
    {kPastR - kW8, kT + kH8}, {kPastR, kT + kH8}, {kPastR - kW4, kT}, {kPastR - 2 * kW4, kT + kH8},
    {kPastR + kW8 - 2 * kW4, kT + kH8}, {kPastR + kW8 - 2 * kW4, kT + kH2 - kH4 + kH8},
    {kL + kW8, kT + kH2 - kH4 + kH8}, {kL + kW8, kT + kH2 - kH4},
};
constexpr Vertex kArrowAllWays[] = {
    {kL, kT + kH2}, {kL + kW8, kT + kH2 + kH4}, {kL + kW8, kT + kH2 + kH4 - kH8},
    {kL + kW2 - kW4 + kW8, kT + kH2 + kH4 - kH8}, {kL + kW2 - kW4 + kW8, kB - kH8},
    {kL + kW2 - kW4, kB - kH8}, {kL + kW2, kB}, {kL + kW2 + kW4, kB - kH8}, {kL + kW2 + kW4 - kW8, kB - kH8},
    {kL + kW2 + kW4 - kW8, kT + kH2 + kH4 - kH8}, {kR - kW8, kT + kH2 + kH4 - kH8},
    {kR - kW8, kT + kH2 + kH4}, {kR, kT + kH2}, {kR - kW8, kT + kH2 - kH4}, {kR - kW8, kT + kH2 - kH4 + kH8},
    {kL + kW2 + kW4 - kW8, kT + kH2 - kH4 + kH8}, {kL + kW2 + kW4 - kW8, kT + kH8},
    {kL + kW2 + kW4, kT + kH8}, {kL + kW2, kT}, {kL + kW2 - kW4, kT + kH8}, {kL + kW2 - kW4 + kW8, kT + kH8},
    {kL + kW2 - kW4 + kW8, kT + kH2 - kH4 + kH8}, {kL + kW8, kT + kH2 - kH4 + kH8},
    {kL + kW8, kT + kH2 - kH4},
};

constexpr std::array<Vertex, 12> CrossWithNotch(SideShare share)
{
    const BoxMeasure n = MeasureOf(share);
    return {{{kL + n, kT}, {kL + n, kT + n}, {kL, kT + n}, {kL, kB - n}, {kL + n, kB - n}, {kL + n, kB},
             {kR - n, kB}, {kR - n, kB - n}, {kR, kB - n}, {kR, kT + n}, {kR - n, kT + n}, {kR - n, kT}}};
}
// clang-format on

constexpr auto kThinCross = CrossWithNotch(SideShare::ThreeEighths);
constexpr auto kMediumCross = CrossWithNotch(SideShare::Quarter);
constexpr auto kThickCross = CrossWithNotch(SideShare::Eighth);

struct PolygonFigure {
    UINT Style;
    std::span<const Vertex> Vertices;
    FigureBox Box = FigureBox::Whole;
};

constexpr PolygonFigure kPolygons[] = {
    {3000, kParallelogramLeaningLeft},
    {3001, kParallelogramLeaningRight},
    {3002, kParallelogramRising},
    {3003, kParallelogramFalling},
    {4000, kTrapezoidLeft},
    {4001, kTrapezoidRight},
    {4002, kTrapezoidUp},
    {4003, kTrapezoidDown},
    {5000, kEquilateralLeft, FigureBox::LyingTriangle},
    {5001, kEquilateralRight, FigureBox::LyingTriangle},
    {5002, kEquilateralUp, FigureBox::UprightTriangle},
    {5003, kEquilateralDown, FigureBox::UprightTriangle},
    {5004, kIsoscelesLeft},
    {5005, kIsoscelesRight},
    {5006, kIsoscelesUp},
    {5007, kIsoscelesDown},
    {5008, kTopLeftHalf},
    {5009, kBottomLeftHalf},
    {5010, kTopRightHalf},
    {5011, kBottomRightHalf},
    {6000, kOctagon, FigureBox::Square},
    {6001, kDiamond, FigureBox::Square},
    {6002, kPentagon, FigureBox::Pentagon},
    {6003, kHexagon, FigureBox::UprightTriangle},
    {6004, kLine},
    {9001, kPentagram, FigureBox::Pentagon},
    {10000, kThinCross},
    {10001, kMediumCross},
    {10002, kThickCross},
    {11000, kArrowLeft},
    {11001, kArrowRight},
    {11002, kArrowUp},
    {11003, kArrowDown},
    {11004, kArrowLeftRight},
    {11005, kArrowUpDown},
    {11006, kArrowLeftUp},
    {11007, kArrowLeftDown},
    {11008, kArrowUpRight},
    {11009, kArrowDownRight},
    {11010, kArrowAllButDown},
    {11011, kArrowAllButLeft},
    {11012, kArrowAllButUp},
    {11013, kArrowAllButRight},
    {11014, kArrowAllWays},
};

struct StarFigure {
    UINT Style;
    int Tips;
    Fraction InnerRadius; // of the box's side
};

constexpr Fraction kDeepNotch{4600, kFractionUnit};
constexpr Fraction kShallowNotch{12515, kFractionUnit};
constexpr StarFigure kStars[] = {
    {9000, 4, kDeepNotch},     {9002, 8, kShallowNotch},  {9003, 16, kShallowNotch},
    {9004, 24, kShallowNotch}, {9005, 32, kShallowNotch},
};

// Nine decimals and no more: the last digits decide to which pixel some points are truncated.
constexpr double kFullTurn = 6.283185307;

FigureOutline OutlineOf(const PolygonFigure& figure, const RECT& rect)
{
    const RECT box = BoxIn(rect, figure.Box);
    FigureOutline outline;
    for (const Vertex& vertex : figure.Vertices)
        outline.Points[outline.Count++] = PointIn(box, vertex.X, vertex.Y);
    return outline;
}

// Clockwise from the rightmost tip.
FigureOutline OutlineOf(const StarFigure& star, const RECT& rect)
{
    const RECT box = BoxIn(rect, FigureBox::Square);
    const int side = gdi::Width(box);
    const POINT centre = PointIn(box, kL + kW2, kT + kH2);
    FigureOutline outline{.Count = 2 * star.Tips};
    for (int index = 0; index < outline.Count; ++index) {
        const double angle = index * (kFullTurn / outline.Count);
        const int radius = index % 2 == 0 ? side / 2 : star.InnerRadius.Of(side);
        outline.Points[index] = centre + POINT{static_cast<int>(std::cos(angle) * radius),
                                               static_cast<int>(std::sin(angle) * radius)};
    }
    return outline;
}

} // namespace

std::optional<FigureOutline> PolygonOutline(UINT shapeStyle, const RECT& rect)
{
    const auto* polygon = std::ranges::find(kPolygons, shapeStyle, &PolygonFigure::Style);
    if (polygon != std::end(kPolygons)) return OutlineOf(*polygon, rect);
    const auto* star = std::ranges::find(kStars, shapeStyle, &StarFigure::Style);
    if (star != std::end(kStars)) return OutlineOf(*star, rect);
    return std::nullopt;
}
