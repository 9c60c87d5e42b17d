/*
 * Checks the figures that EfxDrawShapeFigure draws for its numbered styles. Outlines are recorded
 * as GDI paths and compared point by point, which gives exact coordinates without looking at
 * pixels. The pies and the region are drawn on canvases instead, since there it matters which area
 * is filled.
 */
#include "engine/shape_figures.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "tests/engine/painter_checks.h"
#include "tests/support/canvas.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<POINT>;

int Draw(HDC dc, UINT style, const RECT& rect)
{
    return EfxDrawShapeFigure(dc, style, &rect, nullptr, nullptr, 0, 0, 0);
}

// Between BeginPath and EndPath GDI records figures and does not draw them, so a canvas of one
// pixel serves for a figure of any size. GetPath is asked twice, first with a size of 0 for the
// number of points and then for the points themselves. It answers -1 on failure, which becomes an
// empty list.
template <typename Drawing>
Points PathOf(Drawing draw)
{
    const Canvas canvas({1, 1});
    BeginPath(canvas.Dc());
    draw(canvas.Dc());
    EndPath(canvas.Dc());
    Points points(std::max(GetPath(canvas.Dc(), nullptr, nullptr, 0), 0));
    std::vector<BYTE> kinds(points.size());
    GetPath(canvas.Dc(), points.data(), kinds.data(), points.size());
    return points;
}

// In the default rectangle the last pixel is (399, 299), which is why full-size polygons end there
// and not at (400, 300). Success is expected even of styles that draw nothing.
Points Outline(UINT style, const RECT& rect = {0, 0, 400, 300})
{
    return PathOf([&](HDC dc) { EXPECT_EQ(Draw(dc, style, rect), RESULT_SUCCESS); });
}

Points FirstThree(Points points)
{
    points.resize(3);
    return points;
}

// Regular figures keep their proportions and are centred in what is left over. An equilateral
// triangle 300 high, style 5002, is 346 wide; half of the remaining 54 puts its left corner at 27
// and its right one at 372.
TEST(ShapeFigures, PolygonsHaveTheirVerticesInTheirBoxes)
{
    EXPECT_EQ(Outline(3000), (Points{{0, 0}, {299, 0}, {399, 299}, {100, 299}}));
    EXPECT_EQ(Outline(5000), (Points{{70, 150}, {328, 299}, {328, 0}}));
    EXPECT_EQ(Outline(5002), (Points{{200, 0}, {372, 299}, {27, 299}}));
    EXPECT_EQ(
        Outline(6000),
        (Points{{142, 0}, {257, 0}, {349, 92}, {349, 207}, {257, 299}, {142, 299}, {50, 207}, {50, 92}}));
    EXPECT_EQ(Outline(6002), (Points{{199, 0}, {356, 114}, {293, 299}, {105, 299}, {42, 114}}));
    EXPECT_EQ(Outline(9001), (Points{{199, 0}, {293, 299}, {42, 114}, {356, 114}, {105, 299}}));
    EXPECT_EQ(Outline(6004), (Points{{0, 0}, {400, 300}}));
    EXPECT_EQ(FirstThree(Outline(9000)), (Points{{350, 150}, {229, 179}, {200, 300}}));
    EXPECT_EQ(FirstThree(Outline(10000)), (Points{{150, 0}, {150, 112}, {0, 112}}));
    EXPECT_EQ(FirstThree(Outline(11010)), (Points{{0, 225}, {50, 300}, {50, 263}}));
    EXPECT_THAT(Outline(11013), testing::Contains(POINT{400, 37}));

    // Here the fit that is tried first is too large.
    EXPECT_EQ(Outline(5000, {0, 0, 100, 110}), (Points{{2, 55}, {96, 109}, {96, 0}}));
    // At the full height of 100 the pentagon would be 105 wide, one more than there is, so the
    // width decides and a row stays free at the top.
    EXPECT_EQ(Outline(6002, {0, 0, 104, 100}).at(0), (POINT{52, 1}));
    // 100000 * 28377 does not fit in 32 bits.
    EXPECT_EQ(Outline(5000, {0, 0, 200000, 100000}).at(0), (POINT{56699, 50000}));
}

// Reflects the outline of one style and expects the points of another. The order of the points is
// left open, because a mirror image runs round the other way and may start at another corner.
TEST(ShapeFigures, MembersOfAFamilyAreMirrorImagesOfEachOther)
{
    constexpr int kLast = 82;
    // The last pixel is 82, so a reflection takes 0 to 82 and leaves the centre, 41, where it is.
    // The sides must be equal for the diagonal mirror, which swaps x and y.
    constexpr RECT kSquare{0, 0, kLast + 1, kLast + 1};
    using Mirror = POINT (*)(POINT);
    const Mirror across = [](POINT at) { return POINT{kLast - at.x, at.y}; };
    const Mirror down = [](POINT at) { return POINT{at.x, kLast - at.y}; };
    const Mirror diagonal = [](POINT at) { return POINT{at.y, at.x}; };
    // Where Style and Image are the same, as for 6001, the figure has to be symmetrical in itself.
    const struct {
        UINT Style;
        Mirror Reflect;
        UINT Image;
    } cases[] = {
        {3000, across, 3001},     {3000, diagonal, 3003}, {3002, down, 3003},       {4000, across, 4001},
        {4000, diagonal, 4002},   {4002, down, 4003},     {5000, diagonal, 5002},   {5001, diagonal, 5003},
        {5004, across, 5005},     {5004, diagonal, 5006}, {5006, down, 5007},       {5008, down, 5009},
        {5008, across, 5010},     {5010, down, 5011},     {6001, diagonal, 6001},   {6003, across, 6003},
        {10001, diagonal, 10001}, {10002, across, 10002}, {11000, across, 11001},   {11000, diagonal, 11002},
        {11002, down, 11003},     {11004, across, 11004}, {11004, diagonal, 11005}, {11006, down, 11007},
        {11006, across, 11008},   {11008, down, 11009},   {11011, diagonal, 11012}, {11010, diagonal, 11013},
        {11014, diagonal, 11014}, {11014, across, 11014},
    };
    for (const auto& [style, reflect, image] : cases) {
        Points reflected = Outline(style, kSquare);
        // Two empty outlines would match each other, so a style that draws nothing has to be
        // caught first.
        ASSERT_GE(reflected.size(), 3U) << style;
        std::ranges::transform(reflected, reflected.begin(), reflect);
        EXPECT_THAT(Outline(image, kSquare), testing::UnorderedElementsAreArray(reflected)) << style;
    }
}

