/*
 * Tests the color button inside a host window: its painting, its notifications and the dialogs
 * that a click opens. The host's Answer collects in notified the colors that the button reports,
 * so a test can compare what the user chose with what the parent heard. Tests that change the
 * module or the dialog kit's settings restore them on exit, because later tests share both.
 */
#include "dialogs/color_picker/color_button.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "platform/scope_exit.h"
#include "resources/color_picker_ids.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/dialog_driver.h"

#include <gmock/gmock.h>

#include <colordlg.h>

namespace {

using testing::ElementsAre;

// The third argument is the pointer given to SetHelpInfo, here the test's own counter.
void CALLBACK CountHelpRequest(UINT /*dlgFrom*/, int /*controlId*/, void* count)
{
    ++*static_cast<int*>(count);
}

class ColorButton : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(button.Create("Button", {.Parent = host.Handle(), .Id = 7, .Bounds = {10, 10, 70, 34}}));
        host.Answer = [&](const NMHDR& header) {
            EXPECT_EQ(header.hwndFrom, button.Handle());
            EXPECT_EQ(header.idFrom, 7U);
            // Only a notification with code 1 is read as a ValueNotify, since others need not
            // carry a value. The 0 returned leaves a click to the button, which then opens its
            // dialog.
            if (header.code == 1) notified.push_back(reinterpret_cast<const ValueNotify&>(header).Value);
            return 0;
        };
    }

    int Click() { return button.Send(BM_CLICK); }

    ControlHost host;
    CQXColorPickerCtrl button;
    std::vector<COLORREF> notified;
};

TEST_F(ColorButton, ShowsItsColorInAFrameUnlessItHasNoneOrIsDisabled)
{
    // The button is 60 by 24 pixels, and the frame lies 5 inside each edge. The swatch lies 1
    // further in, so the frame line covers 50 * 14 - 48 * 12 = 124 pixels.
    constexpr RECT kFrame{5, 5, 55, 19};
    constexpr RECT kSwatch{6, 6, 54, 18};
    constexpr int kSwatchPixels = 48 * 12;
    const auto expectEmptyFrame = [&] {
        const Canvas face = host.Screenshot(button);
        EXPECT_EQ(face.Count(GetSysColor(COLOR_BTNSHADOW), kFrame), 50 * 14 - kSwatchPixels);
        EXPECT_EQ(face.Count(GetSysColor(COLOR_BTNFACE), kSwatch), kSwatchPixels);
    };
    EXPECT_TRUE(button.Style() & WS_TABSTOP);
    expectEmptyFrame();

    button.SetColor(kRed, true);
    EXPECT_EQ(host.Screenshot(button).Count(kRed, kSwatch), kSwatchPixels);
    // A pressed button draws its swatch two pixels further right and down.
    button.SetPushState(BITMAPBUTTON_STATE_DOWN, true);
    EXPECT_EQ(host.Screenshot(button).Count(kRed, gdi::Moved(kSwatch, {2, 2})), kSwatchPixels);

    // Released first, so that the swatch area is back in its place when the disabled face is
    // counted.
    button.SetPushState(0, true);
    button.SetInputEnabled(false);
    expectEmptyFrame();
}

TEST_F(ColorButton, ReportsAColorThatItIsGivenOrThatItsChildReports)
{
    button.SetColor(kBlue, true);
    // SetColor above reports nothing to the parent, while SetColorNotify does: blue is missing
    // from the list below.
    button.SetColorNotify(kRed);
    // Stands for a report from a child of the button. The button takes over the color and passes
    // it on under its own handle and id, which the fixture checks.
    const ValueNotify fromChild{{.idFrom = 0, .code = 1}, kGreen};
    button.Send(WM_NOTIFY, 0, &fromChild);
    EXPECT_THAT(notified, ElementsAre(kRed, kGreen));
    EXPECT_EQ(button.GetColor(), kGreen);
}

