/*
 * Checks how EfxDrawShape stacks background, fill, border, bevels and shadow within one rectangle.
 * The fixture holds a shape with a colour of its own for each layer, and the tests change a few
 * settings, draw through PictureOf and then count pixels, measure bounds or compare with a picture
 * made by plain GDI calls. Canvases start out in kMarker, so that colour in a result means that
 * nothing was painted there.
 */
#include "engine/shape_painter.h"
#include "engine/shapes/shape_background.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "tests/engine/painter_checks.h"
#include "tests/support/canvas.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kFill = RGB(10, 20, 30);
constexpr COLORREF kBack = RGB(40, 50, 60);
constexpr COLORREF kBorder = RGB(70, 80, 90);
constexpr COLORREF kShadow = RGB(100, 110, 120);
constexpr COLORREF kLight = RGB(130, 140, 150);
constexpr COLORREF kDark = RGB(160, 170, 180);

constexpr SIZE kSize{70, 56};
// The rectangle is 60 by 48 and leaves a margin on all four sides of the canvas, where painting
// outside it would show.
constexpr RECT kRect{5, 3, 65, 51};

// Spreads the settings over the long argument list. Many neighbours share a type, so a swapped
// pair would still compile; keep the order in step with the declaration.
int Draw(HDC dc, const ShapeSettings& s)
{
    return EfxDrawShape(dc, s.Style, &s.Rect, s.Background.Color, s.Background.TileDc, &s.Background.Tile,
                        s.Background.Style, s.Fill.Color, s.Fill.Style, s.Border.Color, s.Border.Style,
                        s.Border.Thickness, s.Inner.HiliteColor, s.Inner.ShadowColor, s.Inner.Style,
                        s.Inner.Thickness, s.Outer.HiliteColor, s.Outer.ShadowColor, s.Outer.Style,
                        s.Outer.Thickness, s.Shadow.Depth.x, s.Shadow.Depth.y, s.Shadow.Color, s.Region);
}

Canvas PictureOf(const ShapeSettings& shape)
{
    Canvas canvas(kSize);
    EXPECT_EQ(Draw(canvas.Dc(), shape), RESULT_SUCCESS);
    return canvas;
}

// The outer corners are as GDI's plain wide pen leaves them, which may be rounded.
void DrawFramed(const Canvas& canvas, const RECT& rect, COLORREF border, COLORREF inside)
{
    // PS_INSIDEFRAME keeps the whole stroke within the rectangle. The width of 4 has to match the
    // fixture's border, with which these frames are compared.
    const gdi::Pen pen(CreatePen(PS_INSIDEFRAME, 4, border));
    const gdi::ScopedSelection selection(canvas.Dc(), pen.get());
    const gdi::ScopedSolidBrush brush(canvas.Dc(), inside);
    Rectangle(canvas.Dc(), rect.left, rect.top, rect.right, rect.bottom);
}

// A frame whose top and left are lit, up to the diagonals of the two corners where that ends.
void ExpectBevel(const Canvas& canvas, const RECT& frame, int width, COLORREF lit, COLORREF shaded)
{
    for (int y = frame.top; y < frame.bottom; ++y) {
        for (int x = frame.left; x < frame.right; ++x) {
            const int fromLit = std::min(x - frame.left, y - frame.top);
            const int fromShaded = std::min(frame.right - 1 - x, frame.bottom - 1 - y);
            if (std::min(fromLit, fromShaded) >= width || fromLit == fromShaded) continue;
            ASSERT_EQ(canvas.Pixel(x, y), fromLit < fromShaded ? lit : shaded) << POINT{x, y};
        }
    }
}

class ShapePainter : public testing::Test {
protected:
    ShapePainter() { tile_.Paint(TileColor); }

    // Each tile pixel carries its own coordinates as its colour, so a tile that is shifted or
    // starts at the wrong pixel cannot pass.
    static COLORREF TileColor(int x, int y) { return RGB(x, y, 200); }