TEST(ShapeFigures, StarsHaveExactlyTwoPointsForEachTip)
{
    constexpr std::pair<UINT, std::size_t> kStars[] = {
        {9000, 8}, {9002, 16}, {9003, 32}, {9004, 48}, {9005, 64}};
    for (const auto& [style, points] : kStars)
        EXPECT_EQ(Outline(style).size(), points) << style;
    // The inner radius is 114, at 22.5 degrees.
    EXPECT_EQ(Outline(9002).at(1), (POINT{305, 193}));
}

// Squares and circles take the height of 300 as their side and start at (400 - 300) / 2 = 50,
// while rectangles and ellipses fill the whole box. The rounded corners measure a quarter of each
// side. Pie runs counterclockwise, so going from the top middle to the left middle cuts out the
// top left quarter.
TEST(ShapeFigures, RoundFiguresAreThoseOfGdiInTheirBoxes)
{
    EXPECT_EQ(Outline(1000), PathOf([](HDC dc) { Rectangle(dc, 50, 0, 350, 300); }));
    EXPECT_EQ(Outline(1001), PathOf([](HDC dc) { RoundRect(dc, 50, 0, 350, 300, 75, 75); }));
    EXPECT_EQ(Outline(2001), PathOf([](HDC dc) { RoundRect(dc, 0, 0, 400, 300, 100, 75); }));
    EXPECT_EQ(Outline(7000), PathOf([](HDC dc) { Ellipse(dc, 50, 0, 350, 300); }));
    EXPECT_EQ(Outline(7001), PathOf([](HDC dc) { Pie(dc, 50, 0, 349, 299, 199, 0, 50, 149); }));
    EXPECT_EQ(Outline(8007), PathOf([](HDC dc) { Pie(dc, 0, 0, 399, 299, 399, 149, 0, 149); }));
    // An unknown style is no error: the call succeeds and adds nothing to the path.
    for (const UINT unknown : {0, 1002, 2002, 6006, 7013, 8013, 9006, 11015})
        EXPECT_EQ(Outline(unknown), Points{}) << unknown;
}

TEST(ShapeFigures, PiesFillTheirQuarters)
{
    // Top-left, top-right, bottom-left, bottom-right.
    constexpr const char* kFilled[] = {"####", "#...", "..#.", ".#..", "...#", "#.#.", ".#.#",
                                       "##..", "..##", ".###", "##.#", "#.##", "###."};
    for (UINT variant = 0; variant < std::size(kFilled); ++variant) {
        for (const UINT whole : {SHAPE_STYLE_CIRCLE, SHAPE_STYLE_ELLIPSE}) {
            const Canvas canvas({60, 40});
            Draw(canvas.Dc(), whole + variant, canvas.Bounds());
            std::string filled;
            // The four points lie 8 pixels from the centre (30, 20) in both directions, well
            // inside the circle of 40 as well as the ellipse. The white comes from the brush that
            // a new context has selected.
            for (const POINT at : {POINT{22, 12}, {38, 12}, {22, 28}, {38, 28}})
                filled += canvas.Pixel(at.x, at.y) == kWhite ? '#' : '.';
            EXPECT_EQ(filled, kFilled[variant]) << whole + variant;
        }
    }
}

// The region covers the left half of its bounds. Grown by 2 on each side, kRect becomes 40 by 20
// from (10, 4), so the region's 5 by 10 pixels scale to 20 by 20. The red frame takes 2 pixels
// inside that, which leaves white from (12, 6) to (28, 22).
TEST(ShapeFigures, RegionIsScaledToTheGrownRectangleAndFramed)
{
    const gdi::Region leftHalf(CreateRectRgn(100, 50, 105, 60));
    const Painting paint = [&](HDC dc) {
        constexpr RECT kBounds{100, 50, 110, 60};
        constexpr RECT kRect{12, 6, 48, 22};
        const gdi::ScopedSolidBrush brush(dc, kWhite);
        return EfxDrawShapeFigure(dc, SHAPE_STYLE_REGION, &kRect, leftHalf.get(), &kBounds, kRed, 1, 2);
    };
    const Canvas canvas({40, 30});
    paint(canvas.Dc());
    Canvas expected(canvas.Size());
    expected.Fill(kRed, {10, 4, 30, 24});
    expected.Fill(kWhite, {12, 6, 28, 22});
    ExpectSamePicture(canvas, expected);

    ExpectRespectForTheContext(canvas.Size(), paint);
    ExpectSoundFailures(canvas.Size(), OnFailure::Untouched, paint);
    // Outline passes no region, and that too succeeds without drawing.
    EXPECT_EQ(Outline(SHAPE_STYLE_REGION), Points{});
}

} // namespace
