/*
 * Compares painted gradients and hatches with results worked out independently of the painters.
 * For the straight-edged styles StepModel names the step of a pixel, ColorOfStep turns it into a
 * colour, and ExpectModelled compares the whole canvas, margin included. Ellipses and cones are
 * sampled at points in the middle of a step. The other tests turn to upside-down and empty
 * rectangles, bad arguments, and the state of the device context.
 */
#include "engine/gradient_painter.h"
#include "tests/engine/painter_checks.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr COLORREF kStart = RGB(0, 200, 7);
constexpr COLORREF kEnd = RGB(255, 10, 7);

COLORREF ColorOfStep(int step, int steps, bool swapped = false)
{
    // The channels of kStart and kEnd are written into these formulas, so they have to change
    // together. Swapping is not the same as counting backwards, since the divisions truncate: of 5
    // steps, swapped step 1 has red 255 - 63 = 192, but plain step 3 has 191. Fewer than 2 steps
    // would divide by zero.
    const int last = steps - 1;
    return swapped ? RGB(255 - step * 255 / last, 10 + step * 190 / last, 7)
                   : RGB(step * 255 / last, 200 - step * 190 / last, 7);
}

// Which step a pixel shows, worked out for that pixel alone.
struct StepModel {
    int W, H, N;

    // The last step whose share of the length starts at or before the place.
    int StepAt(int place, int length, int parts) const
    {
        // Going down from the last step lets the later one win where several start on the same
        // pixel. Over 10 pixels in 3 parts the steps start at 0, 3 and 6, so place 5 is in step 1;
        // over 9 pixels in 256 parts, place 0 already shows step 28.
        int step = N - 1;
        while (step * length / parts > place)
            --step;
        return step;
    }

    int Angle(int x, int y) const
    {
        const int column = StepAt(x, W, N);
        const int row = StepAt(y, H, N);
        // A row's bar begins at the column step before its own number, and a column's bar
        // likewise; where bars overlap, the higher step shows. At 10 by 7 in 3 steps, row 6 is in
        // step 2 but its bar starts at x = 3, so {4, 6} shows 2 and {0, 6} shows 0.
        const bool inRowBar = x >= std::max(row - 1, 0) * W / N;
        const bool inColumnBar = y >= std::max(column - 1, 0) * H / N;
        return std::max(inRowBar ? row : 0, inColumnBar ? column : 0);
    }

    int Step(UINT style, int x, int y) const
    {
        const int mx = W - 1 - x;
        const int my = H - 1 - y;
        // Twice the parts make the N steps fill half the length, from either edge to the middle.
        const int columnPair = StepAt(std::min(x, mx), W, 2 * N);
        const int rowPair = StepAt(std::min(y, my), H, 2 * N);
        switch (style) {
        case 1000: return StepAt(x, W, N);
        case 1002: return StepAt(y, H, N);
        case 1004: return StepAt((x + y) / 2, W + H, 2 * N);
        case 1006: return StepAt((mx + y) / 2, W + H, 2 * N);
        case 1008: return columnPair;
        case 1010: return rowPair;
        case 1012: return StepAt(std::min(x + y, mx + my), W + H, 2 * N);
        case 1014: return StepAt(std::min(mx + y, x + my), W + H, 2 * N);
        case 2000: return Angle(mx, my);
        case 2001: return Angle(mx, y);
        case 2002: return Angle(x, my);
        case 2003: return Angle(x, y);
        default: return std::min(columnPair, rowPair);
        }
    }
};

void ExpectModelled(UINT painted, UINT modelled, const StepModel& model)
{
    SCOPED_TRACE(testing::Message() << painted << " in " << model.N << " steps");
    const RECT area = gdi::RectAt({3, 2}, {model.W, model.H});
    const Canvas actual({area.right + 3, area.bottom + 3});
    EXPECT_EQ(EfxPaintGradient(actual.Dc(), &area, painted, kStart, kEnd, model.N), RESULT_SUCCESS);
    Canvas expected(actual.Size());
    expected.Paint([&](int x, int y) {
        if (!gdi::Contains(area, {x, y})) return kMarker;
        // A painted style other than the modelled one has the same steps with the two colours
        // exchanged.
        return ColorOfStep(model.Step(modelled, x - area.left, y - area.top), model.N, painted != modelled);
    });
    ExpectSamePicture(actual, expected);
}

