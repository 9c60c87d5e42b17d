#include "dialogs/kit/kit_texts.h"
#include "dialogs/start/entry_points.h"
#include "resources/effect_dialog_ids.h"
#include "resources/gradient_dialog_ids.h"
#include "resources/transition_dialog_ids.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/dialogs/preview/during_preview.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/live_objects.h"

#include <map>
#include <tuple>

namespace {

using testing::IsEmpty;

constexpr UINT kAllGroups = 0xFF8;

class TransitionDialog : public OptionDialogFixture<TransitionDlgParams, DlgShowTransition> {
protected:
    TransitionDialog() : OptionDialogFixture(kAllGroups | TRANSITION_SHOW_PREVIEW)
    {
        params.BackColor = kRed;
        params.ForeColor = kBlue;
        params.Steps = 16;
        params.EffectStyle = 2000;
        params.Grain = 40;
        params.MaxPass = 1;
    }

    static Canvas Preview(const DialogDriver& dialog)
    {
        return Snapshot(dialog.Item(IDC_TRANSITION_PREVIEW));
    }

    static void InNestedDialog(const DialogDriver& dialog, int buttonId, const Script& script)
    {
        DriveDialog([&] { return dialog.Send(WM_COMMAND, buttonId); }, script);
        EXPECT_EQ(dialog.FocusedId(), buttonId);
    }
};

TEST_F(TransitionDialog, ClosesTheGapsOfEachColumnAndNarrowsWithoutAPreview)
{
    struct Case {
        UINT Flags;
        std::vector<int> Shown; // beside the list of fills and the three standard buttons
        std::map<int, int> Top; // dialog units
    };
    const Case cases[] = {
        {kAllGroups | TRANSITION_SHOW_PREVIEW,
         {12501, 12502, 12503, 12505, 12506, 12507, 12508, 12509, 12510, 12511, 12512, 12513,
          12514, 12515, 12516, 12517, 12518, 12519, 12520, 12521, 12522, 12523, 12524},
         {{12513, 134}, {12522, 134}}},
        {TRANSITION_BACKCOLOR | TRANSITION_GRAIN | TRANSITION_EFFECT | TRANSITION_WAND,
         {12507, 12508, 12512, 12513, 12514, 12515, 12521, 12522, 12523, 12524},
         {{12508, 46}, {12513, 70}, {12515, 46}, {12522, 70}}},
        {TRANSITION_SHOW_PREVIEW | TRANSITION_AUTOPREVIEW, {12501}, {}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.Flags);
        params.UIFlags = c.Flags;
        c.Shown.insert(c.Shown.end(), {IDOK, IDCANCEL, IDHELP, 12504, 12525});
        Visit([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Text(), DlgLoadKitString(3628));
            EXPECT_THAT(dialog.ShownIds(), testing::UnorderedElementsAreArray(c.Shown));
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
            RECT client{.right = c.Flags & TRANSITION_SHOW_PREVIEW ? 330 : 330 - 107};
            MapDialogRect(dialog.Handle(), &client);
            EXPECT_NEAR(dialog.ClientRect().right, client.right, 1);
            for (const auto& [id, top] : c.Top) {
                RECT expected{.top = top};
                MapDialogRect(dialog.Handle(), &expected);
                EXPECT_NEAR(dialog.Item(id).Bounds().top, expected.top, 2) << id;
            }
        });
    }
}

TEST_F(TransitionDialog, EndsEveryWayWithTheNumberHeldShownInPlaceOfAnUnfinishedOne)
{
    params.Grain = 12;
    ExpectEveryWayOutEndsWithTheNumberHeld(IDC_TRANSITION_GRAIN, "", "12");
    EXPECT_EQ(params.Grain, 12);
}

TEST_F(TransitionDialog, KeepsAGradientsStyleInTheLastEntryOfItsList)
{
    params.TransitionStyle = 1005;
    Visit([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL).Selection(), 7);
        for (const auto& [entry, style] : {std::pair(0, 0), std::pair(6, 6), std::pair(7, 1005)}) {
            dialog.Choose(IDC_TRANSITION_FILL, entry);
            EXPECT_EQ(params.TransitionStyle, style);
            dialog.Click(IDC_TRANSITION_PREVIEW_BUTTON);
            EXPECT_EQ(dialog.Item(IDC_TRANSITION_GRADIENT).IsEnabled(), entry == 7);
        }
    });
}

