/*
 * Drives the gradient dialog as its user and its host would, by typing, clicking, choosing in the
 * tree and asking for help. The fixture holds one record, into which the dialog writes each
 * accepted change at once, so tests can read it while the dialog is open as well as after it has
 * ended with 100 for OK or 101 for Cancel. Previews are judged by painting the gradient anew from
 * that record. Steps run from 2 to 256, and text that is no such number is refused, after which
 * the number held comes back.
 */
#include "dialogs/gradient_dialog.h"
#include "dialogs/kit/kit_texts.h"
#include "dialogs/start/entry_points.h"
#include "engine/gradient_painter.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <cstring>
#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Five adjacent bits, in step with the five class items that the full tree is expected to have.
constexpr UINT kAllClasses = 0xF80;
constexpr UINT kAllRows = GRADIENT_STARTCOLOR | GRADIENT_ENDCOLOR | GRADIENT_STEPS;
constexpr UINT kEverything = kAllClasses | kAllRows | GRADIENT_SHOW_PREVIEW | GRADIENT_SHOW_CONTEXTHELP;

class GradientDialog : public OptionDialogFixture<GradientDlgParams, DlgShowGradient> {
protected:
    GradientDialog() : OptionDialogFixture(kEverything)
    {
        params.GradientStyle = 2003;
        params.StartColor = kRed;
        params.EndColor = kBlue;
        params.Steps = 25;
    }

    // Whether the preview shows the record's present settings.
    bool PreviewIsCurrent(const DialogDriver& dialog) const
    {
        const Canvas shown = dialog.Screenshot(IDC_GRADIENT_PREVIEW);
        const Canvas expected(shown.Size());
        // The dialog draws its sample 20 pixels inside the edges, and only that part is compared.
        // Style, colors and steps come from the record, so a preview older than the last change
        // does not match, unless the change makes no visible difference.
        const RECT sample = gdi::Inflated(shown.Bounds(), -20, -20);
        EfxPaintGradient(expected.Dc(), &sample, params.GradientStyle, params.StartColor, params.EndColor,
                         params.Steps);
        return shown.Pixels(sample) == expected.Pixels(sample);
    }
};

TEST_F(GradientDialog, OpensOnTheRecordsSettingsAndLeavesThemAlone)
{
    const GradientDlgParams before = params;
    const int result = Drive([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(), DlgLoadKitString(3648));
        EXPECT_EQ(dialog.Item(IDC_GRADIENT_END_COLOR_LABEL).Text(), DlgLoadKitString(3653));
        const auto tree = dialog.Item<wnd::TreeView>(IDC_GRADIENT_TREE);
        EXPECT_TRUE(tree.HasFocus());
        EXPECT_EQ(tree.Send(TVM_GETCOUNT), 5 + 36);
        EXPECT_EQ(tree.Data(tree.Selection()), 2003);
        EXPECT_EQ(dialog.Item(IDC_GRADIENT_STEPS).Text(), "25");
        EXPECT_EQ(dialog.Screenshot(IDC_GRADIENT_START_COLOR).Pixel(30, 10), kRed);
        EXPECT_EQ(dialog.Screenshot(IDC_GRADIENT_END_COLOR).Pixel(30, 10), kBlue);
        EXPECT_TRUE(PreviewIsCurrent(dialog));
        EXPECT_EQ(dialog.Screenshot(IDC_GRADIENT_PREVIEW).Pixel(10, 10), kImageColor);
        EXPECT_EQ(KrnGetStatusCallback(nullptr), nullptr);
        dialog.Press(VK_RETURN);
    });
    EXPECT_EQ(result, 100);
    EXPECT_EQ(std::memcmp(&params, &before, sizeof params), 0);
}

