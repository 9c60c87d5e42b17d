/*
 * Runs the effect dialog through a driver that acts as its user, and checks what it shows, what it
 * writes to the host's record and how it ends. Most of the care goes to two things: previews,
 * which play while messages are still handled, so that actions can be slipped in between their
 * steps; and edits left empty, where the record keeps its last good number until the dialog either
 * refuses the edit or puts that number back. The fixture's starting values, such as style 2000 and
 * a grain of 40, are relied on by many of the expectations.
 */
#include "dialogs/kit/kit_texts.h"
#include "dialogs/start/entry_points.h"
#include "resources/effect_dialog_ids.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/dialogs/preview/during_preview.h"

#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace {

using testing::IsEmpty;

constexpr UINT kAllClasses = 0x1FFFE00;
constexpr UINT kAllRows = 0xF8;

class EffectDialog : public OptionDialogFixture<EffectDlgParams, DlgShowEffect> {
protected:
    EffectDialog() : OptionDialogFixture(kAllClasses | kAllRows | EFFECT_SHOW_PREVIEW)
    {
        params.EffectStyle = 2000;
        params.Grain = 40;
        params.MaxPass = 1;
    }

    // Near the left and the right end of the picture in the viewer.
    static std::pair<COLORREF, COLORREF> Ends(const DialogDriver& dialog)
    {
        // Snapshot copies the pixels without handling messages first, so this can be called from
        // an action that runs in the middle of a preview.
        const Canvas view = Snapshot(dialog.Item(IDC_EFFECT_VIEWER));
        const POINT middle{view.Size().cx / 2, view.Size().cy / 2};
        // Half the width of a 4 to 3 picture that fits the viewer, less 10 pixels to stay inside
        // its edge. In a view of 200 by 100 that is min(100, 50 * 4 / 3 = 66) - 10 = 56 to either
        // side of the middle.
        const int reach = std::min(middle.x, middle.y * 4 / 3) - 10;
        return {view.Pixel(middle.x - reach, middle.y), view.Pixel(middle.x + reach, middle.y)};
    }
};

// Maps the style kept as data in each tree item to the item's text. Classes are the roots and are
// left out; styles are their children. Two items with the same style would share one entry, so the
// size of the map also tells whether the styles are distinct.
std::map<int, std::string> StyleNames(wnd::TreeView tree)
{
    std::map<int, std::string> names;
    for (HTREEITEM root = tree.Root(); root; root = tree.NextSibling(root)) {
        for (HTREEITEM item = tree.FirstChild(root); item; item = tree.NextSibling(item)) {
            char text[64]{};
            TVITEMA query{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = sizeof text};
            tree.Send(TVM_GETITEMA, 0, &query);
            names[tree.Data(item)] = text;
        }
    }
    return names;
}

TEST_F(EffectDialog, OpensOnTheRecordsSettingsWithEveryStyleNamed)
{
    constexpr std::pair<int, UINT> kNames[] = {{1000, 1610}, {2000, 1612}, {2554, 2166},
                                               {3000, 2167}, {5000, 2203}, {6000, 2467},
                                               {7000, 2993}, {8000, 3257}, {16035, 3627}};
    params.EffectStyle = 6100;
    // Compared byte for byte at the end, so confirming without a change must leave each field as
    // it was.
    const EffectDlgParams before = params;
    Confirm([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(), DlgLoadKitString(1585));
        const auto tree = dialog.Item<wnd::TreeView>(IDC_EFFECT_TREE);
        EXPECT_TRUE(tree.HasFocus());
        EXPECT_EQ(tree.Data(tree.Selection()), 6100);
        const auto names = StyleNames(tree);
        EXPECT_EQ(names.size(), 2018U);
        for (const auto& [style, stringId] : kNames)
            EXPECT_EQ(names.at(style), DlgLoadKitString(stringId));
        EXPECT_EQ(Ends(dialog), std::pair(kImageColor, kImageColor));
    });
    EXPECT_EQ(std::memcmp(&params, &before, sizeof params), 0);
    EXPECT_TRUE(krn::HasPixels(image.get()));
}

TEST_F(EffectDialog, EndsEveryWayWithTheNumberHeldShownInPlaceOfAnUnfinishedOne)
{
    params.Delay = 35;
    // An empty edit holds no number, so 35 must be back in it, and still in the record, whichever
    // way the dialog is left.
    ExpectEveryWayOutEndsWithTheNumberHeld(IDC_EFFECT_DELAY, "", "35");
    EXPECT_EQ(params.Delay, 35);
}