TEST(GradientPainter, StraightEdgedStylesGiveEveryPixelTheColorOfItsStep)
{
    // The diagonal styles pair up crosswise: 1007 is the swapped form of 1004, and 1005 that of
    // 1006.
    constexpr std::pair<UINT, UINT> kPlainAndSwapped[] = {
        {1000, 1001}, {1002, 1003}, {1004, 1007}, {1006, 1005}, {1008, 1009}, {1010, 1011}, {1012, 1013},
        {1014, 1015}, {2000, 2004}, {2001, 2005}, {2002, 2006}, {2003, 2007}, {3000, 3001},
    };
    // In the last two models there are more steps than pixels along a side, so some steps get no
    // pixel of their own.
    for (const StepModel model : {StepModel{10, 7, 3}, {23, 41, 7}, {31, 12, 2}, {9, 5, 256}, {1, 1, 2}}) {
        for (const auto& [plain, swapped] : kPlainAndSwapped) {
            ExpectModelled(plain, plain, model);
            ExpectModelled(swapped, plain, model);
        }
    }
}

TEST(GradientPainter, EllipsesNestOnTheFirstColor)
{
    for (const UINT style : {4000, 4001}) {
        const Canvas canvas({80, 40});
        const RECT area = canvas.Bounds();
        EfxPaintGradient(canvas.Dc(), &area, style, kStart, kEnd, 4);
        for (int step = 0; step < 4; ++step) {
            // On the axes each of the 4 rings is 10 pixels wide and 5 high, so the samples fall in
            // its middle: x = 5, 15, 25, 35 and y = 37, 32, 27, 22.
            EXPECT_EQ(canvas.Pixel(10 * step + 5, 20), ColorOfStep(step, 4, style == 4001));
            EXPECT_EQ(canvas.Pixel(40, 37 - 5 * step), ColorOfStep(step, 4, style == 4001));
        }
        // {12, 7} is just inside the outer ellipse and {0, 0} is outside it, so the corners must
        // have the outer ring's colour.
        EXPECT_EQ(canvas.Pixel(12, 7), canvas.Pixel(0, 0));
        EXPECT_EQ(canvas.Count(kMarker), 0);
    }
}

TEST(GradientPainter, ConesTurnBothWaysFromTheirStart)
{
    constexpr std::pair<UINT, POINT> kStarts[] = {{5000, {-1, 0}}, {5001, {1, 0}},   {5002, {0, -1}},
                                                  {5003, {0, 1}},  {5004, {-2, -1}}, {5005, {-2, 1}},
                                                  {5006, {2, -1}}, {5007, {2, 1}}};
    constexpr int kSteps = 5;
    for (const auto& [style, start] : kStarts) {
        const Canvas canvas({120, 60});
        const RECT area = canvas.Bounds();
        EfxPaintGradient(canvas.Dc(), &area, style, kStart, kEnd, kSteps);
        EXPECT_EQ(canvas.Count(kMarker), 0) << style;
        for (int sector = -kSteps; sector < kSteps; ++sector) {
            // A sector spans 36 degrees, and the added half aims at its middle. Sectors -1 and 0
            // lie on either side of the start and both show step 0; -5 and 4 meet opposite it in
            // step 4.
            const double angle = std::atan2(start.y, start.x) + (sector + 0.5) * std::numbers::pi / kSteps;
            EXPECT_EQ(canvas.Pixel(60 + 25 * std::cos(angle), 30 + 25 * std::sin(angle)),
                      ColorOfStep(sector < 0 ? -sector - 1 : sector, kSteps))
                << style << ", sector " << sector;
        }
    }
}

