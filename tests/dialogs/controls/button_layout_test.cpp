/*
 * Checks where a button's image and caption go, how large a button must be to hold them, and how a
 * long caption is broken into balanced lines. It works on sizes and style bits without a window or
 * a font; a small function stands for measuring wrapped text.
 */
#include "dialogs/controls/button_layout.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace {

constexpr ButtonContent kBoth{.Image = {16, 16}, .Caption = {30, 10}};

TEST(ButtonLayout, PlacesThePartsByStyleAndNarrowsWhatDoesNotFit)
{
    struct Case {
        DWORD Style;
        SIZE Face;
        RECT Image;
        RECT Caption;
    };
    // Beside each other the parts with their margins are 70 wide, so on a face of 100 they start
    // at 15: the image at 15 + 5 and the caption at 15 + 26 + 7 = 48. In the last two cases the
    // parts shrink to fit, down to empty rectangles whose right side does not fall below the left.
    constexpr Case kCases[] = {
        {0, {100, 60}, {20, 22, 36, 38}, {48, 25, 78, 35}},
        {BS_LEFT | BS_VCENTER, {100, 60}, {5, 22, 21, 38}, {33, 25, 63, 35}},
        {BS_RIGHT, {100, 60}, {35, 22, 51, 38}, {63, 25, 93, 35}},
        {BS_TOP | BS_CENTER, {100, 60}, {42, 5, 58, 21}, {35, 21, 65, 31}},
        {BS_BOTTOM | BS_RIGHT, {100, 60}, {79, 39, 95, 55}, {63, 6, 93, 16}},
        {0, {50, 20}, {5, 5, 21, 15}, {33, 6, 43, 14}},
        {0, {4, 4}, {5, 5, 5, 5}, {11, 6, 11, 6}},
    };
    for (const Case& c : kCases) {
        const ButtonParts parts = PlaceButtonParts(gdi::RectOf(c.Face), kBoth, c.Style);
        EXPECT_EQ(parts.Image, c.Image) << c.Style << " in " << c.Face;
        EXPECT_EQ(parts.Caption, c.Caption) << c.Style << " in " << c.Face;
    }
    EXPECT_EQ(PlaceButtonParts({0, 0, 100, 60}, {.Caption = {30, 10}}, 0).Caption, (RECT{35, 25, 65, 35}));
}

TEST(ButtonLayout, NeedsRoomForThePartsAndTheirMargins)
{
    // The image needs 5 pixels around it, making 26 by 26, and the caption 7 at the sides and 6
    // above and below, making 44 by 22. Side by side the widths add up to 70; stacked, the heights
    // add up to 48.
    EXPECT_EQ(SizeForButtonParts(kBoth, 0), (SIZE{70, 26}));
    EXPECT_EQ(SizeForButtonParts(kBoth, BS_TOP), (SIZE{44, 48}));
    EXPECT_EQ(SizeForButtonParts({.Caption = {30, 10}}, 0), (SIZE{44, 22}));
}

TEST(ButtonLayout, BalancesAWrappedCaptionAndGivesUpOnOneThatCannotBe)
{
    // 270 pixels of text that breaks anywhere, in lines 10 high.
    const auto wrapped = [](int width) { return SIZE{width, (270 + width - 1) / width * 10}; };
    // At a width of 80 the text needs four lines, hence 40 high.
    EXPECT_EQ(BalancedCaptionSize({270, 10}, wrapped), (SIZE{80, 40}));

    // Here a narrow width yields a wide text and the reverse, so a search that waits for the size
    // to settle would not end. Either size will do as the answer.
    const auto swinging = [](int width) { return width < 50 ? SIZE{100, 10} : SIZE{10, 100}; };
    EXPECT_THAT(BalancedCaptionSize({100, 10}, swinging), testing::AnyOf(SIZE{100, 10}, SIZE{10, 100}));
}

} // namespace
