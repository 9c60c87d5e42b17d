// What the colour picker's tests share: a picker over a host window, closed with OK, and ways to read it.
#pragma once

#include "dialogs/color_picker/picker_dialog.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace picker_test {

inline constexpr UINT kEverything = 0x1FFFF;
inline constexpr COLORREF kOrange = RGB(255, 165, 0);

// The picker's number fields are child windows with consecutive ids, so index 0 is control 3312
// and index 3 is 3315.
inline DialogDriver Field(const DialogDriver& picker, int index)
{
    return picker.Item<DialogDriver>(3312 + index);
}

// Replaces nothing by itself beyond what DialogDriver's Type does with control 1000, the edit
// inside the field.
inline void Type(const DialogDriver& picker, int field, std::string_view text)
{
    Field(picker, field).Type(1000, text);
}

// Each label with its number; a disabled field is in brackets.
inline std::string Values(const DialogDriver& picker)
{
    // The loop walks two id sequences in step: index advances once per label, so label 3304 goes
    // with field 3312 and label 3310 with field 3315. Changing the list of labels shifts these
    // pairs.
    std::string values;
    for (int index = 0; const int label : {3304, 3305, 3306, 3310}) {
        const auto edit = Field(picker, index++).Item(1000);
        values += picker.Item(label).Text() + (edit.IsEnabled() ? edit.Text() : '(' + edit.Text() + ')');
    }
    return values;
}

// Reads one pixel at (10, 10), so the control must be larger than that in both directions and
// plainly filled there.
inline COLORREF Swatch(const DialogDriver& picker, int id) { return picker.Screenshot(id).Pixel(10, 10); }

class ColorPicker : public testing::Test {
protected:
    void TearDown() override
    {
        // The models given to DkConfigure outlast the test, so a test that narrows them with Offer
        // would change the next one if they were not put back here.
        Offer(DK_MODEL_ALL);
        // The hostCallback member still exists during TearDown, so its callback must still be the
        // registered one. A picker that installs its own and leaves it there fails here.
        EXPECT_EQ(KrnGetStatusCallback(nullptr), &RefuseProgress);
    }

    static void Offer(UINT models)
    {
        const DkSettings settings{.Models = models};
        DkConfigure(&settings);
    }

    // Closes the picker with OK after the script, and takes its result into the record.
    void Run(const std::function<void(DialogDriver&)>& script)
    {
        CQXColorPickerDlg picker(host.Handle());
        picker.SetHelpCallback(helpProc);
        picker.SetHelpUserData(this);
        // ASSERT_EQ leaves only Run, not the test that called it, and it needs a function that
        // returns void.
        ASSERT_EQ(picker.SetParams(params), 1);
        // The script must leave the dialog open, because OK is clicked after it returns.
        const auto scriptThenOk = [&](DialogDriver& dialog) {
            script(dialog);
            dialog.Click(IDOK);
        };
        ASSERT_EQ(DriveDialog([&] { return picker.DoModal(); }, scriptThenOk), IDOK);
        // Overwrites params, so a second Run in the same test starts from the result of the first.
        picker.GetResult(params);
    }

    static void CALLBACK RecordHelpRequest(UINT dlgFrom, int controlId, void* fixture)
    {
        // Gets back the fixture that Run passed as user data. helpProc starts as null, so a test
        // that wants these records must set it before Run.
        static_cast<ColorPicker*>(fixture)->helpRequests.emplace_back(dlgFrom, controlId);
    }

    static int CALLBACK RefuseProgress(int /*percent*/, void* /*userData*/)
    {
        ADD_FAILURE() << "The host's status callback was called";
        return RESULT_USER_ABORT;
    }

    ControlHost host;
    ColorPickerParams params{.Color = kOrange, .ModelFlag = 0x80, .DisplayFlag = 0x800, .Flags = kEverything};
    HelpCallback helpProc = nullptr;
    std::vector<std::pair<UINT, int>> helpRequests;
    krn::ScopedStatusCallback hostCallback{RefuseProgress, nullptr};
};

} // namespace picker_test