TEST_F(EffectDialog, FallsBackOnTheFirstStyleOnOfferAndFailsWithoutAny)
{
    // Rows alone offer no style, so the call fails before a dialog appears.
    params.UIFlags = kAllRows;
    EXPECT_EQ(WithoutDialog([&] { return Show(); }), -150);

    params.UIFlags = EFFECT_CLASS_ZOOM | EFFECT_CLASS_DRIP;
    // The count includes the class rows themselves, 2 of them with 6 styles in all. Style 2000 is
    // in neither class, so the first one on offer, 9000, takes its place in the record.
    Visit([](DialogDriver& dialog) { EXPECT_EQ(dialog.Item(IDC_EFFECT_TREE).Send(TVM_GETCOUNT), 2 + 6); });
    EXPECT_EQ(params.EffectStyle, 9000);
}

TEST_F(EffectDialog, KeepsTheRowsOfItsFlagsTogetherUnderTheViewerOrInItsPlace)
{
    struct Case {
        UINT Flags;
        std::vector<int> Shown;    // beside the tree and the three standard buttons
        std::map<int, int> Bottom; // dialog units
    };
    // Rows are 18 units high and close up when some are hidden. Control 4602, shown where the
    // preview flag is set, takes the room left over: its bottom is 228 without rows, 228 - 3 * 18
    // = 174 with three and 228 - 6 * 18 = 120 with six. Without it the rows begin at the top.
    const Case cases[] = {
        {kAllRows | EFFECT_SHOW_PREVIEW,
         {4601, 4602, 4605, 4606, 4607, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, 4617, 4618,
          4619},
         {{4602, 120}, {4619, 228}}},
        {EFFECT_DELAY | EFFECT_PASSES | EFFECT_SHOW_PREVIEW,
         {4601, 4602, 4605, 4606, 4607, 4611, 4612, 4613},
         {{4602, 174}, {4601, 192}, {4606, 210}, {4612, 228}}},
        {EFFECT_SHOW_PREVIEW | EFFECT_AUTOPREVIEW, {4602}, {{4602, 228}}},
        {EFFECT_GRAIN | EFFECT_TRANSPARENT | EFFECT_AUTOPREVIEW,
         {4608, 4609, 4610, 4618, 4619},
         {{4609, 32}, {4619, 50}, {4603, 158}, {IDOK, 179}}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.Flags);
        // One class has to be on offer, as the dialog would otherwise fail to open.
        params.UIFlags = c.Flags | EFFECT_CLASS_NONE;
        c.Shown.insert(c.Shown.end(), {IDOK, IDCANCEL, IDHELP, 4603, 4604});
        Confirm([&](DialogDriver& dialog) {
            EXPECT_THAT(dialog.ShownIds(), testing::UnorderedElementsAreArray(c.Shown));
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
            for (const auto& [id, bottom] : c.Bottom) {
                RECT expected{.bottom = bottom};
                MapDialogRect(dialog.Handle(), &expected);
                // Expected bottoms are converted from dialog units, so a few pixels of rounding
                // are allowed.
                EXPECT_NEAR(dialog.Item(id).Bounds().bottom, expected.bottom, 3) << id;
            }
        });
    }
}

TEST_F(EffectDialog, PlaysOverABlankPictureExceptForAPushAndEndsOnTheImage)
{
    const COLORREF blank = GetSysColor(COLOR_BTNFACE);
    params.Delay = QueuedAction::kStepDelayMs;
    Confirm([&](DialogDriver& dialog) {
        const auto shows = [&](int style, COLORREF left, COLORREF right) {
            dialog.ChooseInTree(IDC_EFFECT_TREE, style);
            // Posted and not sent, so the command is handled after the watch has been set up. Both
            // then come from the queue, the command first, and the watch looks at the picture
            // between the steps of the preview.
            dialog.Post(WM_COMMAND, IDC_EFFECT_PREVIEW_BUTTON);
            const bool shown =
                HoldsDuringPreview(dialog, [&] { return Ends(dialog) == std::pair(left, right); });
            EXPECT_EQ(Ends(dialog), std::pair(kImageColor, kImageColor));
            return shown;
        };
        // The new picture comes in from the left here and from the right with 2001, so the far end
        // is still blank at some moment.
        EXPECT_TRUE(shows(2000, kImageColor, blank));
        EXPECT_TRUE(shows(2001, blank, kImageColor));
        EXPECT_FALSE(shows(5000, blank, blank));
        EXPECT_FALSE(dialog.Item(IDC_EFFECT_WAND).IsEnabled());
    });
    EXPECT_EQ(params.EffectStyle, 5000);
}

