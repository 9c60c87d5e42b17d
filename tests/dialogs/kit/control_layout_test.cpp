/*
 * Checks how ShowControlGroups closes the gaps that hidden rows leave, and how often it moves a
 * control to do so. The fixture builds a column of hidden static controls, and a hook on
 * MoveWindow counts the moves of each window before passing them on. Tests then compare the tops
 * of the shown controls and the counts in movesOf.
 */
#include "dialogs/kit/control_layout.h"
#include "platform/window/module.h"
#include "tests/support/import_hook.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Each row has a bit of its own, so that a set of rows to show is written as an OR of them.
constexpr UINT kFirst = 1;
constexpr UINT kSecond = 2;
constexpr UINT kThird = 4;
constexpr UINT kFourth = 8;

// Four rows of 10 pixels, from the top: a control in the first, two in each of the others.
constexpr ControlGroup kColumn[] = {
    {kFirst, {11}},
    {kSecond, {21, 22}},
    {kThird, {31, 32}},
    {kFourth, {41, 42}},
};

// Global because the hook is a plain function without access to the fixture.
std::map<HWND, int> movesOf;

BOOL WINAPI CountedMove(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    ++movesOf[window];
    return ScopedImportHook<MoveWindow>::Original(window, x, y, width, height, repaint);
}

class ControlLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog_ = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, wnd::Module(),
                                  nullptr);
        for (const ControlGroup& row : kColumn) {
            for (const int id : row.Ids) {
                // A zero stands for no control, as in a row that has fewer than the others.
                if (id == 0) continue;
                // The id gives the place: 42 lies at x = 2 * 20 = 40 and y = 4 * 10 = 40.
                CreateWindowExA(0, "Static", "", WS_CHILD, (id % 10) * 20, (id / 10) * 10, 15, 8, dialog_,
                                reinterpret_cast<HMENU>(id), wnd::Module(), nullptr);
            }
        }
        // The map outlives each test, and its counts would otherwise carry over into the next.
        movesOf.clear();
    }
    void TearDown() override { DestroyWindow(dialog_); }

    // Each shown control with its top.
    std::map<int, int> ShownTops() const
    {
        std::map<int, int> tops;
        for (HWND child = GetWindow(dialog_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            // Reads the control's own style bit. IsWindowVisible would also ask about the parent,
            // which stays hidden here.
            if (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)
                tops[GetDlgCtrlID(child)] = wnd::WindowRef(child).Bounds().top;
        }
        return tops;
    }

    int MostMovesOfOne() const
    {
        int most = 0;
        for (const auto& [window, moves] : movesOf)
            most = std::max(most, moves);
        return most;
    }

    HWND dialog_ = nullptr;
};

// Two hidden rows above the last: it rises by both at once.
TEST_F(ControlLayout, MovesEachControlOnceByEveryRowHiddenAboveIt)
{
    const ScopedImportHook<MoveWindow> hook("MoveWindow", CountedMove);
    ShowControlGroups(wnd::WindowRef(dialog_), kColumn, kFirst | kFourth);
    EXPECT_THAT(ShownTops(), ElementsAre(Pair(11, 10), Pair(41, 20), Pair(42, 20)));
    // Closing the gaps one row at a time would give the same tops but move 41 twice, from 40 to 30
    // and then to 20.
    EXPECT_EQ(MostMovesOfOne(), 1);
}

TEST_F(ControlLayout, LeavesInPlaceWhatHasNoReasonToMove)
{
    const ScopedImportHook<MoveWindow> hook("MoveWindow", CountedMove);
    ShowControlGroups(wnd::WindowRef(dialog_), kColumn, kFirst | kSecond | kThird | kFourth);
    // A shift by nothing must not reach MoveWindow either.
    DlgMoveControl(wnd::WindowRef(dialog_), 21, 0, 0);
    EXPECT_THAT(ShownTops(), ElementsAre(Pair(11, 10), Pair(21, 20), Pair(22, 20), Pair(31, 30), Pair(32, 30),
                                         Pair(41, 40), Pair(42, 40)));
    EXPECT_TRUE(movesOf.empty());
}

} // namespace
