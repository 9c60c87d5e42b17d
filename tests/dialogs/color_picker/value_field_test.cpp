// The value field, and through it its numeric edit and its spin button.
#include "dialogs/color_picker/value_field.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/beep_counter.h"
#include "tests/support/dialog_driver.h"

#include <gmock/gmock.h>

#include <string_view>
#include <utility>

namespace {

using testing::ElementsAre;

using Report = std::pair<UINT, int>;
constexpr UINT kChange = 1;
constexpr UINT kEditEnd = 33;
// With this flag, changes made by the spin are held until the mouse is released or loses its
// capture, and then come as one report.
constexpr UINT kHoldBack = 2;
constexpr UINT_PTR kRepeatTimer = 99;

// Of a spin that is 21 pixels high.
constexpr int kUpArrow = 3;
// At height 21 the upper arrow takes rows 0 to 7, the drag part 8 to 12 and the lower arrow the
// rest, so the three constants fall one in each part.
constexpr int kDragPart = 10;
constexpr int kDownArrow = 18;

class ValueField : public testing::Test {
protected:
    void SetUp() override
    {
        // Records the code and value of each notification. The cast relies on ValueNotify
        // beginning with its NMHDR.
        host.Answer = [&](const NMHDR& header) {
            EXPECT_EQ(header.idFrom, 7U);
            reports_.emplace_back(header.code, reinterpret_cast<const ValueNotify&>(header).Value);
            return 0;
        };
        // The height of 21 pixels is what the arrow and drag positions above are measured for.
        ASSERT_TRUE(field.CreateCtrlWindow(host.Handle(), {10, 200, 80, 221}, 7, 0));
        edit = field.Item<wnd::Edit>(1000);
        spin = field.Item(1001);
    }

    // Empties the record as it returns it, so a check sees the reports since the previous one.
    std::vector<Report> TakeReports() { return std::exchange(reports_, {}); }

    // Sends characters straight to the edit without key-down messages, so a backspace is the
    // character \b.
    void Type(std::string_view keys) const
    {
        for (const char key : keys)
            edit.Send(WM_CHAR, key);
    }

    // Giving the focus to the host is what ends the edit: the field then clamps its text and,
    // unless told to be silent, sends kEditEnd.
    void TypeOverAndLeave(std::string_view keys) const
    {
        edit.Focus();
        edit.SelectAll();
        Type(keys);
        host.Focus();
    }

    // The y may lie outside the spin, even above it as a negative number, as happens with a
    // captured mouse. It travels in 16 bits, so it must fit a signed short.
    void Mouse(UINT message, int y) const { spin.Send(message, 0, MAKELPARAM(5, y)); }

    void Press(int y) const
    {
        Mouse(WM_MOUSEMOVE, y);
        Mouse(WM_LBUTTONDOWN, y);
    }