TEST(GradientPainter, BottomUpRectanglePaintsDownFromItsTop)
{
    constexpr RECT kTopDown{2, 10, 20, 18};
    // The height is -8, and the picture has to be the one that runs 8 pixels down from the top, to
    // 18.
    constexpr RECT kBottomUp{2, 10, 20, 2};
    for (const UINT style : {1002, 1012, 2000, 4000, 5005}) {
        const Canvas actual({24, 24});
        const Canvas expected({24, 24});
        EfxPaintGradient(actual.Dc(), &kBottomUp, style, kStart, kEnd, 4);
        EfxPaintGradient(expected.Dc(), &kTopDown, style, kStart, kEnd, 4);
        ExpectSamePicture(actual, expected);
    }
}

TEST(GradientPainter, BadArgumentsAndEmptyRectanglesPaintNothing)
{
    const Canvas canvas({8, 8});
    const RECT area = canvas.Bounds();
    for (const UINT steps : {0U, 1U, 257U, ~0U})
        EXPECT_EQ(EfxPaintGradient(canvas.Dc(), &area, 1000, kStart, kEnd, steps), RESULT_INVALID_PARAMETER);
    // After 0, each number is one past the end of a group of styles.
    for (const UINT style : {0, 1016, 2008, 3002, 4002, 5008})
        EXPECT_EQ(EfxPaintGradient(canvas.Dc(), &area, style, kStart, kEnd, 2), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(EfxPaintGradient(nullptr, &area, 1000, kStart, kEnd, 2), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(EfxPaintGradient(canvas.Dc(), nullptr, 1000, kStart, kEnd, 2), RESULT_INVALID_PARAMETER);
    const RECT flat{0, 3, 8, 3};
    // An empty rectangle succeeds even with a style outside those groups, so emptiness has to be
    // settled before the style is.
    EXPECT_EQ(EfxPaintGradient(canvas.Dc(), &flat, 77, kStart, kEnd, 2), RESULT_SUCCESS);

    // Pattern style 1 succeeds without painting, which the count of all 64 pixels at the end
    // confirms.
    EXPECT_EQ(EfxPaintPattern(canvas.Dc(), &area, 1, kRed, kBlue), RESULT_SUCCESS);
    EXPECT_EQ(EfxPaintPattern(canvas.Dc(), &area, 8, kRed, kBlue), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(EfxPaintPattern(nullptr, &area, 0, kRed, kBlue), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(EfxPaintPattern(canvas.Dc(), nullptr, 0, kRed, kBlue), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(canvas.Count(kMarker), 64);
}

TEST(PatternPainter, HatchesRunInTheirDirectionsOnAnOpaqueBackground)
{
    constexpr RECT kArea{0, 0, 16, 16};
    const std::pair<UINT, std::string> kCases[] = {{0, ""},   {2, "-"},  {3, "|"},  {4, "/"},
                                                   {5, "\\"}, {6, "-|"}, {7, "/\\"}};
    for (const auto& [style, lines] : kCases) {
        const Canvas canvas({20, 20});
        // If the painter relied on this mode, the gaps between the hatch lines would keep the
        // marker colour and the two counts would fall short of 256.
        SetBkMode(canvas.Dc(), TRANSPARENT);
        EXPECT_EQ(EfxPaintPattern(canvas.Dc(), &kArea, style, kRed, kBlue), RESULT_SUCCESS);
        EXPECT_EQ(HatchLines(canvas, {}, kBlue), lines) << style;
        EXPECT_EQ(canvas.Count(kRed) + canvas.Count(kBlue), 16 * 16) << style;
        EXPECT_EQ(GetBkMode(canvas.Dc()), TRANSPARENT);
    }
}

TEST(GradientPainter, BothPaintersRespectTheContextAndSurviveFailures)
{
    // Being static, the rectangle can be used by the lambdas below without a capture.
    static constexpr RECT kArea{2, 3, 28, 17};
    const Painting paintings[] = {
        [](HDC dc) { return EfxPaintGradient(dc, &kArea, 5006, kStart, kEnd, 4); },
        [](HDC dc) { return EfxPaintPattern(dc, &kArea, 7, kRed, kBlue); },
    };
    for (const Painting& paint : paintings) {
        ExpectRespectForTheContext({30, 20}, paint);
        ExpectSoundFailures({30, 20}, OnFailure::PartlyPainted, paint);
    }
}

} // namespace
