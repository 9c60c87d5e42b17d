/*
 * Checks the arithmetic of scrolling and zooming on plain numbers, without a window: where content
 * is placed, which zoom fits, which bars are needed and how far the wheel goes.
 */
#include "dialogs/controls/scroll_geometry.h"
#include "platform/gdi/geometry.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollGeometry, AlignsContentOnlyAlongAnAxisWhereItIsSmaller)
{
    // Indexed by the alignment's value. The room left is 101 - 40 = 61 and 100 - 60 = 40, whose
    // halves round down to 30 and 20.
    constexpr POINT kOrigins[] = {{0, 0},   {30, 0}, {61, 0},  {0, 20},  {30, 20},
                                  {61, 20}, {0, 40}, {30, 40}, {61, 40}, {0, 0}};
    for (int mode = 0; mode < std::ssize(kOrigins); ++mode) {
        const auto alignment = static_cast<ContentAlignment>(mode);
        EXPECT_EQ(AlignedOrigin(alignment, {40, 60}, {101, 100}, {}), kOrigins[mode]) << mode;
        EXPECT_EQ(AlignedOrigin(alignment, {400, 60}, {101, 100}, {7, 0}), (POINT{-7, kOrigins[mode].y}));
    }
}

TEST(ScrollGeometry, FitsAndZoomsWithinItsLimits)
{
    EXPECT_EQ(FittingZoom({200, 100}, {100, 100}), 50);
    EXPECT_EQ(FittingZoom({100, 300}, {200, 200}), 66);
    EXPECT_EQ(FittingZoom({10, 10}, {500, 500}), 1000);
    EXPECT_EQ(FittingZoom({}, {500, 500}), 1);
    EXPECT_EQ(ZoomedRect({0, 0, 5, 5}, 10), (RECT{0, 0, 1, 1}));
    // Fractions are cut towards zero: -4.5 gives -4 and 7.5 gives 7.
    EXPECT_EQ(ZoomedRect({-3, 3, 5, 7}, 150), (RECT{-4, 4, 7, 10}));
}

TEST(ScrollGeometry, LetsOneBarCallForTheOther)
{
    struct Case {
        SIZE Content;
        bool Horizontal;
        bool Vertical;
        POINT Offset;
    };
    // The vertical bar takes 10 of the width and the horizontal one 20 of the height. A width of
    // 90 still fits beside the vertical bar, but 91 calls for the other bar too, and the offset is
    // then held to 91 - 90 = 1 and 120 - 80 = 40.
    constexpr Case kCases[] = {
        {.Content = {100, 100}},
        {.Content = {90, 120}, .Vertical = true, .Offset = {0, 20}},
        {.Content = {200, 80}, .Horizontal = true, .Offset = {50, 0}},
        {.Content = {91, 120}, .Horizontal = true, .Vertical = true, .Offset = {1, 40}},
        {.Content = {101, 81}, .Horizontal = true, .Vertical = true, .Offset = {11, 1}},
    };
    for (const Case& c : kCases) {
        const ScrollBarState state = ComputeScrollBarState(c.Content, {100, 100}, {10, 20}, {50, 50});
        EXPECT_EQ(std::tuple(state.NeedsHorizontal, state.NeedsVertical, state.Offset),
                  std::tuple(c.Horizontal, c.Vertical, c.Offset));
    }
}

TEST(ScrollGeometry, TurnsTheWheelIntoLinesUpToAPage)
{
    EXPECT_EQ(WheelDistance(-120, 3, 10, 100), 30);
    EXPECT_EQ(WheelDistance(40, 3, 10, 100), -10);
    // Five notches make 150, cut to the page of 100.
    EXPECT_EQ(WheelDistance(-600, 3, 10, 100), 100);
    EXPECT_EQ(WheelDistance(600, 3, 10, 100), -100);
    EXPECT_EQ(WheelDistance(120, WHEEL_PAGESCROLL, 10, 100), -100);
}

} // namespace
