/*
 * Checks the plane geometry helpers on whole screen points, where y grows downwards. The cases pin
 * how each helper rounds as well as its formula, because a different rounding moves points by a
 * pixel.
 */
#include "dialogs/color_picker/models/plane_geometry.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <numbers>
#include <utility>

namespace {

TEST(PlaneGeometry, RoundsByTheFirstDecimalAlone)
{
    // A half goes away from zero on both sides: 2.5 gives 3 and -0.5 gives -1.
    constexpr std::pair<double, int> kCases[] = {{3.0, 3},   {1.96, 2}, {2.04, 2},  {2.49, 2}, {2.5, 3},
                                                 {-0.5, -1}, {-0.4, 0}, {-2.3, -2}, {-2.7, -3}};
    for (const auto& [value, rounded] : kCases)
        EXPECT_EQ(DlgRoundByFirstDecimal(value), rounded) << value;
}

TEST(PlaneGeometry, LinesCrossAtTheSamePointInEitherOrder)
{
    // This is y = x / 2 + 1. The third line, y = 20 - 2x, meets it at 7.6, 4.8, which rounds to 8,
    // 5. The first line is vertical, and the last is parallel and gives 0, 0.
    const AxisLine sloping = LineThrough({2, 2}, 0.5);
    const std::pair<AxisLine, POINT> cases[] = {
        {LineThrough({10, 7}, DlgLineSlope({5, 1}, {5, 9})), {10, 6}},
        {LineThrough({3, 9}, 0), {16, 9}},
        {LineThrough({0, 20}, DlgLineSlope({1, 1}, {2, -1})), {8, 5}},
        {LineThrough({0, 30}, 0.5), {0, 0}},
    };
    for (const auto& [line, crossing] : cases) {
        EXPECT_EQ(DlgIntersectLines(line, sloping), crossing);
        EXPECT_EQ(DlgIntersectLines(sloping, line), crossing);
    }
}

TEST(PlaneGeometry, WalksAlongALineTowardsItsEnd)
{
    constexpr POINT kStart{200, 200};
    // Each end is 100 pixels away. Towards 280, 260 the point is 200 + 25.6 and 200 + 19.2, cut to
    // 225, 219.
    constexpr std::pair<POINT, POINT> kEndsAndPoints[] = {
        {{200, 300}, {200, 232}}, {{200, 100}, {200, 168}}, {{300, 200}, {232, 200}},
        {{100, 200}, {168, 200}}, {{280, 260}, {225, 219}}, {{120, 260}, {174, 219}},
    };
    for (const auto& [end, point] : kEndsAndPoints)
        EXPECT_EQ(DlgPointOnLine(kStart, end, 32, 100), point) << end;

    // A distance of zero must return the start itself, whatever the slope.
    for (int y = 1; y < 200; ++y)
        EXPECT_EQ(DlgPointOnLine({84, y}, {0, y * 3 / 2}, 0, 1000), (POINT{84, y}));
}

TEST(PlaneGeometry, AnglesTurnCounterClockwiseOnTheScreen)
{
    constexpr POINT kCentre{50, 50};
    EXPECT_EQ(DlgPointAngle(kCentre, kCentre), 0);
    EXPECT_DOUBLE_EQ(DlgPointAngle({50, 40}, kCentre), std::numbers::pi / 2);
    EXPECT_EQ(static_cast<int>(DlgRadToDeg(DlgPointAngle({40, 60}, kCentre))), -135);
    EXPECT_EQ(DlgPolarPoint(0, 10, kCentre), (POINT{60, 50}));
    EXPECT_EQ(DlgPolarPoint(90, 10, kCentre), (POINT{50, 40}));
    // The offset of 7.78 is cut to 7 before it is added, which gives 43 and 57.
    EXPECT_EQ(DlgPolarPoint(225, 11, kCentre), (POINT{43, 57}));
}

} // namespace
