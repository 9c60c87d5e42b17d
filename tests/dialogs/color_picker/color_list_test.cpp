/*
 * Checks the colour list and the grid arithmetic beneath it, mostly by sending window messages to
 * a real list inside a host window. The host collects the notification codes that the list sends,
 * and the tests compare these with the selection and with pixels of screenshots. A test on the
 * fixture starts with twelve colours and an emptied record of codes, so what it finds there comes
 * from its own steps. Mouse positions are worked out for six columns and no scrolling.
 */
#include "dialogs/color_picker/color_list.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The index becomes the red byte, so colours 0 to 255 all differ and a count of pixels belongs to
// one cell.
constexpr COLORREF ColorNumber(int index) { return RGB(index, 102, 51); }

TEST(CellGrid, CentresWholeColumnsAndHasAtLeastOne)
{
    constexpr CellGrid kGrid({}, 130, 256);
    // 130 / 19 gives six whole columns, 256 colours then need 43 rows, and the 16 pixels left over
    // are halved into a left margin of 8.
    EXPECT_EQ(kGrid.ContentSize(), (SIZE{6 * 19, 43 * 19}));
    // Column 1 of row 1 starts at 8 + 19 + 1 = 28 across and 19 + 1 = 20 down. The right edge, 44,
    // is already outside the cell.
    EXPECT_EQ(kGrid.CellRect(7), (RECT{28, 20, 44, 36}));
    EXPECT_EQ(kGrid.CellAt({43, 35}), 7);
    EXPECT_EQ(kGrid.CellAt({44, 35}), std::nullopt);
    EXPECT_EQ(CellGrid({}, 10, 3).ContentSize(), (SIZE{19, 3 * 19}));
}

// Its client area is 130 x 100: six columns, and five rows without a scroll bar.
class ColorList : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(list.CreateCtrlWindow("", {10, 10, 142, 112}, host.Handle(), 7));
        GrowTo(12);
    }

    void GrowTo(int count)
    {
        // Starts at the present count, so a later call adds only what is missing.
        for (int index = list.GetColorCount(); index < count; ++index)
            ASSERT_TRUE(list.InsertColor(ColorNumber(index), index));
        host.Codes.clear();
    }

    void Mouse(UINT message, int cell, UINT keys = 0) const
    {
        // The middle of a cell: 8 + 1 + 8 = 17 across and 1 + 8 = 9 down, in client coordinates.
        list.Send(message, keys, MAKELPARAM(17 + cell % 6 * 19, 9 + cell / 6 * 19));
    }

    std::vector<int> Click(int cell, UINT keys = 0) const
    {
        Mouse(WM_LBUTTONDOWN, cell, keys);
        Mouse(WM_LBUTTONUP, cell, keys);
        return list.GetSelection();
    }

    ControlHost host;
    CQXColorListCtrl list;
};

TEST_F(ColorList, ChangesOfContentClearTheSelectionAndBadIndicesChangeNothing)
{
    // Each call must return false for the next one to run at all. With twelve colours, 12 is still
    // a place to insert at, but no index to read, select or remove.
    EXPECT_FALSE(list.InsertColor(kRed, 13) || list.InsertColor(kRed, -1) || list.RemoveColor(12) ||
                 list.SelectColor(12) || list.SelectColor(-2) || list.GetColorAt(12));
    EXPECT_THAT(host.Codes, ElementsAre());

    EXPECT_TRUE(list.SelectColor(11) && list.InsertColor(kRed, 1) && list.RemoveColor(0));
    EXPECT_EQ(list.GetColorAt(0), kRed);
    EXPECT_THAT(list.GetSelection(), ElementsAre());
    // Deselecting reports code 2 even though the changes of content have already emptied the
    // selection.
    EXPECT_TRUE(list.SelectColor(-1));
    list.RemoveAllColors();
    EXPECT_EQ(list.GetColorCount(), 0);
    EXPECT_THAT(host.Codes, ElementsAre(2, 4, 4, 2, 4));
}