TEST_F(ColorButton, OpensThePickerAsItWasLastClosedWithOk)
{
    // Click does not return while the dialog is open, so the script and the closing button run
    // from within DriveDialog.
    const auto pick = [&](int closeWith, const std::function<void(DialogDriver&)>& script) {
        DriveDialog([&] { return Click(); },
                    [&](DialogDriver& picker) {
                        script(picker);
                        picker.Click(closeWith);
                    });
    };
    // The checks at the top run in both of the first two visits, so they also show that Cancel did
    // not keep the model and display chosen before it.
    const auto chooseGreenOnTheWheel = [](DialogDriver& picker) {
        EXPECT_TRUE(picker.Item(IDC_PICKER_RGB).IsShown());
        EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), "RGB");
        EXPECT_EQ(picker.Item(IDC_PICKER_NAME).Text(), "Red");
        EXPECT_FALSE(picker.Item(IDHELP).IsShown());
        picker.Send(WM_COMMAND, IDM_MODEL_HSB_WHEEL);
        picker.Send(WM_COMMAND, IDM_DISPLAY_HSB);
        // Red has full saturation and brightness, so a hue of 120 is enough to make it green.
        picker.Item<DialogDriver>(IDC_PICKER_FIELD_1).Type(1000, "120");
    };
    button.SetColor(kRed, true);
    pick(IDCANCEL, chooseGreenOnTheWheel);
    EXPECT_THAT(notified, ElementsAre());
    pick(IDOK, chooseGreenOnTheWheel);
    EXPECT_THAT(notified, ElementsAre(kGreen));

    int helpRequests = 0;
    // Giving the button a help callback is what makes the picker show its Help button, which was
    // hidden in the earlier visits.
    button.SetHelpInfo(true, CountHelpRequest, &helpRequests);
    pick(IDCANCEL, [](DialogDriver& picker) {
        EXPECT_TRUE(picker.Item(IDC_PICKER_HSB_WHEEL).IsShown());
        EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), "HSB");
        EXPECT_TRUE(picker.ExStyle() & WS_EX_CONTEXTHELP);
        picker.Click(IDHELP);
    });
    EXPECT_EQ(helpRequests, 1);
}

TEST_F(ColorButton, FallsBackOnTheSystemsColorDialogWhenThePickerCannotRun)
{
    // That module has no template for it.
    wnd::Start(GetModuleHandleA("kernel32.dll"));
    // Runs even if a check throws, so later tests find their dialog templates again.
    const ScopeExit restore([] { wnd::Start(GetModuleHandleA(nullptr)); });
    DriveDialog([&] { return Click(); },
                [](DialogDriver& dialog) {
                    // The button was given no color, so red and green stay 0 and the result is
                    // RGB(0, 0, 200).
                    dialog.Item(COLOR_BLUE).SetText("200");
                    dialog.Click(IDOK);
                });
    EXPECT_THAT(notified, ElementsAre(RGB(0, 0, 200)));
}

TEST_F(ColorButton, OpensTheSystemsColorDialogWhenTheKitHasNoModel)
{
    const DkSettings noModels{.Models = 0};
    DkConfigure(&noModels);
    const ScopeExit restore([] {
        const DkSettings defaults;
        DkConfigure(&defaults);
    });

    button.SetColor(kRed, true);
    // Cancel comes first: the button must still be red when the second round starts, and the list
    // at the end holds one color.
    for (const int closeWith : {IDCANCEL, IDOK}) {
        EXPECT_EQ(button.GetColor(), kRed);
        DriveDialog([&] { return Click(); },
                    [&](DialogDriver& dialog) {
                        // While the dialog is open the button stays pressed and the host is
                        // disabled, as for any modal dialog.
                        EXPECT_TRUE(button.IsDown());
                        EXPECT_FALSE(host.IsEnabled());
                        dialog.Item(COLOR_BLUE).SetText("200");
                        dialog.Click(closeWith);
                    });
        EXPECT_FALSE(button.IsDown());
    }
    // There is no red in the result although the button was red, so this dialog does not start
    // from the button's color.
    EXPECT_THAT(notified, ElementsAre(RGB(0, 0, 200)));
}

TEST_F(ColorButton, LeavesAClickToAParentThatAnswersIt)
{
    // Replaces the fixture's handler. An answer other than 0 tells the button that the parent has
    // dealt with the click, so no dialog may open and the click's code is the only one that
    // arrives.
    host.Answer = [](const NMHDR&) { return 1; };
    WithoutDialog([&] { return Click(); });
    EXPECT_THAT(host.Codes, ElementsAre(0x80D2));
}

} // namespace