TEST_F(TransitionDialog, PreviewsTheNewFillOnceAndEndsOnTheImage)
{
    params.UIFlags |= TRANSITION_AUTOPREVIEW;
    params.TransitionStyle = 5;
    params.Delay = QueuedAction::kStepDelayMs;
    Visit([&](DialogDriver& dialog) {
        const Canvas atRest = Preview(dialog);
        EXPECT_EQ(atRest.Pixel(10, 10), kImageColor);
        dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL).Select(0);
        dialog.Post(WM_COMMAND, MAKEWPARAM(IDC_TRANSITION_FILL, CBN_SELCHANGE));
        EXPECT_TRUE(
            HoldsDuringPreview(dialog, [&] { return Preview(dialog).Count(kRed) == 80 * atRest.Size().cy; }));
        EXPECT_TRUE(Preview(dialog).Pixels() == atRest.Pixels());

        const QueuedAction changeMeanwhile([&] {
            dialog.Item(IDC_TRANSITION_DELAY).SetText("0");
            return true;
        });
        dialog.Item(IDC_TRANSITION_GRAIN).SetText("50");
        EXPECT_TRUE(changeMeanwhile.IsDone());
        MSG request{};
        EXPECT_FALSE(PeekMessageA(&request, dialog.Handle(), 1035, 1035, PM_NOREMOVE));
    });
}

TEST_F(TransitionDialog, OutlivesItsControlsInThePreviewThatOneOfThemAskedFor)
{
    params.UIFlags |= TRANSITION_AUTOPREVIEW;
    const int result = Drive([&](DialogDriver& dialog) {
        const QueuedAction loseOwner([&] {
            owner.Destroy();
            return true;
        });
        dialog.Item(IDC_TRANSITION_FILL).Send(WM_KEYDOWN, VK_DOWN);
        EXPECT_TRUE(loseOwner.IsDone());
    });
    EXPECT_EQ(result, -150);
    EXPECT_EQ(params.TransitionStyle, 1);
}

TEST_F(TransitionDialog, PreviewsAScrolledNumberWhenItsBarIsLetGo)
{
    params.UIFlags |= TRANSITION_AUTOPREVIEW;
    Visit([&](DialogDriver& dialog) {
        const auto bar = dialog.Item(IDC_TRANSITION_GRAIN_BAR);
        SetCapture(bar.Handle());
        dialog.Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30), bar.Handle());
        EXPECT_FALSE(HoldsDuringPreview(dialog, [&] { return !bar.IsEnabled(); }));
        ReleaseCapture();
        dialog.Send(WM_HSCROLL, SB_ENDSCROLL, bar.Handle());
        EXPECT_TRUE(HoldsDuringPreview(dialog, [&] { return !bar.IsEnabled(); }));
    });
}

TEST_F(TransitionDialog, TakesTheEffectFromItsOwnDialogOnOkOnly)
{
    params.UIFlags = TRANSITION_EFFECT | TRANSITION_GRAIN | TRANSITION_WAND | TRANSITION_SHOW_PREVIEW |
                     TRANSITION_SHOW_CONTEXTHELP;
    Visit([&](DialogDriver& dialog) {
        const auto edit = [&](int button) {
            InNestedDialog(dialog, IDC_TRANSITION_EFFECT, [&](DialogDriver& nested) {
                EXPECT_EQ(nested.Item(IDC_EFFECT_TREE).Send(TVM_GETCOUNT), 16 + 2018);
                EXPECT_FALSE(nested.ExStyle() & WS_EX_CONTEXTHELP);
                EXPECT_FALSE(nested.Item(IDC_EFFECT_DELAY).IsShown());
                EXPECT_EQ(nested.Screenshot(IDC_EFFECT_VIEWER).Pixel(100, 100), kRed);
                nested.Type(IDC_EFFECT_GRAIN, "12");
                ChooseColor(nested, IDC_EFFECT_WAND_COLOR, kGreen);
                nested.ChooseInTree(IDC_EFFECT_TREE, 9001);
                nested.Click(button);
            });
            return std::tuple(params.EffectStyle, params.Grain, params.WandColor);
        };
        EXPECT_EQ(edit(IDCANCEL), std::tuple(2000, 40, kBlack));
        const int objects = LiveGdiObjects();
        EXPECT_EQ(edit(IDOK), std::tuple(9001, 12, kGreen));
        EXPECT_EQ(LiveGdiObjects(), objects);
        EXPECT_EQ(dialog.Item(IDC_TRANSITION_GRAIN).Text(), "12");
        EXPECT_FALSE(dialog.Item(IDC_TRANSITION_WAND).IsEnabled());
        EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL).Count(), 8);
    });
}

