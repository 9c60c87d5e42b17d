/*
 * Drives the dialog that DlgShowShape opens with simulated input, and checks both what it shows
 * and what it leaves in the host's ShapeDlgParams record. A test first adjusts the fixture's
 * record, then opens the dialog through Confirm, Visit or Drive, whose callback acts while the
 * dialog is open. Edits are expected in the record after Confirm and not after Visit, so the
 * record is compared once the dialog has closed. Previews are checked by drawing the same shape
 * with EfxDrawShape and comparing pixels.
 */
#include "dialogs/kit/kit_texts.h"
#include "dialogs/start/entry_points.h"
#include "engine/shape_painter.h"
#include "resources/shape_dialog_ids.h"
#include "tests/dialogs/image_browsing.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/live_objects.h"

#include <array>
#include <bit>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Bits 19 to 29, which do not overlap the rows' bits 3 to 17, so a test can combine any rows with
// all classes.
constexpr UINT kAllClasses = 0x3FF80000;
constexpr UINT kAllRows = 0x3FFF8;
constexpr UINT kEverything = kAllClasses | kAllRows | SHAPE_SHOW_PREVIEW | SHAPE_AUTOPREVIEW;

// Makes whole records comparable, pointers and flags included. The cast compiles only while the
// record is exactly as large as 25 UINTs, so a field added to it calls for a new count here.
auto Words(const ShapeDlgParams& params) { return std::bit_cast<std::array<UINT, 25>>(params); }

// A host's help handler that changes its record, whether the dialog shows the fields or not.
void CALLBACK ChangeTheRecord(UINT /*dlgFrom*/, int /*controlId*/, void* record)
{
    // The last argument must be the record itself: the help test sets HelpUserData to it, and also
    // calls this function directly to work out the record it expects. InnerThickness is left alone
    // on purpose of that test, which types a number there and expects it to survive.
    auto& shape = *static_cast<ShapeDlgParams*>(record);
    shape.ShapeStyle = 5003;
    shape.FillStyle = 4;
    shape.BorderThickness = 55;
    shape.OuterThickness = 66;
    shape.ShadowXDepth = 77;
    shape.ShadowColor = kBlue;
}

// Each test gets a fresh fixture, so changes to params or background do not carry over to another
// test, though they do between two dialogs opened in the same one.
class ShapeDialog : public OptionDialogFixture<ShapeDlgParams, DlgShowShape> {
protected:
    ShapeDialog() : OptionDialogFixture(kEverything)
    {
        // The record only points to background, which the fixture owns and which outlives every
        // dialog a test opens.
        params.BackgroundBitmap = background.get();
        params.ShapeStyle = 2000;
        params.FillStyle = 1;
        // An empty record may be all zeros.
        *background.get() = {};
    }

    static COLORREF PreviewCenter(const DialogDriver& dialog)
    {
        const Canvas preview = dialog.Screenshot(IDC_SHAPE_PREVIEW);
        return preview.Pixel(preview.Size().cx / 2, preview.Size().cy / 2);
    }

    // Draws the expected shape on a gray canvas of the preview's size and compares every pixel. No
    // image is drawn behind it, so both tests that use this clear params.Bitmap first.
    static bool PreviewShows(const DialogDriver& dialog, const ShapeDlgParams& shape)
    {
        const Canvas shown = dialog.Screenshot(IDC_SHAPE_PREVIEW);
        const Canvas expected(shown.Size(), RGB(128, 128, 128));
        const RECT sample = gdi::Shrunk(shown.Bounds(), 20);
        EfxDrawShape(expected.Dc(), shape.ShapeStyle, &sample, shape.BackColor, nullptr, nullptr,
                     shape.BackgroundStyle, shape.ForeColor, shape.FillStyle, shape.BorderColor,
                     shape.BorderStyle, shape.BorderThickness, shape.InnerHiliteColor, shape.InnerShadowColor,
                     shape.InnerStyle, shape.InnerThickness, shape.OuterHiliteColor, shape.OuterShadowColor,
                     shape.OuterStyle, shape.OuterThickness, shape.ShadowXDepth, shape.ShadowYDepth,
                     shape.ShadowColor, nullptr);
        return shown.Pixels() == expected.Pixels();
    }