    // Returns a copy with crossed hatches, both bevels and a shadow switched on, and leaves shape_
    // as it was.
    ShapeSettings WithEveryLayer(UINT style, UINT backgroundStyle) const
    {
        ShapeSettings shape = shape_;
        shape.Style = style;
        shape.Background.Style = backgroundStyle;
        shape.Fill.Style = 7;
        shape.Inner = shape.Outer = {SHAPE_BEVEL_RAISED, 2, kLight, kDark};
        shape.Shadow.Depth = {3, -3};
        return shape;
    }

    // Has to be declared before shape_, whose initializer takes the context of this canvas. The
    // part used as the tile, {1, 2, 8, 7}, is 7 by 5 and begins away from the corner, so its
    // offset is put to the test as well.
    Canvas tile_{{9, 9}};
    ShapeSettings shape_{.Rect = kRect,
                         .Background = {SHAPE_BACK_SEE_THROUGH, kBack, tile_.Dc(), {1, 2, 8, 7}},
                         .Fill = {SHAPE_FILL_SOLID, kFill},
                         .Border = {SHAPE_BORDER_SOLID, 4, kBorder},
                         .Shadow = {{}, kShadow}};
};

TEST_F(ShapePainter, ShadowTakesItsRoomFromTheFigureAndDoesNotShowThroughIt)
{
    shape_.Fill.Style = SHAPE_FILL_HOLLOW;
    // The figure gives up the depth on the side to which the shadow falls. For {-6, 0} its left
    // edge goes from 5 to 11, and the shadow moved back by 6 begins at 5 again, so both together
    // fill kRect.
    const std::pair<POINT, RECT> cases[] = {
        {{10, 10}, {5, 3, 55, 41}}, {{-6, 0}, {11, 3, 65, 51}}, {{2, -7}, {5, 10, 63, 51}}};
    for (const auto& [depth, figure] : cases) {
        shape_.Shadow.Depth = depth;
        Canvas expected(kSize);
        DrawFramed(expected, gdi::Moved(figure, depth), kShadow, kShadow);
        // Drawn second and filled with kMarker, the figure wipes out the shadow beneath it, as the
        // hollow shape is expected to do.
        DrawFramed(expected, figure, kBorder, kMarker);
        ExpectSamePicture(PictureOf(shape_), expected);
    }
}

TEST_F(ShapePainter, RightAngledFiguresAreMitredOutsideAndInsideTheBorder)
{
    shape_.Border.Thickness = 1;
    shape_.Outer = {SHAPE_BEVEL_INSET, 5, kRed, kBlue};
    shape_.Inner = {SHAPE_BEVEL_RAISED, 3, kLight, kDark};
    shape_.Shadow.Depth = {2, 2};
    // The shadow takes 2 pixels at the right and at the bottom, which leaves 58 by 46. The square
    // has a side of 46 and is centred, so it starts at 5 + 12 / 2 = 11.
    const std::pair<UINT, RECT> cases[] = {{SHAPE_STYLE_RECTANGLE, {5, 3, 63, 49}},
                                           {SHAPE_STYLE_SQUARE, {11, 3, 57, 49}}};
    for (const auto& [style, frame] : cases) {
        SCOPED_TRACE(style);
        shape_.Style = style;
        const Canvas canvas = PictureOf(shape_);
        // From the outside in there are 5 pixels of outer bevel, 1 of border and 3 of inner bevel,
        // so the fill begins at 9. An inset bevel swaps its colours: the top and left show the
        // shadow colour, blue.
        ExpectBevel(canvas, frame, 5, kBlue, kRed);
        ExpectBevel(canvas, gdi::Shrunk(frame, 5), 1, kBorder, kBorder);
        ExpectBevel(canvas, gdi::Shrunk(frame, 6), 3, kLight, kDark);
        const RECT core = gdi::Shrunk(frame, 9);
        EXPECT_EQ(canvas.Count(kFill, core), gdi::Width(core) * gdi::Height(core));
        EXPECT_EQ(BoundsOf(canvas, kShadow), gdi::Moved(frame, {2, 2}));
    }
}