TEST_F(TransitionDialog, TakesTheGradientFromItsOwnDialog)
{
    params.TransitionStyle = 1000;
    Visit([&](DialogDriver& dialog) {
        InNestedDialog(dialog, IDC_TRANSITION_GRADIENT, [](DialogDriver& nested) {
            nested.ChooseInTree(IDC_GRADIENT_TREE, 4001);
            ChooseColor(nested, IDC_GRADIENT_START_COLOR, kGreen);
            nested.Type(IDC_GRADIENT_STEPS, "32");
            nested.Click(IDOK);
        });
        EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL).SelectedData(), 4001);
        EXPECT_EQ(dialog.Screenshot(IDC_TRANSITION_BACK_COLOR).Pixel(15, 10), kGreen);
    });
    EXPECT_EQ(std::tuple(params.TransitionStyle, params.BackColor, params.ForeColor, params.Steps),
              std::tuple(4001, kGreen, kBlue, 32));
}

// The shortcut opens the nested dialog before the check of the edit that it left can run.
TEST_F(TransitionDialog, ChecksAnEditLeftByAShortcutOnceItsNestedDialogHasClosed)
{
    params.TransitionStyle = 1005;
    Visit([&](DialogDriver& dialog) {
        for (const char shortcut : {'E', 'R'}) {
            SCOPED_TRACE(shortcut);
            dialog.Type(IDC_TRANSITION_GRAIN, "");
            int nestedFrom = 0;
            DriveDialog(
                [&] {
                    dialog.Press(shortcut, VK_MENU);
                    return 0;
                },
                [&](DialogDriver& nested) {
                    nestedFrom =
                        nested.Item(IDC_EFFECT_GRAIN) ? IDC_TRANSITION_EFFECT : IDC_TRANSITION_GRADIENT;
                    EXPECT_EQ(beeps.Take(), 0);
                    nested.Press(VK_ESCAPE);
                });
            EXPECT_EQ(nestedFrom, shortcut == 'E' ? IDC_TRANSITION_EFFECT : IDC_TRANSITION_GRADIENT);
            EXPECT_TRUE(Refused(dialog, IDC_TRANSITION_GRAIN));
            EXPECT_EQ(dialog.Item(IDC_TRANSITION_GRAIN).Text(), "40");
        }
    });
}

TEST_F(TransitionDialog, FailsWhenTheSampleOfTheFillCannotBeMade)
{
    const int result = Drive([](DialogDriver& dialog) {
        AllocationFailure::During(0, [&] { return dialog.Send(WM_COMMAND, IDC_TRANSITION_EFFECT); });
    });
    EXPECT_EQ(result, -1);
}

constexpr COLORREF kAmber = RGB(250, 200, 0);

void CALLBACK PutAnotherTransition(UINT /*dlgFrom*/, int /*controlId*/, void* record)
{
    auto& transition = *static_cast<TransitionDlgParams*>(record);
    transition.TransitionStyle = 1005; // a gradient
    transition.EffectStyle = 6100;     // without a wand
    transition.Transparent = TRUE;
    transition.ForeColor = kAmber;
    transition.MaxPass = 9;
}