TEST_F(GradientDialog, ShowsTheRowsOfItsFlagsWithoutGaps)
{
    struct Case {
        UINT Flags;
        std::vector<int> Shown; // beside the tree and the three standard buttons
        int StepsLabelTop;      // dialog units
    };
    // The steps label stands at 72 with both color rows, at 43 with one and at 14 with none, 29
    // units a row. When GRADIENT_AUTOPREVIEW joins GRADIENT_SHOW_PREVIEW, 6802 goes and 6801
    // stays; on its own it shows neither.
    const Case cases[] = {
        {kAllRows | GRADIENT_SHOW_PREVIEW, {6801, 6802, 6805, 6806, 6807, 6808, 6809, 6810}, 72},
        {GRADIENT_ENDCOLOR | GRADIENT_STEPS | GRADIENT_AUTOPREVIEW, {6807, 6808, 6809, 6810}, 43},
        {GRADIENT_STARTCOLOR | GRADIENT_STEPS | GRADIENT_NO_TREEVIEW, {6805, 6806, 6809, 6810}, 43},
        {GRADIENT_STEPS | GRADIENT_SHOW_PREVIEW | GRADIENT_AUTOPREVIEW, {6801, 6809, 6810}, 14},
        {0, {}, 14},
    };
    // Taken by value, as the ids common to all cases are added to the copy. They are expected with
    // GRADIENT_NO_TREEVIEW too.
    for (Case c : cases) {
        SCOPED_TRACE(c.Flags);
        params.UIFlags = c.Flags | kAllClasses;
        c.Shown.insert(c.Shown.end(), {IDOK, IDCANCEL, IDHELP, 6803, 6804});
        Visit([&](DialogDriver& dialog) {
            EXPECT_THAT(dialog.ShownIds(), testing::UnorderedElementsAreArray(c.Shown));
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
            // Without a preview the dialog is 113 units narrower, 235 in place of 348.
            // MapDialogRect turns units into pixels by the dialog's font, and one pixel is allowed
            // for rounding.
            RECT expected{.top = c.StepsLabelTop, .right = c.Flags & GRADIENT_SHOW_PREVIEW ? 348 : 348 - 113};
            MapDialogRect(dialog.Handle(), &expected);
            EXPECT_NEAR(dialog.Item(IDC_GRADIENT_STEPS_LABEL).Bounds().top, expected.top, 1);
            EXPECT_NEAR(dialog.ClientRect().right, expected.right, 1);
        });
    }
}

TEST_F(GradientDialog, FallsBackOnTheFirstStyleOnOfferAndFailsWithoutAny)
{
    // With no class bit set there is no style to offer, so the call fails before a dialog opens
    // and leaves the style alone.
    params.UIFlags = kAllRows;
    EXPECT_EQ(WithoutDialog([&] { return Show(); }), -13);
    EXPECT_EQ(params.GradientStyle, 2003);

    // 2003 belongs to neither class, so the record gets 4000, the first style of those left. The
    // tree has these 2 classes and 10 styles.
    params.UIFlags = GRADIENT_CLASS_ELLIPTICAL | GRADIENT_CLASS_CONICAL;
    Visit([](DialogDriver& dialog) { EXPECT_EQ(dialog.Item(IDC_GRADIENT_TREE).Send(TVM_GETCOUNT), 2 + 10); });
    EXPECT_EQ(params.GradientStyle, 4000);
}

TEST_F(GradientDialog, StoresEachChangeAtOnceAndPreviewsItByItselfOrOnRequest)
{
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        params = RecordWith<GradientDlgParams>(kEverything | (automatic ? GRADIENT_AUTOPREVIEW : 0));
        params.Steps = 3;
        Visit([&](DialogDriver& dialog) {
            // An automatic preview follows the change by itself. Otherwise it has to be out of
            // date first, which proves that the click is what renews it.
            const auto expectPreview = [&] {
                EXPECT_EQ(PreviewIsCurrent(dialog), automatic);
                if (!automatic) dialog.Click(IDC_GRADIENT_PREVIEW_BUTTON);
                EXPECT_TRUE(PreviewIsCurrent(dialog));
            };
            ChooseColor(dialog, IDC_GRADIENT_START_COLOR, kGreen);
            expectPreview();
            ChooseColor(dialog, IDC_GRADIENT_END_COLOR, kWhite);
            expectPreview();
            dialog.ChooseInTree(IDC_GRADIENT_TREE, 5007);
            expectPreview();
            dialog.Type(IDC_GRADIENT_STEPS, "8");
            expectPreview();
            // An item with -1 is a class and not a style, so the record has to keep 5007.
            dialog.ChooseInTree(IDC_GRADIENT_TREE, -1);
        });
        EXPECT_EQ(std::tuple(params.GradientStyle, params.StartColor, params.EndColor, params.Steps),
                  std::tuple(5007, kGreen, kWhite, 8));
    }
}