TEST_F(EffectDialog, PreviewsByItselfOnOpeningAndStartsOverAfterAChange)
{
    params.UIFlags |= EFFECT_AUTOPREVIEW;
    // The fine grain and the 64 passes make the first preview long enough to be still playing when
    // the script changes the settings.
    params.Grain = 1;
    params.Delay = QueuedAction::kStepDelayMs;
    params.MaxPass = 64;
    // It lives outside the script, because it has to go on watching after the script has returned.
    // For the same reason its action holds a copy of the driver.
    std::optional<QueuedAction> closeOnNewPreview;
    const int result = Drive([&](DialogDriver& dialog) {
        // The script runs between two steps of the first preview.
        EXPECT_FALSE(dialog.Item(IDC_EFFECT_TREE).IsEnabled());
        dialog.Item(IDC_EFFECT_GRAIN).SetText("40");
        dialog.Item(IDC_EFFECT_PASSES).SetText("1");
        closeOnNewPreview.emplace([dialog] {
            // The left end is drawn and the right one still blank, which is the middle of a pass
            // from the left. The dialog is closed there, while the preview plays, and must still
            // end as confirmed.
            const bool halfway = Ends(dialog) == std::pair(kImageColor, GetSysColor(COLOR_BTNFACE));
            if (halfway) dialog.Send(WM_COMMAND, IDOK);
            return halfway;
        });
    });
    EXPECT_EQ(result, 100);
}

// A user who presses the mouse on Cancel may still think better of it.
TEST_F(EffectDialog, ChecksAnEditLeftForCancelOnceTheFocusMovesOn)
{
    Visit([&](DialogDriver& dialog) {
        dialog.Type(IDC_EFFECT_GRAIN, "");
        // The button is pressed on Cancel and let go over the tree, so Cancel gets the focus but
        // no click. The edit may stay empty without a beep for now.
        SendDrag(dialog.Item(IDCANCEL), dialog.Item(IDC_EFFECT_TREE));
        dialog.Settle();
        ASSERT_EQ(dialog.FocusedId(), IDCANCEL);
        EXPECT_EQ(beeps.Take(), 0);
        EXPECT_EQ(dialog.Item(IDC_EFFECT_GRAIN).Text(), "");
        // Tab takes the focus away from Cancel without using it, which is when the empty edit is
        // refused and shows 40 again.
        dialog.Press(VK_TAB);
        EXPECT_TRUE(Refused(dialog, IDC_EFFECT_GRAIN));
        EXPECT_EQ(dialog.Item(IDC_EFFECT_GRAIN).Text(), "40");
    });
}

TEST_F(EffectDialog, StoresEachNumberAsItIsTypedWhateverTheOthersShow)
{
    Visit([&](DialogDriver& dialog) {
        // As an edit left unfinished for another window shows.
        dialog.Item(IDC_EFFECT_GRAIN).SetText("");
        dialog.Type(IDC_EFFECT_DELAY, "5");
        // The empty grain does not hold this up: the delay reaches the record and its bar at once,
        // and the grain in the record stays 40.
        EXPECT_EQ(params.Delay, 5);
        EXPECT_EQ(dialog.Item<wnd::ScrollBar>(IDC_EFFECT_DELAY_BAR).Position(), 5);
        EXPECT_EQ(params.Grain, 40);
        dialog.Item(IDC_EFFECT_GRAIN).SetText("40");
    });
}

// The user cannot put right an edit that the click which left it has disabled.
TEST_F(EffectDialog, GivesAnEditThatALeavingClickDisabledTheNumberHeld)
{
    params.WandThickness = 6;
    Visit([&](DialogDriver& dialog) {
        dialog.Type(IDC_EFFECT_WAND, "");
        SendClick(dialog.Item(IDC_EFFECT_TREE));
        dialog.Settle();
        // The click chooses whichever style lies under it. The test needs one without a wand, so
        // the style is printed if the edit is still enabled.
        ASSERT_FALSE(dialog.Item(IDC_EFFECT_WAND).IsEnabled()) << params.EffectStyle;
        EXPECT_EQ(beeps.Take(), 0);
        EXPECT_EQ(dialog.Item(IDC_EFFECT_WAND).Text(), "6");
    });
    EXPECT_EQ(params.WandThickness, 6);
}