    ControlHost host;
    CQXValueCombo field{{0, 255}, 128};
    wnd::Edit edit;
    wnd::WindowRef spin;

private:
    std::vector<Report> reports_;
};

TEST_F(ValueField, TakesDigitsAndKeepsTheSignInFront)
{
    // A digit typed before the sign lands behind it, so 5 at the start of -12 gives -512. A minus
    // typed anywhere goes to the front after the selection is deleted: 123 with the 2 selected
    // becomes -13. It is refused with a beep on 0 or on a number that has one already. A plus
    // removes the sign, and a second plus has nothing to remove and beeps.
    constexpr struct {
        const char* Before;
        wnd::Range Selection;
        const char* Keys;
        const char* After;
        int Caret;
        int Beeps;
    } kCases[] = {
        {"-12", {0, 0}, "5", "-512", 2, 0}, {"12", {2, 2}, "-", "-12", 1, 0},
        {"", {0, 0}, "-4", "-4", 2, 0},     {"123", {1, 2}, "-", "-13", 1, 0},
        {"12", {0, 2}, "-", "-", 1, 0},     {"0", {1, 1}, "-", "0", 1, 1},
        {"-1", {2, 2}, "-", "-1", 2, 1},    {"-7", {2, 2}, "++", "7", 1, 1},
        {"1", {1, 1}, ".x 2", "12", 2, 3},  {"12", {2, 2}, "\b", "1", 1, 0},
    };
    BeepCounter beeps;
    field.SetValueRange({-999, 999});
    for (const auto& test : kCases) {
        SCOPED_TRACE(std::string(test.Keys) + " into " + test.Before);
        edit.SetText(test.Before);
        edit.Select(test.Selection.Min, test.Selection.Max);
        Type(test.Keys);
        EXPECT_EQ(edit.Text(), test.After);
        EXPECT_THAT(edit.Selection(), testing::FieldsAre(test.Caret, test.Caret));
        EXPECT_EQ(beeps.Take(), test.Beeps);
    }

    // The last case left 1 in the edit. With a minimum of 0 the minus is refused, although the
    // same key was accepted under the wider range.
    field.SetValueRange({0, 999});
    Type("-");
    EXPECT_EQ(edit.Text(), "1");
    EXPECT_EQ(beeps.Take(), 1);
}

TEST_F(ValueField, PastesOnlyNumbers)
{
    // A paste is judged by the text it would produce and taken whole or not at all. Pasting -7
    // over all of -5 gives -7, but over the 5 alone it would give --7, so the text stays -5 with
    // its selected digit kept.
    constexpr struct {
        int Minimum;
        const char* Before;
        wnd::Range Selection;
        const char* Pasted;
        const char* After;
    } kCases[] = {
        {-99, "", {0, 0}, "-12", "-12"}, {-99, "", {0, 0}, "1.5", ""},    {-99, "", {0, 0}, "--1", ""},
        {-99, "-5", {0, 2}, "-7", "-7"}, {-99, "-5", {1, 2}, "-7", "-5"}, {0, "", {0, 0}, "-12", ""},
        {0, "1", {1, 1}, "23", "123"},
    };
    for (const auto& test : kCases) {
        field.SetValueRange({test.Minimum, 255});
        edit.SetText(test.Before);
        edit.Select(test.Selection.Min, test.Selection.Max);
        PutOnClipboard(host.Handle(), test.Pasted);
        edit.Send(WM_PASTE);
        EXPECT_EQ(edit.Text(), test.After) << test.Pasted << " into " << test.Before;
    }
}

TEST_F(ValueField, LimitsItsTextByItsRange)
{
    // The limit is the length of the longer bound plus one: 255 has three characters and gives 4,
    // -128 has four and gives 5, and 0 gives 2.
    for (const auto& [range, limit] : {std::pair{wnd::Range{0, 255}, 4}, {{-128, 127}, 5}, {{0, 0}, 2}}) {
        field.SetValueRange(range);
        EXPECT_EQ(edit.Send(EM_GETLIMITTEXT), limit);
    }
}

// Given the number that it shows already, as one typed beyond the old range, the field reports it and puts
// the caret after it as it does for a new text.
TEST_F(ValueField, TakesTheNumberThatItShowsAsANewOne)
{
    edit.Focus();
    edit.SelectAll();
    Type("300");
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 3}, Report{kChange, 30}, Report{kChange, 255}));
    // Selecting the whole text first makes the caret check meaningful, as a selection of 0 to 3
    // must collapse to 3.
    edit.SelectAll();
    field.SetValueRange({0, 999}, 300);
    EXPECT_EQ(edit.Text(), "300");
    EXPECT_THAT(edit.Selection(), testing::FieldsAre(3, 3));
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 300}));
    // 300 lies within the new range, so leaving the field has nothing to clamp and sends just the
    // end report.
    host.Focus();
    EXPECT_EQ(edit.Text(), "300");
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kEditEnd, 300}));
}

// The text stays as typed until the field is left.
TEST_F(ValueField, ReportsWhatLeavingWouldGiveAsItIsTypedAndClampsTheTextWhenLeft)
{
    EXPECT_EQ(edit.Text(), "128");
    edit.Focus();
    edit.SelectAll();
    Type("300");
    EXPECT_EQ(edit.Text(), "300");
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 3}, Report{kChange, 30}, Report{kChange, 255}));
    host.Focus();
    EXPECT_EQ(edit.Text(), "255");
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kEditEnd, 255}));

    field.SetValueRange({10, 255});
    edit.Focus();
    edit.SelectAll();
    // Deleting the selected text leaves an empty edit, which counts as the minimum, so the report
    // says 10 while nothing is shown yet.
    Type("\b");
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 10}));
    host.Focus();
    EXPECT_EQ(edit.Text(), "10");
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kEditEnd, 10}));

    // This flag silences both kinds of report, the changes while typing and the one on leaving.
    field.SetNotifyFlags(1);
    TypeOverAndLeave("300");
    EXPECT_THAT(TakeReports(), ElementsAre());
}

