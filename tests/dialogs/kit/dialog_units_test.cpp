/*
 * Checks the conversion of dialog units to pixels against a real dialog, and how often a dialog is
 * created to measure them. The first test compares with MapDialogRect; the second counts new
 * dialog windows through a CBT hook on its own thread, with and without a living DluMeasurement.
 */
#include "dialogs/kit/dialog_units.h"
#include "libraries/result_codes.h"
#include "platform/unique_handle.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(DialogUnits, MeasureAsOurDialogsDoAndLeaveTheFocusAlone)
{
    const ControlHost host;
    const UniqueHandle<HWND, DestroyWindow> dialog(
        CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_GRADIENT), nullptr, nullptr, 0));
    RECT square{0, 0, 50, 50};
    ASSERT_TRUE(MapDialogRect(dialog.get(), &square));
    // Comes after the reference dialog is created, so that a lost focus can be put down to the
    // conversion.
    host.Focus();

    int x = 100;
    int y = 150;
    EXPECT_EQ(DlgDluToPixels(&x, &y), RESULT_SUCCESS);
    // The 100 units across are twice the square's 50, and the 150 down are three times it.
    EXPECT_EQ(x, 2 * square.right);
    EXPECT_EQ(y, 3 * square.bottom);
    EXPECT_TRUE(host.HasFocus());
}

int dialogsCreated = 0;

LRESULT CALLBACK CountDialogs(int code, WPARAM wParam, LPARAM lParam)
{
    // #32770 is the system's window class for dialogs, so other windows made meanwhile do not
    // count.
    if (code == HCBT_CREATEWND && HasClass(reinterpret_cast<HWND>(wParam), "#32770")) ++dialogsCreated;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(DialogUnits, AreMeasuredOnceWhileAMeasurementLivesOnTheThread)
{
    const UniqueHandle<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExA(WH_CBT, CountDialogs, nullptr, GetCurrentThreadId()));
    const auto convert = [] {
        int x = 135;
        int y = 125;
        DlgDluToPixels(&x, &y);
        return std::pair{x, y};
    };
    const auto alone = convert();
    // Takes the count and sets it back to 0, so that the next check starts afresh.
    EXPECT_EQ(std::exchange(dialogsCreated, 0), 1);
    {
        const DluMeasurement measurement;
        const DluMeasurement inner;
        // The inner measurement creates a dialog too, even though the outer one is alive.
        EXPECT_EQ(std::exchange(dialogsCreated, 0), 2);
        for (int call = 0; call < 3; ++call)
            EXPECT_EQ(convert(), alone);
        EXPECT_EQ(dialogsCreated, 0);
    }
    EXPECT_EQ(convert(), alone);
    // With both measurements gone, a conversion has to create its own dialog again.
    EXPECT_EQ(dialogsCreated, 1);
}

} // namespace