TEST_F(GradientDialog, TakesStepsThatAreTypedThroughOneOrThroughTheStoredNumber)
{
    Visit([&](DialogDriver& dialog) {
        // The order matters: 25 is typed through the 2 just stored, 256 through the stored 25, and
        // 128 through a 1, which is below the range.
        for (const int steps : {2, 25, 256, 128}) {
            dialog.Type(IDC_GRADIENT_STEPS, std::to_string(steps));
            EXPECT_EQ(params.Steps, steps);
        }
        dialog.Item(IDC_GRADIENT_STEPS).SetText("128");
    });
}

TEST_F(GradientDialog, RefusesStepsOutOfRangeAndStaysOpen)
{
    Visit([&](DialogDriver& dialog) {
        const auto edit = dialog.Item(IDC_GRADIENT_STEPS);
        // 257 is one above the range. 4294967298 is 2 to the 32nd plus 2, which would pass as 2 if
        // it were cut to 32 bits.
        for (const char* text : {"257", "0", "-2", "4294967298"}) {
            SCOPED_TRACE(text);
            edit.SetText(text);
            EXPECT_TRUE(Refused(dialog, IDC_GRADIENT_STEPS));
            EXPECT_EQ(edit.Text(), "25");
        }
        // The last key makes a number that is too large, and the one before it stays.
        for (const auto& [typed, kept] : {std::pair("300", "30"), std::pair("257", "25")}) {
            // 300 is typed through 3 and 30, and 257 through 2 and 25, each stored on the way. 257
            // has to come last, since the checks after the loop expect 25 to be held.
            dialog.Type(IDC_GRADIENT_STEPS, typed);
            EXPECT_TRUE(Refused(dialog, IDC_GRADIENT_STEPS)) << typed;
            EXPECT_EQ(edit.Text(), kept);
            EXPECT_EQ(std::to_string(params.Steps), kept);
        }
        // Nor is an empty edit previewed.
        const std::function<void()> ways[] = {
            [&] { dialog.Press(VK_TAB); },
            [&] { dialog.Press(VK_RETURN); },
            [&] { dialog.Send(WM_COMMAND, IDC_GRADIENT_PREVIEW_BUTTON); },
            // The click that leaves it for OK is refused once, and then not taken.
            [&] {
                SendClick(dialog.Item(IDOK));
                dialog.Settle();
            },
        };
        ExpectUnfinishedRefused(dialog, IDC_GRADIENT_STEPS, "", "25", ways);
    });
    EXPECT_EQ(params.Steps, 25);
}

// A user who stays at the edit hears that the number is not yet one, and can go on typing it.
TEST_F(GradientDialog, TakesTwelveTypedWithAPauseAfterTheOne)
{
    Confirm([&](DialogDriver& dialog) {
        dialog.Type(IDC_GRADIENT_STEPS, "1");
        // There is no beep right after the key, since a 1 may be the start of 12. It comes later,
        // without another key.
        EXPECT_EQ(beeps.Take(), 0);
        dialog.WaitUntil([&] { return beeps.Take() == 1; });
        const auto edit = dialog.Item<wnd::Edit>(IDC_GRADIENT_STEPS);
        EXPECT_TRUE(edit.HasFocus());
        // The caret stands behind the 1 and nothing is selected, so the 2 makes 12. If the 1 were
        // selected, the 2 would replace it and be stored alone.
        EXPECT_EQ(std::pair(edit.Selection().Min, edit.Selection().Max), std::pair(1, 1));
        dialog.PressKeys("2");
    });
    EXPECT_EQ(params.Steps, 12);
}

TEST_F(GradientDialog, RefusesALoneOneAfterAWhile)
{
    Visit([&](DialogDriver& dialog) {
        const auto edit = dialog.Item<wnd::Edit>(IDC_GRADIENT_STEPS);
        // The text is set while the focus is still on the tree, unlike in the test above. Here the
        // wait ends with the focus moved to the edit and 25 put back.
        edit.SetText("1");
        EXPECT_EQ(beeps.Take(), 0);
        dialog.WaitUntil([&] { return edit.HasFocus(); });
        EXPECT_TRUE(Refused(dialog, IDC_GRADIENT_STEPS));
        EXPECT_EQ(edit.Text(), "25");
    });
    EXPECT_EQ(params.Steps, 25);
}

// The wait for a second digit ends with the dialog, as leaving the edit ends it.
TEST_F(GradientDialog, EndsEveryWayWithTheStepsHeldShownInPlaceOfALoneOne)
{
    // 1 is out of range but not refused at once, so a dialog that ends in the meantime must not
    // hand it to the host.
    ExpectEveryWayOutEndsWithTheNumberHeld(IDC_GRADIENT_STEPS, "1", "25");
    EXPECT_EQ(params.Steps, 25);
}