    // Gives every setting a value of its own, and answers the record that should come of it.
    static ShapeDlgParams EditEverything(const DialogDriver& dialog, ShapeDlgParams expected)
    {
        // Each of these helpers returns what it entered, so that one line both edits a control and
        // notes the expected field. For a list, the index chosen is also the number the record
        // should hold.
        const auto choose = [&](int id, int index) {
            dialog.Choose(id, index);
            return index;
        };
        const auto type = [&](int id, int number) {
            dialog.Type(id, std::to_string(number));
            return number;
        };
        // The red part comes from the control's id, which gives each button a color of its own:
        // 6511 gives 11 * 6 = 66 and 6538 gives 228, still within a byte.
        const auto color = [&](int id) {
            const COLORREF chosen = RGB((id - 6500) * 6, 0, 200);
            ChooseColor(dialog, id, chosen);
            return chosen;
        };
        expected.ShapeStyle = 1000;
        // A style below 3000 keeps the inner bevel's controls enabled, which the edits further
        // down rely on.
        dialog.ChooseInTree(6501, 1000);
        expected.BackgroundStyle = choose(6505, 1);
        expected.FillStyle = choose(6509, 7);
        expected.BorderStyle = choose(6515, 5);
        expected.InnerStyle = choose(6521, 2);
        expected.OuterStyle = choose(6529, 1);
        // The five numbers differ, so two fields stored in each other's place would be noticed.
        expected.BorderThickness = type(6517, 3);
        expected.InnerThickness = type(6525, 4);
        expected.OuterThickness = type(6533, 6);
        expected.ShadowXDepth = type(6541, 8);
        expected.ShadowYDepth = type(6542, 9);
        expected.ForeColor = color(6511);
        expected.BackColor = color(6513);
        expected.BorderColor = color(6519);
        expected.InnerHiliteColor = color(6523);
        expected.InnerShadowColor = color(6527);
        expected.OuterHiliteColor = color(6531);
        expected.OuterShadowColor = color(6535);
        expected.ShadowColor = color(6538);
        return expected;
    }

    krn::OwnedBitmap background;
};

TEST_F(ShapeDialog, OpensOnTheRecordsSettings)
{
    params.ShapeStyle = 11004;
    // This number does not last: the list shows the text of string 1530, and OK stores 0.
    params.BackgroundStyle = 5;
    params.OuterThickness = 17;
    params.ShadowYDepth = -3;
    params.BorderColor = kRed;
    Confirm([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(), DlgLoadKitString(1441));
        const auto tree = dialog.Item<wnd::TreeView>(IDC_SHAPE_TREE);
        EXPECT_TRUE(tree.HasFocus());
        EXPECT_EQ(tree.Send(TVM_GETCOUNT), 11 + 79);
        EXPECT_EQ(tree.Data(tree.Selection()), 11004);
        EXPECT_EQ(dialog.Item(IDC_SHAPE_BACK_STYLE).Text(), DlgLoadKitString(1530));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_FILL_STYLE).Text(), DlgLoadKitString(1536));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_OUTER_WIDTH).Text(), "17");
        EXPECT_EQ(dialog.Item(IDC_SHAPE_SHADOW_Y).Text(), "-3");
        EXPECT_EQ(dialog.Screenshot(IDC_SHAPE_BORDER_COLOR).Pixel(30, 10), kRed);
        dialog.Click(IDHELP);
    });
    EXPECT_EQ(params.BackgroundStyle, 0);
    // OK alone puts no pixels into an empty record; that takes a choice of tiles while the dialog
    // is open.
    EXPECT_FALSE(krn::HasPixels(background.get()));
    EXPECT_THAT(helpRequests, ElementsAre(Pair(9, -1)));
}

// Unlike the other four, it leaves the host's image as the host has set it to be painted.
TEST_F(ShapeDialog, KeepsTheImagesPaintAdjustmentsWhileOpen)
{
    // Read while the dialog is open, because values changed on opening and put back on closing
    // would look untouched afterwards.
    Confirm([&](DialogDriver& /*dialog*/) {
        EXPECT_NE(KrnGetPaintPercent(image.get()), KRN_NEUTRAL_PERCENT);
        EXPECT_NE(KrnGetPaintShift(image.get()), KRN_NEUTRAL_SHIFT);
        EXPECT_NE(KrnGetPaintBrightness(image.get()), KRN_NEUTRAL_BRIGHTNESS);
    });
}

