/*
 * Compares DlgDluToPixels with what MapDialogRect gives for a dialog made from a real template,
 * while the host window holds the focus that the call must leave alone.
 */
#include "dialogs/controls/dialog_units.h"
#include "libraries/result_codes.h"
#include "platform/unique_handle.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/dialogs/controls/control_host.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, MeasureAsOurDialogsDoAndLeaveTheFocusAlone)
{
    const ControlHost host;
    const UniqueHandle<HWND, DestroyWindow> dialog(
        CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_GRADIENT), nullptr, nullptr, 0));
    // 50 units each way, so 100 and 150 units must give twice its width and three times its
    // height.
    RECT square{0, 0, 50, 50};
    ASSERT_TRUE(MapDialogRect(dialog.get(), &square));
    host.Focus();

    int x = 100;
    int y = 150;
    EXPECT_EQ(DlgDluToPixels(&x, &y), RESULT_SUCCESS);
    EXPECT_EQ(x, 2 * square.right);
    EXPECT_EQ(y, 3 * square.bottom);
    EXPECT_TRUE(host.HasFocus());
}

} // namespace