TEST_F(ColorList, FramesPlainHoveredAndSelectedCellsApart)
{
    Click(2);
    Mouse(WM_MOUSEMOVE, 1);
    // The window's edge moves everything by one pixel.
    const auto corner = [&](int cell, int inset) {
        return host.Screenshot(list).Pixel(1 + 9 + cell * 19 + 15 - inset, 1 + 1 + 15 - inset);
    };
    EXPECT_EQ(corner(0, 0), kBlack);
    // A frame one pixel wide leaves 14 x 14 of the cell's 16 x 16. The selected cell's frame is
    // two wide and leaves 12 x 12.
    EXPECT_EQ(host.Screenshot(list).Count(ColorNumber(0)), 14 * 14);
    EXPECT_EQ(corner(1, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(corner(2, 0), kWhite);
    EXPECT_EQ(host.Screenshot(list).Count(ColorNumber(2)), 12 * 12);

    // The real pointer is elsewhere.
    list.Send(WM_TIMER, 10);
    EXPECT_EQ(corner(1, 0), kBlack);
}

TEST_F(ColorList, ItsTooltipGivesTheHoveredColor)
{
    Mouse(WM_MOUSEMOVE, 9);
    Mouse(WM_MOUSEMOVE, 9);
    EXPECT_THAT(host.Codes, ElementsAre(1));

    char text[80]{};
    TTTOOLINFOA tool{.cbSize = TTTOOLINFOA_V1_SIZE, .hwnd = list.Handle(), .uId = 1, .lpszText = text};
    wnd::WindowRef(FindWindowA(TOOLTIPS_CLASSA, nullptr)).Send(TTM_GETTOOLINFOA, 0, &tool);
    EXPECT_STREQ(text, "RGB: 9, 102, 51");
    EXPECT_EQ(tool.rect, (RECT{9, 0, 121, 100}));
}

TEST_F(ColorList, CtrlAndShiftExtendTheSelectionWhereThatIsAllowed)
{
    Click(2);
    EXPECT_THAT(Click(5, MK_SHIFT), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(Click(0, MK_CONTROL), ElementsAre(2, 3, 4, 5, 0));
    EXPECT_THAT(Click(3), ElementsAre(2, 3, 4, 5, 0));
    EXPECT_THAT(Click(3), ElementsAre(3));
    // The range starts at the cell clicked before, so backwards it is listed from 3 down to 0.
    EXPECT_THAT(Click(0, MK_SHIFT), ElementsAre(3, 2, 1, 0));
    list.EnableMultiSelect(false);
    EXPECT_THAT(Click(1, MK_CONTROL), ElementsAre(1));
    EXPECT_THAT(Click(12), ElementsAre(1));
    EXPECT_THAT(host.Codes, testing::AllOf(testing::SizeIs(7), testing::Each(2)));
}

TEST_F(ColorList, ReportsDragsDoubleClicksAndRightClicks)
{
    const auto drag = [&] {
        for (const UINT message : {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_MOUSEMOVE, WM_LBUTTONUP, WM_MOUSEMOVE})
            Mouse(message, 0);
    };
    Mouse(WM_LBUTTONDBLCLK, 0);
    drag();
    EXPECT_EQ(GetCapture(), nullptr);
    list.EnableDragReorder(false);
    drag();
    Mouse(WM_LBUTTONDBLCLK, 0);
    Mouse(WM_RBUTTONUP, 0);
    EXPECT_THAT(host.Codes, ElementsAre(2, 1, 5, 5, 6, 2, 3, 7));
}

TEST_F(ColorList, ScrollsOnlyDownwardsAndBringsTheSelectionIntoView)
{
    // The colour that brings the bar also leaves room for fewer columns.
    GrowTo(31);
    EXPECT_EQ(list.Style() & (WS_HSCROLL | WS_VSCROLL), WS_VSCROLL);

    GrowTo(200);
    list.SelectColor(103);
    // With five columns colour 103 is in row 20, whose cells start at 20 * 19 + 1 = 381. The list
    // stops 3 pixels short of that.
    EXPECT_EQ(list.GetScrollOffset(), (POINT{0, 20 * 19 + 1 - 3}));
    EXPECT_EQ(host.Screenshot(list).Count(ColorNumber(103)), 12 * 12);
    // The click lands 378 + 9 = 387 pixels down the content, in row 20, which begins with colour
    // 100.
    EXPECT_THAT(Click(0), ElementsAre(100));
}

} // namespace