TEST_F(ShapeDialog, PreviewsItsEditsAndStoresThemOnlyOnOk)
{
    params.Bitmap = nullptr;
    const ShapeDlgParams before = params;
    // With automatic preview the edits show at once, and the record still has its old contents
    // after the dialog has closed.
    Visit([&](DialogDriver& dialog) { EXPECT_TRUE(PreviewShows(dialog, EditEverything(dialog, params))); });
    EXPECT_EQ(Words(params), Words(before));

    // Without automatic preview the old shape must stay until the button is clicked. The flag is
    // cleared before EditEverything copies the record, so the flags agree too when all words are
    // compared at the end.
    params.UIFlags &= ~SHAPE_AUTOPREVIEW;
    ShapeDlgParams edited{};
    Confirm([&](DialogDriver& dialog) {
        edited = EditEverything(dialog, params);
        EXPECT_TRUE(PreviewShows(dialog, before));
        dialog.Click(IDC_SHAPE_PREVIEW_BUTTON);
        EXPECT_TRUE(PreviewShows(dialog, edited));
    });
    EXPECT_EQ(Words(params), Words(edited));
}

TEST_F(ShapeDialog, ShowsTheRowsOfItsFlagsWithoutGaps)
{
    struct Case {
        UINT Flags;
        std::vector<int> Shown; // beside the tree and the three standard buttons
        int ShadowBoxTop;       // dialog units
    };
    // Together the cases show every control from 6503 to 6542 at least once. ShadowBoxTop is 8
    // plus the heights of what is shown above the box, such as 8 + 15 + 18 = 41 in the third case;
    // a row that is hidden but still takes up space would push the box lower.
    const Case cases[] = {
        {0, {}, 8},
        {SHAPE_BROWSEIMAGE | SHAPE_SHADOW_X_Y | SHAPE_SHOW_PREVIEW,
         {6506, 6507, 6536, 6539, 6540, 6541, 6542},
         8},
        {0x20000 | 0x8 | 0x20 | 0x8000,
         {6503, 6504, 6505, 6510, 6511, 6512, 6513, 6536, 6537, 6538},
         8 + 15 + 18},
        {0x10 | 0x100 | 0x200 | 0x400 | 0x4000,
         {6508, 6509, 6518, 6519, 6520, 6521, 6524, 6525, 6530, 6531, 6534, 6535},
         8 + 21 + 17 + 19 + 16 + 18},
        {0x40 | 0x80 | 0x800 | 0x1000 | 0x2000,
         {6514, 6515, 6516, 6517, 6522, 6523, 6526, 6527, 6528, 6529, 6532, 6533},
         8 + 17 + 16 + 19 + 20 + 16},
    };
    // Taken by value, because the ids that appear in every case are added to the list below.
    for (Case c : cases) {
        SCOPED_TRACE(c.Flags);
        params.UIFlags = c.Flags | kAllClasses;
        c.Shown.insert(c.Shown.end(), {IDOK, IDCANCEL, IDHELP, 6501, 6502});
        Visit([&](DialogDriver& dialog) {
            EXPECT_THAT(dialog.ShownIds(), testing::UnorderedElementsAreArray(c.Shown));
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
            // Without the preview the dialog is 101 units narrower: OK starts at 382 - 101 = 281
            // and the client area ends at 445 - 101 = 344.
            const int lost = c.Flags & SHAPE_SHOW_PREVIEW ? 0 : 101;
            RECT expected{.left = 382 - lost, .top = c.ShadowBoxTop, .right = 445 - lost};
            // Turns dialog units into pixels by the dialog's own font; the tolerances below leave
            // room for rounding.
            MapDialogRect(dialog.Handle(), &expected);
            // Checked even where the flags show no row at all, as in the first case.
            EXPECT_NEAR(dialog.Item(IDC_SHAPE_SHADOW_BOX).Bounds().top, expected.top, 3);
            EXPECT_NEAR(dialog.Item(IDOK).Bounds().left, expected.left, 1);
            EXPECT_NEAR(dialog.ClientRect().right, expected.right, 1);
        });
    }
}