// Once a help handler has returned, the list, the check box, the colour button, the edit and its bar show
// what it put, the buttons and the wand follow, and the host gets it however the dialog ends.
TEST_F(TransitionDialog, ShowsWhatAHelpHandlerPuts)
{
    params.HelpUserData = &params;
    params.HelpProc = PutAnotherTransition;
    const TransitionDlgParams start = params;
    for (const int way : {IDOK, IDCANCEL}) {
        params = start;
        const int result = Drive([&](DialogDriver& dialog) {
            EXPECT_FALSE(dialog.Item(IDC_TRANSITION_GRADIENT).IsEnabled());
            EXPECT_TRUE(dialog.Item(IDC_TRANSITION_WAND).IsEnabled());
            dialog.Click(IDHELP);
            const auto fills = dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL);
            EXPECT_EQ(std::pair(fills.Selection(), fills.SelectedData()), std::pair(7, LPARAM{1005}));
            EXPECT_TRUE(dialog.Item(IDC_TRANSITION_GRADIENT).IsEnabled());
            EXPECT_FALSE(dialog.Item(IDC_TRANSITION_WAND).IsEnabled());
            EXPECT_TRUE(dialog.Item<wnd::Button>(IDC_TRANSITION_TRANSPARENT).IsChecked());
            EXPECT_TRUE(TakesColors(dialog, IDC_TRANSITION_TRANSPARENT_COLOR));
            EXPECT_TRUE(ShowsColor(dialog, IDC_TRANSITION_FORE_COLOR, kAmber));
            EXPECT_TRUE(ShowsNumber(dialog, IDC_TRANSITION_PASSES, IDC_TRANSITION_PASSES_BAR, 9));
            dialog.Click(way);
        });
        EXPECT_EQ(result, way == IDOK ? 100 : 101);
        EXPECT_EQ(std::tuple(params.TransitionStyle, params.EffectStyle, params.Transparent, params.ForeColor,
                             params.MaxPass),
                  std::tuple(1005, 6100, TRUE, kAmber, 9));
    }
}

// During a play the controls that it disabled stay so, and take what the handler put once it has ended.
TEST_F(TransitionDialog, ShowsWhatAHelpHandlerPutsDuringAPlay)
{
    params.UIFlags |= TRANSITION_AUTOPREVIEW;
    params.Delay = QueuedAction::kStepDelayMs;
    params.HelpUserData = &params;
    params.HelpProc = PutAnotherTransition;
    Visit([&](DialogDriver& dialog) {
        const auto gradient = dialog.Item(IDC_TRANSITION_GRADIENT);
        dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL).Select(1);
        dialog.Post(WM_COMMAND, MAKEWPARAM(IDC_TRANSITION_FILL, CBN_SELCHANGE));
        EXPECT_TRUE(HoldsDuringPreview(dialog, [&] {
            if (dialog.Item(IDC_TRANSITION_PASSES).IsEnabled()) return false;
            dialog.Send(WM_COMMAND, IDHELP);
            EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_TRANSITION_FILL).Selection(), 7);
            EXPECT_FALSE(gradient.IsEnabled());
            return true;
        }));
        dialog.WaitUntil([&] { return dialog.Item(IDC_TRANSITION_PASSES).IsEnabled(); });
        EXPECT_TRUE(gradient.IsEnabled());
        EXPECT_FALSE(dialog.Item(IDC_TRANSITION_WAND).IsEnabled());
    });
    EXPECT_EQ(params.TransitionStyle, 1005);
}

// Help asked in a dialog that this one opens comes through this one, which shows what the handler put even
// when that dialog is cancelled.
TEST_F(TransitionDialog, ShowsWhatAHelpHandlerPutsFromANestedDialog)
{
    params.HelpUserData = &params;
    params.HelpProc = PutAnotherTransition;
    Visit([&](DialogDriver& dialog) {
        InNestedDialog(dialog, IDC_TRANSITION_EFFECT, [](DialogDriver& nested) {
            nested.Click(IDHELP);
            nested.Click(IDCANCEL);
        });
        EXPECT_TRUE(ShowsColor(dialog, IDC_TRANSITION_FORE_COLOR, kAmber));
        EXPECT_EQ(dialog.Item(IDC_TRANSITION_PASSES).Text(), "9");
    });
    EXPECT_EQ(std::tuple(params.ForeColor, params.MaxPass), std::tuple(kAmber, 9));
}

} // namespace