TEST_F(ShapePainter, InnerBevelLiesBetweenAWideBorderAndTheFill)
{
    shape_.Inner = {SHAPE_BEVEL_RAISED, 3, kLight, kDark};
    std::vector<COLORREF> fromTheEdge(4, kBorder);
    fromTheEdge.insert(fromTheEdge.end(), {kLight, kLight, kLight, kFill});
    EXPECT_EQ(PictureOf(shape_).Pixels(gdi::RectAt({kRect.left, 25}, {8, 1})), fromTheEdge);
}

// A bevel of style none keeps its thickness and colours. They go unused without a shadow, but once
// there is one the pixel at the top right corner, (64, 3), is expected in the highlight colour.
// Dropping the bevel's settings altogether when its style is none would fail here.
TEST_F(ShapePainter, ShadowBringsTheJoinsOfABorderlessRectangleWithoutABevel)
{
    shape_.Border = {};
    shape_.Outer = {SHAPE_BEVEL_NONE, 5, kLight, kLight};
    EXPECT_EQ(PictureOf(shape_).Count(kLight), 0);
    shape_.Shadow.Depth = {-3, 2};
    EXPECT_EQ(PictureOf(shape_).Pixel(kRect.right - 1, kRect.top), kLight);
}

TEST_F(ShapePainter, BorderlessRectangleIsAPixelSmallerAndItsBevelLeavesNoGap)
{
    shape_.Border = {};
    shape_.Outer = {SHAPE_BEVEL_RAISED, 5, kLight, kDark};
    shape_.Shadow.Depth = {3, 2};
    const Canvas canvas = PictureOf(shape_);
    // The shadow of {3, 2} cuts kRect to {5, 3, 62, 49}, and the missing border takes one more
    // pixel at the right and at the bottom.
    constexpr RECT kFrame{5, 3, 61, 48};
    // Neither bare canvas nor shadow may show within the frame; that is how a gap between bevel
    // and fill would look.
    EXPECT_EQ(canvas.Count(kMarker, kFrame) + canvas.Count(kShadow, kFrame), 0);
    EXPECT_EQ(BoundsOf(canvas, kFill), gdi::Shrunk(kFrame, 5));
    EXPECT_EQ(BoundsOf(canvas, kShadow), gdi::Moved(kFrame, {3, 2}));
}

TEST_F(ShapePainter, OtherFiguresHaveMovedCopiesForBevelAndShadowAndNoInnerBevel)
{
    shape_.Style = SHAPE_STYLE_ELLIPSE;
    shape_.Inner = {SHAPE_BEVEL_RAISED, 3, kRed, kRed};
    shape_.Outer = {SHAPE_BEVEL_RAISED, 2, kLight, kDark};
    shape_.Shadow.Depth = {4, 0};
    const Canvas canvas = PictureOf(shape_);
    const RECT figure = BoundsOf(canvas, kBorder);
    // The shadow takes 4 pixels at the right and the bevel 2 all round, so {5, 3, 65, 51} becomes
    // {7, 5, 59, 49}. The light copy is moved up and left by 2, the dark one down and right, and
    // the shadow's right edge comes to 59 + 4 + 2 = 65, the edge of kRect.
    EXPECT_EQ(figure, (RECT{7, 5, 59, 49}));
    EXPECT_EQ(gdi::TopLeft(BoundsOf(canvas, kLight)), (POINT{5, 3}));
    EXPECT_EQ(BoundsOf(canvas, kDark).bottom, figure.bottom + 2);
    EXPECT_EQ(BoundsOf(canvas, kShadow).right, figure.right + 4 + 2);
    EXPECT_EQ(canvas.Count(kRed), 0);

    // A rectangle does have an inner bevel, but without a border it is left out too.
    shape_.Style = SHAPE_STYLE_RECTANGLE;
    shape_.Border.Style = SHAPE_BORDER_NONE;
    EXPECT_EQ(PictureOf(shape_).Count(kRed), 0);
}