TEST_F(ShapeDialog, NeedsAClassUnlessItHasNoTree)
{
    // Rows alone are not enough: the call answers -13 and no dialog may appear.
    params.UIFlags = kAllRows;
    EXPECT_EQ(WithoutDialog([&] { return Show(); }), -13);

    // Without a tree the style cannot be chosen, so the record's 2000 must come back although only
    // the star class is named.
    params.UIFlags = SHAPE_NO_TREEVIEW | SHAPE_CLASS_STAR;
    Confirm(
        [](DialogDriver& dialog) { EXPECT_THAT(dialog.ShownIds(), ElementsAre(IDOK, IDCANCEL, IDHELP)); });
    EXPECT_EQ(params.ShapeStyle, 2000);

    // The record's 2000 belongs to neither class offered, so a plain OK stores 9000 instead.
    params.UIFlags = SHAPE_CLASS_STAR | SHAPE_CLASS_ARROW;
    Confirm([](DialogDriver&) {});
    EXPECT_EQ(params.ShapeStyle, 9000);
}

TEST_F(ShapeDialog, OffersAnInnerBevelOnlyForSquaresAndRectangles)
{
    Visit([](DialogDriver& dialog) {
        // The order makes the controls change in both directions: from the opening 2000, where
        // they are enabled, 3000 disables them, 1000 enables them and 7000 disables them again.
        // 2001 and 3000 lie on either side of the limit.
        for (const int style : {3000, 1000, 7000, 1001, 2001, 11014, 2000}) {
            dialog.ChooseInTree(IDC_SHAPE_TREE, style);
            for (const int id : {6520, 6527})
                EXPECT_EQ(dialog.Item(id).IsEnabled(), style < 3000) << style;
        }
    });
}

TEST_F(ShapeDialog, ShowsTheKeptNumberInPlaceOfARefusedOne)
{
    // A negative width from the host is shown as it is; it is refused only once the user has been
    // in the field.
    params.InnerThickness = -1;
    params.ShadowYDepth = 7;
    Confirm([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Item(IDC_SHAPE_INNER_WIDTH).Text(), "-1");
        // The last key makes a number that is too large, and the one before it stays.
        dialog.Type(IDC_SHAPE_BORDER_WIDTH, "9999");
        EXPECT_TRUE(Refused(dialog, IDC_SHAPE_BORDER_WIDTH));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_BORDER_WIDTH).Text(), "999");
        // Sets the whole text at once, so no shorter number was accepted on the way and the
        // record's 7 comes back.
        dialog.Item(IDC_SHAPE_SHADOW_Y).SetText("5-5");
        EXPECT_TRUE(Refused(dialog, IDC_SHAPE_SHADOW_Y));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_SHADOW_Y).Text(), "7");
        // A number still being typed is refused only when it is left, or on OK.
        dialog.Type(IDC_SHAPE_INNER_WIDTH, "");
        // An empty field may be on the way to a number, so there is no beep yet.
        EXPECT_EQ(beeps.Take(), 0);
        dialog.Press(VK_TAB);
        EXPECT_TRUE(Refused(dialog, IDC_SHAPE_INNER_WIDTH));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_INNER_WIDTH).Text(), "-1");
        // With -1 back in the field, Return is refused as well, and the dialog stays open until
        // the 3 is typed.
        dialog.Press(VK_RETURN);
        EXPECT_TRUE(Refused(dialog, IDC_SHAPE_INNER_WIDTH));
        dialog.Type(IDC_SHAPE_INNER_WIDTH, "3");
        // A lone minus may begin a negative offset, so it is accepted until Return asks for a
        // finished number.
        dialog.Type(IDC_SHAPE_SHADOW_X, "-");
        EXPECT_EQ(beeps.Take(), 0);
        dialog.Press(VK_RETURN);
        EXPECT_TRUE(Refused(dialog, IDC_SHAPE_SHADOW_X));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_SHADOW_X).Text(), "0");
    });
    // 999 is what was left of 9999, 3 was typed last, and 0 and 7 are the numbers that came back
    // after a refusal.
    EXPECT_EQ(
        std::tuple(params.BorderThickness, params.InnerThickness, params.ShadowXDepth, params.ShadowYDepth),
        std::tuple(999, 3, 0, 7));
}