// The preview that the click asks for would have the edit disabled by the time that its refusal comes.
TEST_F(EffectDialog, RefusesAnEmptyEditThatIsLeftForAStyleThatItPreviews)
{
    params.UIFlags |= EFFECT_AUTOPREVIEW;
    // The second function tells when the script may start. Edits are disabled while a preview
    // plays, so an enabled delay edit means that the opening preview is over.
    const int result = Drive(
        [&](DialogDriver& dialog) {
            dialog.Type(IDC_EFFECT_DELAY, "");
            SendClick(dialog.Item(IDC_EFFECT_TREE));
            dialog.Settle();
            // The new style is taken although the edit is refused.
            EXPECT_NE(params.EffectStyle, 2000);
            EXPECT_TRUE(Refused(dialog, IDC_EFFECT_DELAY));
            dialog.Press(VK_ESCAPE);
        },
        [](const DialogDriver& dialog) { return dialog.Item(IDC_EFFECT_DELAY).IsEnabled(); });
    EXPECT_EQ(result, 101);
}

constexpr COLORREF kAmber = RGB(250, 200, 0);

void CALLBACK PutAnotherEffect(UINT /*dlgFrom*/, int /*controlId*/, void* record)
{
    // The test passes the address of its own record as user data, so these lines write straight
    // into the record that the open dialog works on.
    auto& effect = *static_cast<EffectDlgParams*>(record);
    effect.EffectStyle = 2060; // with a wand
    effect.Transparent = TRUE;
    effect.WandColor = kAmber;
    effect.Grain = 77;
    // Too large for the row, which falls back to 20 where it is shown; with the row hidden, 5000
    // reaches the host as it stands.
    effect.Delay = 5000;
}

// Once a help handler has returned, the tree, the check box, the colour button, the edit and its bar show
// what it put, and the wand and the transparent colour can be set. A number out of its range gives way to
// the one that it would have had as the dialog opened, where its row is shown; the host gets all of this
// however the dialog ends.
TEST_F(EffectDialog, ShowsWhatAHelpHandlerPuts)
{
    params.EffectStyle = 6100;
    params.HelpUserData = &params;
    params.HelpProc = PutAnotherEffect;
    // Copied after the handler and its pointer are set, so resetting from it keeps both, and the
    // pointer still leads to the record in use.
    const EffectDlgParams start = params;
    // Whether the delay's row is shown, how the dialog ends, and the delay that the host gets.
    const std::tuple<bool, int, int> cases[] = {{true, IDOK, 20}, {true, IDCANCEL, 20}, {false, IDOK, 5000}};
    for (const auto& [delayShown, way, delay] : cases) {
        SCOPED_TRACE(testing::Message() << delayShown << " ended with " << way);
        params = start;
        if (!delayShown) params.UIFlags &= ~EFFECT_DELAY;
        const int result = Drive([&, delayShown = delayShown, way = way](DialogDriver& dialog) {
            EXPECT_FALSE(dialog.Item(IDC_EFFECT_WAND).IsEnabled());
            EXPECT_FALSE(TakesColors(dialog, IDC_EFFECT_TRANSPARENT_COLOR));
            dialog.Click(IDHELP);
            EXPECT_EQ(ChosenInTree(dialog, IDC_EFFECT_TREE), 2060);
            EXPECT_TRUE(dialog.Item(IDC_EFFECT_WAND).IsEnabled());
            EXPECT_TRUE(dialog.Item<wnd::Button>(IDC_EFFECT_TRANSPARENT).IsChecked());
            EXPECT_TRUE(TakesColors(dialog, IDC_EFFECT_TRANSPARENT_COLOR));
            EXPECT_TRUE(ShowsColor(dialog, IDC_EFFECT_WAND_COLOR, kAmber));
            EXPECT_TRUE(ShowsNumber(dialog, IDC_EFFECT_GRAIN, IDC_EFFECT_GRAIN_BAR, 77));
            if (delayShown) {
                EXPECT_TRUE(ShowsNumber(dialog, IDC_EFFECT_DELAY, IDC_EFFECT_DELAY_BAR, 20));
            }
            dialog.Click(way);
        });
        // 100 stands for OK and 101 for Cancel, yet the record must hold the handler's values
        // after either.
        EXPECT_EQ(result, way == IDOK ? 100 : 101);
        EXPECT_EQ(
            std::tuple(params.EffectStyle, params.Transparent, params.WandColor, params.Grain, params.Delay),
            std::tuple(2060, TRUE, kAmber, 77, delay));
    }
}

} // namespace
