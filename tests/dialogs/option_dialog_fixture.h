// The host's side of an option dialog: an owner window, an image, a help callback and a status callback.
#pragma once

#include "dialogs/kit/help_callback.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "libraries/kernel/owners.h"
#include "platform/window/window.h"
#include "tests/support/beep_counter.h"
#include "tests/support/closing_texts.h"
#include "tests/support/dialog_driver.h"

#include <gmock/gmock.h>

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// A way in which the user ends a dialog, and the result that it gives.
struct WayOut {
    const char* Name;
    std::function<void(const DialogDriver&)> Take;
    int Result;
};

// Enter, Esc, Alt+F4, the close box and clicks on OK and Cancel, through the keyboard and the mouse.
extern const WayOut kWaysOut[6];

// After each test it checks that the host has its status callback, its paint adjustments and its window back,
// and that every beep was expected.
class OptionDialogTest : public testing::Test {
protected:
    using Script = std::function<void(DialogDriver&)>;

    // The image, 80 x 60, is all of this colour. Its adjustments would paint it lighter.
    static constexpr COLORREF kImageColor = RGB(20, 120, 60);

    void SetUp() override;
    void TearDown() override;

    // A record with its size, the image, these flags and the help callback.
    template <typename Params>
    Params RecordWith(UINT uiFlags)
    {
        return {.Size = sizeof(Params),
                .Bitmap = image.get(),
                .UIFlags = uiFlags,
                .HelpProc = RecordHelpRequest,
                .HelpUserData = this};
    }

    // As if the user had chosen it in the colour button's dialog.
    static void ChooseColor(const DialogDriver& dialog, int buttonId, COLORREF color);
    // Whether the colour button's face has that colour on the screen, and whether it opens the picker.
    static bool ShowsColor(const DialogDriver& dialog, int buttonId, COLORREF color);
    static bool TakesColors(const DialogDriver& dialog, int buttonId);
    static LPARAM ChosenInTree(const DialogDriver& dialog, int treeId);
    // The edit shows the number, and its scroll bar stands at it.
    static testing::AssertionResult ShowsNumber(const DialogDriver& dialog, int editId, int barId,
                                                int number);
    // The dialog beeped once and gave the edit the focus, with all of its text selected.
    testing::AssertionResult Refused(const DialogDriver& dialog, int editId);
    // An unfinished number is waited for, but the edit can be neither left showing it nor have it taken: each
    // way of leaving, Tab and Enter unless others are given, is refused and shows the number held again.
    void ExpectUnfinishedRefused(const DialogDriver& dialog, int editId, std::string_view unfinished,
                                 std::string_view held, std::span<const std::function<void()>> ways = {});
    // Each way out that would give OK refuses what the edit shows, as leaving it does, and the dialog stays
    // open; the others end the dialog with the edit showing the number held. `show` runs the dialog.
    void ExpectEveryWayOutEndsWithTheNumberHeld(const std::function<int(const Script&)>& show, int editId,
                                                std::string_view unfinished, std::string_view held);

    wnd::Window owner;
    krn::OwnedBitmap image;
    BeepCounter beeps;
    // The dialog's number and the control's id.
    std::vector<std::pair<UINT, int>> helpRequests;

private:
    static void CALLBACK RecordHelpRequest(UINT dlgFrom, int controlId, void* fixture);
    static int CALLBACK RefuseProgress(int percent, void* fixture);

    krn::ScopedStatusCallback hostCallback_{RefuseProgress, this};
};

// With one dialog's record and entry point.
template <typename Params, auto EntryPoint>
class OptionDialogFixture : public OptionDialogTest {
protected:
    explicit OptionDialogFixture(UINT uiFlags) : params(RecordWith<Params>(uiFlags)) {}

    int Show() { return EntryPoint(owner.Handle(), &params); }
    int Drive(const Script& script, const std::function<bool(const DialogDriver&)>& ready = {})
    {
        return DriveDialog([&] { return Show(); }, script, ready);
    }

    // Types the text into the edit and ends the dialog that way.
    int TypeAndEnd(const WayOut& way, int editId, std::string_view text)
    {
        return Drive([&](DialogDriver& dialog) {
            dialog.Type(editId, text);
            way.Take(dialog);
        });
    }
    void ExpectEveryWayOutEndsWithTheNumberHeld(int editId, std::string_view unfinished,
                                                std::string_view held)
    {
        OptionDialogTest::ExpectEveryWayOutEndsWithTheNumberHeld(
            [&](const Script& script) { return Drive(script); }, editId, unfinished, held);
    }

    // These run a script that leaves the dialog open, and then cancel it or press OK.
    void Visit(const Script& script)
    {
        const int result = Drive([&](DialogDriver& dialog) {
            script(dialog);
            dialog.Press(VK_ESCAPE);
        });
        EXPECT_EQ(result, 101);
    }

    void Confirm(const Script& script, const std::function<bool(const DialogDriver&)>& ready = {})
    {
        const int result = Drive(
            [&](DialogDriver& dialog) {
                script(dialog);
                dialog.Click(IDOK);
            },
            ready);
        EXPECT_EQ(result, 100);
    }

    Params params;
};