TEST_F(GradientDialog, ClosesWithBadStepsOnlyIfTheUserCannotReachThem)
{
    // The edit would refuse 0 steps, but a host can pass them. Without a bitmap the preview is
    // plain gray.
    params.Steps = 0;
    params.Bitmap = nullptr;
    Visit([&](DialogDriver& dialog) {
        const Canvas preview = dialog.Screenshot(IDC_GRADIENT_PREVIEW);
        EXPECT_THAT(preview.Pixels(), testing::Each(RGB(128, 128, 128)));
        dialog.Click(IDOK);
        EXPECT_TRUE(Refused(dialog, IDC_GRADIENT_STEPS));
    });
    // The steps row is now hidden, so the user could not put the number right, and OK goes
    // through.
    params.UIFlags = kAllClasses;
    EXPECT_EQ(Drive([](DialogDriver& dialog) { dialog.Click(IDOK); }), 100);
}

TEST_F(GradientDialog, TabsThroughItsControlsInOrder)
{
    Visit([](DialogDriver& dialog) {
        for (const int id : {6806, 6808, 6810, 6802, IDOK, IDCANCEL, IDHELP, 6803}) {
            dialog.Press(VK_TAB);
            EXPECT_EQ(dialog.FocusedId(), id);
        }
    });
}

TEST_F(GradientDialog, PassesHelpRequestsOnIfThereIsACallback)
{
    const auto pressF1 = [](DialogDriver& dialog) {
        const auto button = dialog.Item(IDC_GRADIENT_END_COLOR);
        const HELPINFO info{sizeof info, HELPINFO_WINDOW, button.Id(), button.Handle()};
        // Windows sends WM_HELP to the control that has the focus, and DefWindowProc hands it on
        // to the parent, here the dialog.
        button.Send(WM_HELP, 0, &info);
    };
    Visit([&](DialogDriver& dialog) {
        EXPECT_TRUE(dialog.ExStyle() & WS_EX_CONTEXTHELP);
        dialog.Click(IDHELP);
        pressF1(dialog);
    });
    params.HelpProc = nullptr;
    params.UIFlags &= ~GRADIENT_SHOW_CONTEXTHELP;
    Visit([&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.ExStyle() & WS_EX_CONTEXTHELP);
        EXPECT_FALSE(dialog.Item(IDHELP).IsShown());
        pressF1(dialog);
    });
    // Both requests come from the first visit: the Help button gives -1 and F1 the id of its
    // control. The second visit, without a callback, added none.
    EXPECT_THAT(helpRequests, ElementsAre(Pair(11, -1), Pair(11, 6808)));
}

// What a host's help handler puts into the record.
struct GradientPut {
    GradientDlgParams* Record;
    int Style;
    // A command with which the handler then ends the dialog itself.
    WPARAM EndWith = 0;
};

constexpr COLORREF kAmber = RGB(250, 200, 0);

void CALLBACK PutAnotherGradient(UINT /*dlgFrom*/, int /*controlId*/, void* put)
{
    const auto& [record, style, endWith] = *static_cast<const GradientPut*>(put);
    record->GradientStyle = style;
    record->StartColor = kAmber;
    record->Steps = 77;
    // Sent and not posted, so the dialog handles the command before the handler returns. The
    // dialog has to be this thread's active window at that moment.
    if (endWith != 0) SendMessageA(GetActiveWindow(), WM_COMMAND, endWith, 0);
}