TEST_F(ShapeDialog, StaysOpenOnAClickOnOkThatRefusesANumberStillBeingTyped)
{
    params.ShadowXDepth = 4;
    Confirm([&](DialogDriver& dialog) {
        dialog.Type(IDC_SHAPE_SHADOW_X, "-");
        // A mouse click on a button also takes the focus, so leaving the unfinished field and
        // pressing OK happen in one action. The refusal must keep that same click from closing the
        // dialog.
        SendClick(dialog.Item(IDOK));
        dialog.Settle();
        // The lines after this need an open dialog, so a failure here leaves the callback.
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_TRUE(Refused(dialog, IDC_SHAPE_SHADOW_X));
        EXPECT_EQ(dialog.Item(IDC_SHAPE_SHADOW_X).Text(), "4");
        // A finished number lets the OK at the end of Confirm go through.
        dialog.Type(IDC_SHAPE_SHADOW_X, "-9");
    });
    EXPECT_EQ(params.ShadowXDepth, -9);
}

TEST_F(ShapeDialog, EndsEveryWayWithTheNumberHeldShownInPlaceOfAnUnfinishedOne)
{
    params.ShadowXDepth = -6;
    const ShapeDlgParams before = params;
    // The lone minus is typed, and -6 is the number held. As the record began with -6, it must be
    // the same word for word afterwards.
    ExpectEveryWayOutEndsWithTheNumberHeld(IDC_SHAPE_SHADOW_X, "-", "-6");
    EXPECT_EQ(Words(params), Words(before));
}

// Once a help handler has returned, what it put takes the place of the dialog's copy and is shown, and OK
// gives that back with what the user changed and the handler did not; what the dialog does not show stays as
// the handler left it. Cancel gives back nothing, so the host keeps all that the handler put.
TEST_F(ShapeDialog, ShowsAndGivesBackWhatAHelpHandlerPuts)
{
    struct Case {
        UINT Flags;
        int Way;
    };
    // No flag for the outer width is among these, so the handler's OuterThickness of 66 tests a
    // field that the dialog does not show.
    constexpr UINT kSome = SHAPE_FILLSTYLE | SHAPE_BORDERWIDTH | SHAPE_INNERSTYLE | SHAPE_INNERWIDTH |
                           SHAPE_SHADOWCOLOR | SHAPE_SHADOW_X_Y | SHAPE_SHOW_PREVIEW;
    const Case cases[] = {
        {kAllClasses | kSome, IDOK}, {kAllClasses | kSome, IDCANCEL}, {SHAPE_NO_TREEVIEW | kSome, IDOK}};
    params.HelpProc = ChangeTheRecord;
    params.HelpUserData = &params;
    // Taken after the handler is set, so that each case starts again with the handler in place and
    // without the changes of the case before.
    const ShapeDlgParams start = params;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Flags << " ended with " << c.Way);
        params = start;
        params.UIFlags = c.Flags;
        ShapeDlgParams expected = params;
        // The handler writes straight into the host's record, so its values are expected after
        // Cancel as well. OK adds only the typed 3; the 4 typed as the offset gives way to the
        // handler's 77.
        ChangeTheRecord(0, 0, &expected);
        if (c.Way == IDOK) expected.InnerThickness = 3;
        const bool hasTree = !(c.Flags & SHAPE_NO_TREEVIEW);
        const int result = Drive([&](DialogDriver& dialog) {
            dialog.Type(IDC_SHAPE_INNER_WIDTH, "3");
            dialog.Type(IDC_SHAPE_SHADOW_X, "4");
            EXPECT_FALSE(ShowsColor(dialog, IDC_SHAPE_SHADOW_COLOR, kBlue));
            // The handler runs here, and the checks that follow read what the dialog has taken
            // over from the record.
            dialog.Press(VK_F1);
            if (hasTree) {
                EXPECT_EQ(ChosenInTree(dialog, IDC_SHAPE_TREE), 5003);
                // 5003 is not below 3000, so the new style also has to disable the inner bevel.
                EXPECT_FALSE(dialog.Item(IDC_SHAPE_INNER_STYLE).IsEnabled());
            }
            EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_SHAPE_FILL_STYLE).Selection(), 4);
            EXPECT_EQ(dialog.Item(IDC_SHAPE_BORDER_WIDTH).Text(), "55");
            EXPECT_EQ(dialog.Item(IDC_SHAPE_SHADOW_X).Text(), "77");
            EXPECT_EQ(dialog.Item(IDC_SHAPE_INNER_WIDTH).Text(), "3");
            EXPECT_TRUE(ShowsColor(dialog, IDC_SHAPE_SHADOW_COLOR, kBlue));
            dialog.Click(c.Way);
        });
        // The call answers 100 for OK and 101 for Cancel.
        EXPECT_EQ(result, c.Way == IDOK ? 100 : 101);
        EXPECT_EQ(Words(params), Words(expected));
    }
}