TEST_F(ValueField, AHeldArrowStepsAtOnceAndThenFromItsTimersSecondTick)
{
    // The press itself steps 128 to 127. The first of the three ticks does nothing and the other
    // two give 126 and 125; the tick sent after the release must not step again.
    Press(kDownArrow);
    EXPECT_TRUE(edit.HasFocus());
    for (int tick = 0; tick < 3; ++tick)
        spin.Send(WM_TIMER, kRepeatTimer);
    Mouse(WM_LBUTTONUP, kDownArrow);
    spin.Send(WM_TIMER, kRepeatTimer);
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 127}, Report{kChange, 126}, Report{kChange, 125}));

    // From 125 the press and two effective ticks reach 128, reported once, on release.
    field.SetNotifyFlags(kHoldBack);
    Press(kUpArrow);
    for (int tick = 0; tick < 3; ++tick)
        spin.Send(WM_TIMER, kRepeatTimer);
    EXPECT_THAT(TakeReports(), ElementsAre());
    Mouse(WM_LBUTTONUP, kUpArrow);
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 128}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ValueField, ADragFollowsThePointerUntilItIsReleasedOrLosesTheMouse)
{
    // The drag point's screen y is also the number of pixels above it, so moving up by that much
    // reaches the screen's top edge, where the value must be at its maximum.
    const int toScreenTop = spin.ToScreen({0, kDragPart}).y;
    field.SetNotifyFlags(kHoldBack);
    Press(kDragPart);
    Mouse(WM_MOUSEMOVE, kDragPart - toScreenTop);
    EXPECT_EQ(edit.Text(), "255");
    Mouse(WM_MOUSEMOVE, kDragPart - 40);
    // Losing the capture ends the drag like a release: the held value is reported, and the move
    // that follows must not change it.
    ReleaseCapture();
    Mouse(WM_MOUSEMOVE, kDragPart);
    // The remaining 127 values up to 255 are spread over the pixels above the press, with the
    // fraction cut off. If there were 400 of them, 40 pixels would add 12 and give 140.
    const int dragged = 128 + 40 * 127 / toScreenTop;
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, dragged}));

    Press(kDragPart);
    // Releasing a whole screen height lower takes the value to 0 without a move message in
    // between, so the release position counts as well.
    Mouse(WM_LBUTTONUP, kDragPart + GetSystemMetrics(SM_CYSCREEN));
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 0}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ValueField, ADoubleClickOnTheDragPartJumpsToAnEnd)
{
    const UINT usualMs = GetDoubleClickTime();
    // Press sends plain button-down messages, so the spin has to recognise the double click by
    // time. The long limit keeps a slow run within it. The setting is system-wide and is put back
    // before the check.
    SetDoubleClickTime(5000);
    for (int click = 0; click < 2; ++click) {
        Press(kDragPart);
        Mouse(WM_LBUTTONUP, kDragPart);
    }
    SetDoubleClickTime(usualMs);
    // 255 is 127 away from 128 and 0 is 128 away, so the upper end is the nearer. The first click
    // alone reports nothing.
    EXPECT_THAT(TakeReports(), ElementsAre(Report{kChange, 255}));
}

TEST_F(ValueField, ItsPartsAreDisabledWithIt)
{
    // Row 4 in the middle column lies inside the upper arrow's triangle.
    const POINT inArrow{gdi::Width(spin.Bounds()) / 2, 4};
    EXPECT_EQ(host.Screenshot(spin).Pixel(inArrow.x, inArrow.y), kBlack);
    field.Enable(false);
    // Windows does not mark a child as disabled when its parent is, so the field has to pass the
    // state on to its edit and spin.
    EXPECT_FALSE(edit.IsEnabled());
    EXPECT_EQ(host.Screenshot(spin).Pixel(inArrow.x, inArrow.y), GetSysColor(COLOR_GRAYTEXT));
}

} // namespace