// F1 in the middle of a number leaves the edit as Cancel would, and once the handler has returned the tree,
// the button, the edit and the preview show what it put, which the host gets however the dialog ends. A
// style that the tree lacks gives way to the first one on offer, as when the dialog opens.
TEST_F(GradientDialog, ShowsWhatAHelpHandlerPuts)
{
    // 4001 is an elliptical style: it stays in the first case and gives way to 1000 in the second,
    // where that class is taken out. No class has a style 77.
    const std::tuple<UINT, int, int> cases[] = {
        {kEverything | GRADIENT_AUTOPREVIEW, 4001, 4001},
        {(kEverything | GRADIENT_AUTOPREVIEW) & ~GRADIENT_CLASS_ELLIPTICAL, 4001, 1000},
        {kEverything | GRADIENT_AUTOPREVIEW, 77, 1000},
    };
    const GradientDlgParams start = params;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [flags, put, shown] = cases[index];
        // OK for the first and last case, Cancel for the second: what the handler put stays in the
        // record either way.
        const int way = index % 2 == 0 ? IDOK : IDCANCEL;
        SCOPED_TRACE(testing::Message() << put << " ended with " << way);
        params = start;
        params.UIFlags = flags;
        GradientPut help{&params, put};
        params.HelpProc = PutAnotherGradient;
        params.HelpUserData = &help;
        const int result = Drive([&, shown = shown](DialogDriver& dialog) {
            // A lone 1 waits for its next digit.
            dialog.Type(IDC_GRADIENT_STEPS, "1");
            dialog.Press(VK_F1);
            EXPECT_EQ(ChosenInTree(dialog, IDC_GRADIENT_TREE), shown);
            EXPECT_TRUE(ShowsColor(dialog, IDC_GRADIENT_START_COLOR, kAmber));
            EXPECT_EQ(dialog.Item(IDC_GRADIENT_STEPS).Text(), "77");
            EXPECT_TRUE(PreviewIsCurrent(dialog));
            EXPECT_EQ(dialog.FocusedId(), IDC_GRADIENT_STEPS);
            // Nor does the wait for that digit go on, to beep a second later.
            if (index == 0) {
                const DWORD asked = GetTickCount();
                // The unsigned difference stays right even if the tick count wraps to 0 during the
                // wait.
                dialog.WaitUntil([&] { return GetTickCount() - asked > 1100; });
            }
            dialog.Click(way);
        });
        EXPECT_EQ(result, way == IDOK ? 100 : 101);
        EXPECT_EQ(std::tuple(params.GradientStyle, params.StartColor, params.Steps),
                  std::tuple(shown, kAmber, 77));
    }
}

// The dialog that a handler ends shows what the handler has put before it takes what it shows.
TEST_F(GradientDialog, GivesWhatAHelpHandlerPutsBeforeItEndsTheDialog)
{
    for (const WPARAM way : {IDOK, IDCANCEL}) {
        GradientPut help{&params, 4001, way};
        params.HelpProc = PutAnotherGradient;
        params.HelpUserData = &help;
        // Set anew because the first round leaves 77, with which the second would pass even if the
        // handler were never called.
        params.Steps = 25;
        const int result = Drive([&](DialogDriver& dialog) {
            SendClick(dialog.Item(IDHELP));
            dialog.Settle();
        });
        EXPECT_EQ(result, way == IDOK ? 100 : 101);
        EXPECT_EQ(std::tuple(params.GradientStyle, params.Steps), std::tuple(4001, 77));
    }
}

TEST_F(GradientDialog, TakesTheKitsFontAndFailsIfTheKitIsNoLongerReady)
{
    const DkSettings withFont{.Font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT))};
    DkConfigure(&withFont);
    Visit([&](DialogDriver& dialog) { EXPECT_EQ(dialog.Item(IDOK).Font(), withFont.Font); });

    const DkSettings notReady{.Ready = FALSE};
    DkConfigure(&notReady);
    // RunModal is called directly, so the kit's state has to be checked here too and not by the
    // entry point alone.
    EXPECT_EQ(WithoutDialog([&] { return CQXGradientDlg(owner.Handle()).RunModal(params); }), -150);
}

TEST_F(GradientDialog, EndsQuietlyWithItsOwner)
{
    const int result = Drive([&](DialogDriver& dialog) {
        dialog.Type(IDC_GRADIENT_STEPS, "");
        // Beeps up to here are taken out, so that one still found later comes from the end of the
        // dialog.
        beeps.Take();
        // Windows destroys an owned dialog along with its owner. No command ends it, so the result
        // is neither 100 nor 101.
        owner.Destroy();
    });
    EXPECT_EQ(result, -150);
    EXPECT_EQ(params.GradientStyle, 2003);
}

TEST_F(GradientDialog, LeavesNoGdiObjectBehind)
{
    const auto visit = [&] {
        Visit([](DialogDriver& dialog) { dialog.Click(IDC_GRADIENT_PREVIEW_BUTTON); });
    };
    // The first visit may create objects that are kept for later use. Counting after it leaves
    // just what one more visit fails to release.
    visit();
    const int before = LiveGdiObjects();
    visit();
    EXPECT_EQ(LiveGdiObjects(), before);
}

} // namespace