// A wide pen is centred on the outline, so the outline moves inwards to keep the stroke inside
// kRect. With a border of 7 the fill then starts 7 pixels in.
TEST_F(ShapePainter, PolygonsAreNarrowedByHalfTheirBorderAndFilledThroughout)
{
    shape_.Style = 10002;
    shape_.Border.Thickness = 7;
    EXPECT_EQ(BoundsOf(PictureOf(shape_), kFill), gdi::Shrunk(kRect, 7));
    shape_.Style = 9001;
    shape_.Border.Thickness = 1;
    // The edges of this star cross, so its middle lies outside under the alternate fill rule and
    // would stay bare. The check needs the winding rule to be in force.
    EXPECT_EQ(PictureOf(shape_).Pixel(35, 28), kFill);
}

TEST_F(ShapePainter, HollowFillShowsEachKindOfBackground)
{
    shape_.Fill.Style = SHAPE_FILL_HOLLOW;
    const RECT inside = gdi::Shrunk(kRect, 4);
    // Tiles are laid from the inner corner (9, 7) and repeat every 7 by 5 pixels, so x = 9 and x =
    // 16 both show tile column 1.
    const auto tiled = [&](int x, int y) {
        return TileColor(1 + (x - inside.left) % 7, 2 + (y - inside.top) % 5);
    };
    for (UINT style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        shape_.Background.Style = style;
        Canvas expected(kSize);
        DrawFramed(expected, kRect, kBorder, kMarker);
        expected.Paint([&](int x, int y) {
            // Returns before the tile colours are worked out, because left of or above `inside`
            // the remainders would be negative.
            if (!gdi::Contains(inside, {x, y})) return expected.Pixel(x, y);
            // The chequered pattern counts from the corner of kRect and not from the inner one.
            const bool dithered = (x - kRect.left + y - kRect.top) % 2 == 0;
            const COLORREF byStyle[] = {
                kMarker, kMarker, dithered ? kBack : kMarker, tiled(x, y), dithered ? tiled(x, y) : kMarker,
                kBack};
            return byStyle[style];
        });
        ExpectSamePicture(PictureOf(shape_), expected);
    }
}

// With a border 1 wide the tiles count from (6, 4), so the top row lies one pixel before the first
// tile and shows the last row of the one above, 6. Adding 6 stands for subtracting 1 modulo 7 and
// keeps the remainder from going negative: x = 5 gives column 7.
TEST_F(ShapePainter, TilesReachTheGapsOfADashedBorder)
{
    shape_.Background.Style = SHAPE_BACK_TILED;
    shape_.Border = {2, 1, kBorder};
    const Canvas canvas = PictureOf(shape_);
    int gaps = 0;
    for (int x = kRect.left; x < kRect.right; ++x) {
        if (canvas.Pixel(x, kRect.top) == kBorder) continue;
        ++gaps;
        EXPECT_EQ(canvas.Pixel(x, kRect.top), TileColor(1 + (x - kRect.left + 6) % 7, 6)) << x;
    }
    // A border without gaps would have skipped every comparison above.
    EXPECT_GT(gaps, 0);
}

TEST_F(ShapePainter, HatchesKeepTheirLinesOverEveryBackground)
{
    const std::pair<UINT, std::string> cases[] = {{2, "-"}, {3, "|"},  {4, "\\"},
                                                  {5, "/"}, {6, "-|"}, {7, "/\\"}};
    // Measures 16 by 16, as HatchLines needs, and lies inside both bevels and the border.
    constexpr RECT kSample{24, 20, 40, 36};
    for (const auto& [fill, lines] : cases) {
        SCOPED_TRACE(fill);
        ShapeSettings shape = WithEveryLayer(SHAPE_STYLE_RECTANGLE, SHAPE_BACK_OPAQUE);
        shape.Fill.Style = fill;
        const Canvas opaque = PictureOf(shape);
        shape.Background.Style = SHAPE_BACK_SEE_THROUGH;
        const Canvas seeThrough = PictureOf(shape);
        EXPECT_EQ(HatchLines(opaque, gdi::TopLeft(kSample), kFill), lines);
        EXPECT_EQ(seeThrough.Count(kFill), opaque.Count(kFill));
        // The gaps between the lines must be the same pixels in number, whether filled with kBack
        // or left bare.
        EXPECT_EQ(seeThrough.Count(kMarker, kSample), opaque.Count(kBack, kSample));
    }
}