TEST_F(ShapeDialog, TakesNegativeOffsetsTypedAKeyAtATime)
{
    params.Bitmap = nullptr;
    for (const Pace pace : {Pace::Quick, Pace::Slow}) {
        Confirm([&](DialogDriver& dialog) {
            // Typing passes through a lone minus and then -1, neither of which may beep. Offsets
            // also take four digits, as -5000 shows, where the border width stops at 999.
            dialog.Type(IDC_SHAPE_SHADOW_X, "-12", pace);
            dialog.Type(IDC_SHAPE_SHADOW_Y, "-5000", pace);
            EXPECT_EQ(beeps.Take(), 0);
            ShapeDlgParams shown = params;
            std::tie(shown.ShadowXDepth, shown.ShadowYDepth) = std::pair(-12, -5000);
            EXPECT_TRUE(PreviewShows(dialog, shown));
        });
        EXPECT_EQ(std::pair(params.ShadowXDepth, params.ShadowYDepth), std::pair(-12, -5000));
    }
}

TEST_F(ShapeDialog, OffersNoTilesWithoutARecordForTheirImage)
{
    // A null pointer differs from the fixture's empty record: with nowhere to keep an image, the
    // list has just the indexes 0 to 2. The record's 3 then matches none of them, so nothing is
    // selected.
    params.BackgroundBitmap = nullptr;
    params.BackgroundStyle = 3;
    Confirm([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_SHAPE_BACK_STYLE).Count(), 3);
        EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_SHAPE_BACK_STYLE).Selection(), CB_ERR);
        EXPECT_FALSE(dialog.Item(IDC_SHAPE_BROWSE).IsShown());
    });
}

TEST_F(ShapeDialog, TilesTheRecordsImageOrElseABlackStandIn)
{
    const auto expectTiles = [](COLORREF color) {
        // The color is captured by value because the returned callback runs after this call has
        // ended.
        return [color](DialogDriver& dialog) {
            EXPECT_FALSE(dialog.Item(IDC_SHAPE_BROWSE).IsEnabled());
            dialog.Choose(IDC_SHAPE_BACK_STYLE, 3);
            EXPECT_EQ(PreviewCenter(dialog), color);
            // Going back to 0 keeps tiles out of the stored style, so the next dialog again opens
            // with browsing disabled.
            dialog.Choose(IDC_SHAPE_BACK_STYLE, 0);
        };
    };
    Visit(expectTiles(kBlack));
    EXPECT_FALSE(krn::HasPixels(background.get()));
    Confirm(expectTiles(kBlack));
    EXPECT_THAT(Painted(background.get()).Pixels(), testing::Each(kBlack));

    // Disposes of the black image that OK has just stored, before the record gets a picture of its
    // own.
    KrnDisposeBitmap(background.get());
    MakePicture(background.get(), "bb");
    Confirm(expectTiles(kBlue));
    EXPECT_EQ(Shown(background.get()), "bb");
}

TEST_F(ShapeDialog, StoresABrowsedImageOnlyOnOkAndLeaksNone)
{
    MakePicture(background.get(), "b");
    params.BackgroundStyle = 3;
    // The broken file and the cancelled browsing come after the good picture, so the red center
    // shows that neither of them replaced it.
    const auto browse = [](DialogDriver& dialog) {
        EXPECT_EQ(BrowseToPicture(dialog, IDC_SHAPE_BROWSE, kRed), DlgLoadKitString(4426));
        EXPECT_EQ(BrowseToBrokenFile(dialog, IDC_SHAPE_BROWSE), "Error loading file!");
        CancelBrowsing(dialog, IDC_SHAPE_BROWSE);
        EXPECT_EQ(PreviewCenter(dialog), kRed);
    };
    Visit(browse);
    EXPECT_EQ(Shown(background.get()), "b");

    // Counted after one complete visit, so objects that a first opening creates and keeps are
    // already included. The record holds one image before and one after, so the count must not
    // change.
    const int before = LiveGdiObjects();
    Confirm(browse);
    EXPECT_EQ(LiveGdiObjects(), before);
    EXPECT_EQ(Shown(background.get()), "rr");
}

} // namespace
