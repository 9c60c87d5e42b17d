/*
 * Checks the arithmetic behind the spin button without creating a window: where its parts lie,
 * which lines draw its arrows, and how drags, double clicks and held arrows change a value or its
 * timing. The functions take plain numbers and rectangles, so the expected results can be worked
 * out by hand.
 */
#include "dialogs/color_picker/spin_geometry.h"
#include "platform/gdi/geometry.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(SpinGeometry, TheArrowsShareWhatTheMiddleLeaves)
{
    // The pair is where the upper arrow ends and the lower one begins: at height 20 the arrows get
    // 8 rows each and the middle 4. Without a middle they meet at 10.
    EXPECT_THAT(LayOutSpin(20, true), FieldsAre(8, 12));
    EXPECT_THAT(LayOutSpin(21, true), FieldsAre(8, 13));
    EXPECT_THAT(LayOutSpin(12, true), FieldsAre(5, 7));
    EXPECT_THAT(LayOutSpin(20, false), FieldsAre(10, 10));
}

TEST(SpinGeometry, AnArrowIsATriangleClearOfItsFrame)
{
    // Rows one pixel high grow by two pixels around column 7, giving widths 1, 3, 5 and 7, with
    // two rows left free above and below. A box one pixel high has no room for any.
    EXPECT_THAT(ArrowLines({0, 0, 15, 8}, ArrowTip::Up),
                ElementsAre(RECT{7, 2, 8, 3}, RECT{6, 3, 9, 4}, RECT{5, 4, 10, 5}, RECT{4, 5, 11, 6}));
    EXPECT_THAT(
        ArrowLines({0, 13, 15, 21}, ArrowTip::Down),
        ElementsAre(RECT{7, 18, 8, 19}, RECT{6, 17, 9, 18}, RECT{5, 16, 10, 17}, RECT{4, 15, 11, 16}));
    EXPECT_THAT(ArrowLines({0, 0, 15, 1}, ArrowTip::Up), ElementsAre());
}

TEST(SpinGeometry, ADragStaysInRangeAndReachesItsEndsByTheScreensEdges)
{
    constexpr SpinDrag kDrag{.Range = {0, 255}, .StartValue = 55, .RoomToRaise = 400, .RoomToLower = 600};
    EXPECT_EQ(DraggedValue(kDrag, -30), 25);
    EXPECT_EQ(DraggedValue(kDrag, 201), 255);
    // Both directions use the steeper of the two rates. Raising covers 200 values in 400 pixels
    // and lowering 55 in 600, so 41 pixels give 20.5, cut to 20: 75 upwards and 35 downwards.
    EXPECT_EQ(ScaledDraggedValue(kDrag, 41), 75);
    EXPECT_EQ(ScaledDraggedValue(kDrag, -41), 35);
    EXPECT_EQ(ScaledDraggedValue(kDrag, 400), 255);
    EXPECT_EQ(ScaledDraggedValue(kDrag, -600), 0);

    constexpr SpinDrag kAtTheEdge{.Range = {0, 255}, .StartValue = 55, .RoomToRaise = 1000, .RoomToLower = 0};
    EXPECT_EQ(ScaledDraggedValue(kAtTheEdge, 0), 55);
    // No room below counts as one pixel, so the rate is 55 values per pixel and one pixel up gives
    // 110.
    EXPECT_EQ(ScaledDraggedValue(kAtTheEdge, 1), 110);
}

TEST(SpinGeometry, ADoubleClickGoesToTheNearerEndOrFromOneToTheOther)
{
    // 127 is equally far from both ends and goes to the upper one.
    for (const auto& [from, to] : {std::pair{0, 254}, {254, 0}, {126, 0}, {127, 254}})
        EXPECT_EQ(DoubleClickedValue({0, 254}, from), to) << from;
}

TEST(SpinGeometry, AHeldArrowSpeedsUp)
{
    // After the first wait of 800, the interval is 150 less 10 per tick, down to a floor of 40
    // that is reached at tick 11.
    for (const auto& [ticks, wait] : {std::pair{0, 800U}, {1, 140U}, {10, 50U}, {11, 40U}, {99, 40U}})
        EXPECT_EQ(RepeatIntervalMs(ticks), wait) << ticks;
}

} // namespace