TEST_F(ShapePainter, WidthsThatLeaveNoRoomDrawWhatIsLeftInsideTheRectangle)
{
    // Takes the unpainted pixels of the margin from its size. The margin is 70 * 56 - 60 * 48 =
    // 1040 pixels, and the number still in kMarker is the total count less the count within kRect.
    const auto paintedOutside = [](const Canvas& canvas) {
        return kSize.cx * kSize.cy - gdi::Width(kRect) * gdi::Height(kRect) - canvas.Count(kMarker) +
               canvas.Count(kMarker, kRect);
    };
    for (const UINT style : {2000, 7000, 9001}) {
        // The two extremes are there for the arithmetic: doubling either of them, or negating
        // INT_MIN, does not fit in an int.
        for (const int huge : {30, 5000, INT_MAX, INT_MIN}) {
            // Four equal shapes, of which each gets the huge value in a different setting, so the
            // layers are tried one at a time.
            std::vector shapes(4, WithEveryLayer(style, SHAPE_BACK_TILED));
            shapes[0].Border.Thickness = shapes[1].Inner.Thickness = shapes[2].Outer.Thickness = huge;
            shapes[3].Shadow.Depth = {huge, huge};
            for (const ShapeSettings& shape : shapes)
                EXPECT_EQ(paintedOutside(PictureOf(shape)), 0) << style << ", " << huge;
        }
    }
    // An inner bevel without room is dropped and the fill reaches the border. A border without
    // room fills the whole rectangle, and a shadow deeper than the rectangle leaves nothing to
    // draw, yet the call succeeds.
    shape_.Inner = {SHAPE_BEVEL_RAISED, 5000, kLight, kDark};
    EXPECT_EQ(BoundsOf(PictureOf(shape_), kFill), gdi::Shrunk(kRect, 4));
    shape_.Border.Thickness = 5000;
    const Canvas allBorder = PictureOf(shape_);
    EXPECT_EQ(BoundsOf(allBorder, kBorder), kRect);
    EXPECT_EQ(allBorder.Count(kFill), 0);
    shape_.Shadow.Depth = {5000, 0};
    ExpectSamePicture(PictureOf(shape_), Canvas(kSize));
}

TEST_F(ShapePainter, MissingArgumentsAndEmptyTilesAreRefused)
{
    const Canvas canvas(kSize);
    EXPECT_EQ(Draw(nullptr, shape_), RESULT_INVALID_PARAMETER);
    // Left and right are both 3, so there is no width to repeat. The two styles that use the tile
    // must refuse it, and so must EfxTileBlit when called directly.
    shape_.Background.Tile = {3, 3, 3, 9};
    for (const UINT style : {SHAPE_BACK_TILED, SHAPE_BACK_TILED_DITHERED}) {
        shape_.Background.Style = style;
        EXPECT_EQ(Draw(canvas.Dc(), shape_), RESULT_INVALID_PARAMETER);
    }
    EXPECT_EQ(EfxTileBlit(canvas.Dc(), &kRect, tile_.Dc(), &shape_.Background.Tile, SRCCOPY),
              RESULT_INVALID_PARAMETER);
    ExpectSamePicture(canvas, Canvas(kSize));
}

TEST_F(ShapePainter, RespectsTheContextAndSurvivesFailures)
{
    const gdi::Region region(CreateEllipticRgn(10, 10, 60, 40));
    // The region matters to the second style. A failed allocation must leave the canvas untouched,
    // even with all the layers of WithEveryLayer to paint.
    for (const UINT style : {SHAPE_STYLE_RECTANGLE, SHAPE_STYLE_REGION}) {
        ShapeSettings shape = WithEveryLayer(style, SHAPE_BACK_TILED_DITHERED);
        shape.Region = region.get();
        const Painting paint = [&](HDC dc) { return Draw(dc, shape); };
        ExpectRespectForTheContext(kSize, paint);
        ExpectSoundFailures(kSize, OnFailure::Untouched, paint);
    }
}

} // namespace
