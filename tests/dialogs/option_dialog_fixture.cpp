/*
 * Sets up the host that an option dialog is shown to, and checks after the test that the dialog
 * left it as it was. SetUp gives the image known paint adjustments, and TearDown compares them,
 * the status callback, the owner and the beeps. Between the two, the helpers act on a dialog
 * through DialogDriver or judge its state. Beeps are taken as they are checked, so the order of
 * those checks matters.
 */
#include "tests/dialogs/option_dialog_fixture.h"

#include "dialogs/color_picker/color_button.h"

#include <stdexcept>

namespace {

// SetUp stores these on the image and TearDown expects them back, so a dialog that changes them
// for its own painting has to restore them.
constexpr int kHostPercent = 80;
constexpr int kHostShift = 100;
constexpr int kHostBrightness = 300;

// Asks the window's own hit test, which takes screen coordinates, so the answer does not rest on
// how the caption is drawn.
bool IsCloseBox(wnd::WindowRef window, LONG x, LONG y)
{
    return window.Send(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
}

// The middle of where the window itself says that its close box is, looked for from its top right corner.
POINT CloseBoxOf(wnd::WindowRef window)
{
    const RECT bounds = window.ScreenRect();
    const LONG lowest = bounds.top + GetSystemMetrics(SM_CYCAPTION) * 2;
    const LONG leftmost = bounds.right - GetSystemMetrics(SM_CXSIZE) * 2;
    // Going down from the top and in from the right, the first hit is the box's top right corner.
    // From there the loops find its left and bottom edges: a hit at (890, 105) with left 850 and
    // bottom 125 gives the middle (870, 115).
    for (LONG y = bounds.top; y < lowest; ++y)
        for (LONG x = bounds.right - 1; x > leftmost; --x) {
            if (!IsCloseBox(window, x, y)) continue;
            LONG left = x, bottom = y;
            while (IsCloseBox(window, left - 1, y))
                --left;
            while (IsCloseBox(window, x, bottom + 1))
                ++bottom;
            return {(left + x) / 2, (y + bottom) / 2};
        }
    throw std::runtime_error("The window has no close box");
}

void ClickCloseBox(const DialogDriver& dialog)
{
    SendClick(CloseBoxOf(dialog));
    dialog.Settle();
}

void ClickWithTheMouse(const DialogDriver& dialog, int id)
{
    SendClick(dialog.Item(id));
    dialog.Settle();
}

} // namespace

// Result also tells ExpectEveryWayOutEndsWithTheNumberHeld which ways an unfinished number blocks.
// The header declares the array with six entries, so a change in their number has to be made there
// too.
const WayOut kWaysOut[] = {
    {"Enter", [](const DialogDriver& dialog) { dialog.Press(VK_RETURN); }, RESULT_DIALOG_OK},
    {"a click on OK", [](const DialogDriver& dialog) { ClickWithTheMouse(dialog, IDOK); }, RESULT_DIALOG_OK},
    {"Esc", [](const DialogDriver& dialog) { dialog.Press(VK_ESCAPE); }, RESULT_DIALOG_CANCEL},
    {"Alt+F4", [](const DialogDriver& dialog) { dialog.Press(VK_F4, VK_MENU); }, RESULT_DIALOG_CANCEL},
    {"the close box", ClickCloseBox, RESULT_DIALOG_CANCEL},
    {"a click on Cancel", [](const DialogDriver& dialog) { ClickWithTheMouse(dialog, IDCANCEL); },
     RESULT_DIALOG_CANCEL},
};

void OptionDialogTest::SetUp()
{
    ASSERT_TRUE(owner.Create("Static", {.Bounds = {100, 100, 900, 700}, .Style = WS_POPUP | WS_VISIBLE}));
    // The fixture's own callback, RefuseProgress, is already installed and fails the test when
    // called. It is set aside here so that preparing the image cannot trigger it.
    const krn::ScopedStatusCallback noProgress(nullptr, nullptr);
    ASSERT_EQ(image.Allocate({80, 60}, 24), RESULT_SUCCESS);
    KrnFillColor(image.get(), kImageColor);
    KrnSetPaintPercent(image.get(), kHostPercent);
    KrnSetPaintShift(image.get(), kHostShift);
    KrnSetPaintBrightness(image.get(), kHostBrightness);
}

void OptionDialogTest::TearDown()
{
    // A test may have configured the kit differently, and the next one is to start from the
    // defaults.
    const DkSettings defaults;
    DkConfigure(&defaults);

    void* userData = nullptr;
    EXPECT_EQ(KrnGetStatusCallback(&userData), &RefuseProgress);
    EXPECT_EQ(userData, this);
    EXPECT_EQ(KrnGetPaintPercent(image.get()), kHostPercent);
    EXPECT_EQ(KrnGetPaintShift(image.get()), kHostShift);
    EXPECT_EQ(KrnGetPaintBrightness(image.get()), kHostBrightness);
    // A test may destroy the owner itself, and then there is no window left to be enabled.
    EXPECT_TRUE(!owner || owner.IsEnabled());
    // A test that expects a beep has to take it, through Refused or directly, or it is counted
    // here.
    EXPECT_EQ(beeps.Take(), 0);
}

void OptionDialogTest::ChooseColor(const DialogDriver& dialog, int buttonId, COLORREF color)
{
    auto* const button =
        dynamic_cast<CQXColorPickerCtrl*>(wnd::Window::FromHandle(dialog.Item(buttonId).Handle()));
    // A failed assertion leaves just this function; the calling test goes on.
    ASSERT_TRUE(button && button->IsShown() && button->IsInputEnabled()) << buttonId;
    button->SetColorNotify(color);
}

bool OptionDialogTest::ShowsColor(const DialogDriver& dialog, int buttonId, COLORREF color)
{
    // Counts pixels of exactly this colour, so one is enough, and a blended or dithered shade does
    // not count.
    return dialog.Screenshot(buttonId).Count(color) > 0;
}

bool OptionDialogTest::TakesColors(const DialogDriver& dialog, int buttonId)
{
    auto* const button =
        dynamic_cast<CQXColorPickerCtrl*>(wnd::Window::FromHandle(dialog.Item(buttonId).Handle()));
    // A control that is no colour button gives false as well, since the cast then yields null.
    return button && button->IsInputEnabled();
}

LPARAM OptionDialogTest::ChosenInTree(const DialogDriver& dialog, int treeId)
{
    const auto tree = dialog.Item<wnd::TreeView>(treeId);
    return tree.Data(tree.Selection());
}

testing::AssertionResult OptionDialogTest::ShowsNumber(const DialogDriver& dialog, int editId, int barId,
                                                       int number)
{
    const std::string shown = dialog.Item(editId).Text();
    const int position = dialog.Item<wnd::ScrollBar>(barId).Position();
    // Compares the text and not its value, so "07" does not pass for 7.
    if (shown == std::to_string(number) && position == number) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the edit shows " << shown << " and the bar stands at " << position;
}

testing::AssertionResult OptionDialogTest::Refused(const DialogDriver& dialog, int editId)
{
    const auto edit = dialog.Item<wnd::Edit>(editId);
    // Taking the beeps resets their count, so a second call for the same refusal would report 0
    // beeps.
    if (const int count = beeps.Take(); count != 1) return testing::AssertionFailure() << count << " beeps";
    if (!edit.HasFocus()) return testing::AssertionFailure() << "the focus is on " << dialog.FocusedId();
    // The selection must run from 0 to the text's length: 0 to 3 for "100". An empty edit passes
    // with 0 and 0.
    if (edit.Selection().Min != 0 || edit.Selection().Max != std::ssize(edit.Text()))
        return testing::AssertionFailure() << "the text is not selected";
    return testing::AssertionSuccess();
}

void OptionDialogTest::ExpectUnfinishedRefused(const DialogDriver& dialog, int editId,
                                               std::string_view unfinished, std::string_view held,
                                               std::span<const std::function<void()>> ways)
{
    // Kept in a named array because the span below refers to it throughout the loop.
    const std::function<void()> keys[] = {[&] { dialog.Press(VK_TAB); }, [&] { dialog.Press(VK_RETURN); }};
    for (const auto& leave : ways.empty() ? std::span<const std::function<void()>>(keys) : ways) {
        // Typed anew for each way, since the refusal before has put the held number back.
        dialog.Type(editId, unfinished);
        // Typing alone must not beep. Taking the count here also leaves Refused with the beeps of
        // the leaving alone.
        EXPECT_EQ(beeps.Take(), 0);
        leave();
        EXPECT_TRUE(Refused(dialog, editId));
        EXPECT_EQ(dialog.Item(editId).Text(), held);
    }
}

void OptionDialogTest::ExpectEveryWayOutEndsWithTheNumberHeld(const std::function<int(const Script&)>& show,
                                                              int editId, std::string_view unfinished,
                                                              std::string_view held)
{
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.Name);
        // Made before the dialog is shown and anew for each way, so the text read below comes from
        // this round's dialog.
        const ClosingTexts closing(owner.Handle());
        const int result = show([&](DialogDriver& dialog) {
            dialog.Type(editId, unfinished);
            way.Take(dialog);
            // This way has already ended the dialog, so there is no edit left to look at.
            if (way.Result == RESULT_DIALOG_CANCEL) return;
            EXPECT_TRUE(Refused(dialog, editId));
            EXPECT_EQ(dialog.Item(editId).Text(), held);
            // The refused OK left the dialog open, and Esc now ends it. That is why the result
            // below is Cancel for the OK ways too.
            dialog.Press(VK_ESCAPE);
        });
        EXPECT_EQ(result, RESULT_DIALOG_CANCEL);
        EXPECT_EQ(closing.Of(editId), held);
        // Refused has taken the one beep of an OK way, and a cancelling way must not have beeped.
        EXPECT_EQ(beeps.Take(), 0);
    }
}

void CALLBACK OptionDialogTest::RecordHelpRequest(UINT dlgFrom, int controlId, void* fixture)
{
    // The record carries the fixture as its user data, which is how this static function finds the
    // test's list.
    static_cast<OptionDialogTest*>(fixture)->helpRequests.emplace_back(dlgFrom, controlId);
}

int CALLBACK OptionDialogTest::RefuseProgress(int /*percent*/, void* /*fixture*/)
{
    // Marks the test as failed without leaving the function, so the abort code is still returned
    // to the caller.
    ADD_FAILURE() << "The host's status callback was called";
    return RESULT_USER_ABORT;
}
