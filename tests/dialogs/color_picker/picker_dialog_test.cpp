/*
 * Drives the whole colour picker as a user would, with typed text, clicks, menus and commands, and
 * compares what its parts show with what it hands back. Most tests set the fixture's params, let
 * Run open the dialog for a lambda, and read the result from the same params afterwards. What the
 * dialog shows has to be read inside the lambda, while its windows exist. Tests in which Enter
 * must end the dialog call SetParams, DoModal and GetResult themselves. Offer and DkConfigure
 * change what the kit provides, and this has to happen before the dialog opens.
 */
#include "platform/gdi/palettes.h"
#include "platform/scope_exit.h"
#include "resources/color_picker_ids.h"
#include "tests/dialogs/color_picker/picker_fixture.h"
#include "tests/support/live_objects.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;

using namespace picker_test;

// The controls that show where the placeholder is.
std::vector<int> InModelArea(const DialogDriver& picker)
{
    // Keeps the shown controls whose top left corner is that of the placeholder. The placeholder
    // counts as shown too, so it is dropped by its id.
    std::vector<int> ids = picker.ShownIds();
    std::erase_if(ids, [&](int id) {
        return id == IDC_PICKER_MODEL_AREA || gdi::TopLeft(picker.Item(id).Bounds()) !=
                                                  gdi::TopLeft(picker.Item(IDC_PICKER_MODEL_AREA).Bounds());
    });
    return ids;
}

TEST_F(ColorPicker, OpensWithEveryPartShowingTheColorAndPassesHelpOn)
{
    helpProc = RecordHelpRequest;
    Run([](DialogDriver& picker) {
        EXPECT_EQ(picker.Text(), "Color Picker");
        EXPECT_THAT(picker.ShownIds(),
                    ElementsAre(IDOK, IDCANCEL, IDHELP, IDC_PICKER_RULE, IDC_PICKER_LABEL_1,
                                IDC_PICKER_LABEL_2, IDC_PICKER_LABEL_3, IDC_PICKER_DISPLAY,
                                IDC_PICKER_MODEL_BUTTON, IDC_PICKER_NAME, IDC_PICKER_LABEL_4,
                                IDC_PICKER_MODEL_AREA, IDC_PICKER_FIELD_1, IDC_PICKER_FIELD_2,
                                IDC_PICKER_FIELD_3, IDC_PICKER_FIELD_4, IDC_PICKER_OLD_COLOR,
                                IDC_PICKER_NEW_COLOR, IDC_PICKER_NAME_LABEL, IDC_PICKER_RGB));
        // Values joins label and number of each field and puts the number of a disabled field in
        // brackets. RGB leaves the fourth field unused, hence the (0).
        EXPECT_EQ(Values(picker), "&R:255&G:165&B:0(0)");
        EXPECT_EQ(picker.Item(IDC_PICKER_NAME).Text(), "Orange");
        EXPECT_EQ(Swatch(picker, IDC_PICKER_OLD_COLOR), kOrange);
        EXPECT_EQ(Swatch(picker, IDC_PICKER_NEW_COLOR), kOrange);

        picker.Click(IDHELP);
        // WM_HELP carries a pointer to this structure, and its control id must reach the help
        // procedure. The Help button names no control and reports -1 instead.
        const HELPINFO request{.cbSize = sizeof request, .iCtrlId = IDC_PICKER_DISPLAY};
        EXPECT_TRUE(picker.Send(WM_HELP, 0, &request));
    });
    EXPECT_EQ(params.Color, kOrange);
    EXPECT_THAT(helpRequests, ElementsAre(std::pair{54U, -1}, std::pair{54U, IDC_PICKER_DISPLAY}));
}

TEST_F(ColorPicker, WithoutFlagsOrHelpShowsTheLastModelAboveTwoCentredButtons)
{
    params.Flags = 0;
    Run([](DialogDriver& picker) {
        EXPECT_THAT(picker.ShownIds(), ElementsAre(IDOK, IDCANCEL, IDC_PICKER_RULE, IDC_PICKER_HSB_HUE));
        EXPECT_FALSE(picker.ExStyle() & WS_EX_CONTEXTHELP);
        // The space left of OK must equal the space right of Cancel. One pixel is allowed for an
        // odd remainder.
        EXPECT_NEAR(picker.Item(IDOK).Bounds().left,
                    picker.ClientRect().right - picker.Item(IDCANCEL).Bounds().right, 1);
    });
    EXPECT_EQ(params.ModelFlag, 0x10U);
    EXPECT_EQ(params.DisplayFlag, 0x800U);
}

TEST_F(ColorPicker, StartsWithTheFirstAllowedModelAndDisplayWhenTheWantedOnesAreNot)
{
    // Neither wanted value is among the flags. The first allowed one is not the lowest bit: 0x80
    // comes before 0x20 and 0x8000 before 0x2000.
    params = {.ModelFlag = 0x10, .DisplayFlag = 0x800, .Flags = 0x20 | 0x80 | 0x2000 | 0x8000};
    Run([](DialogDriver& picker) { EXPECT_EQ(picker.Item<wnd::ComboBox>(IDC_PICKER_DISPLAY).Count(), 2); });
    EXPECT_EQ(params.ModelFlag, 0x80U);
    EXPECT_EQ(params.DisplayFlag, 0x8000U);
    EXPECT_EQ(StartingModel(0xFFFFFFFF, 0x600), 0x200U);
}

TEST_F(ColorPicker, RefusesWhatTheKitDoesNotOfferAndThenDoesNotOpen)
{
    // With only the HSB wheel on offer, 0x40 and 0x1000 are accepted. Every other model and
    // display flag is refused on its own with -153.
    Offer(DK_MODEL_HSB_WHEEL);
    CQXColorPickerDlg picker(host.Handle());
    EXPECT_EQ(picker.SetParams({.Flags = 0x1040}), 1);
    for (const UINT flag : {0x10, 0x20, 0x80, 0x100, 0x200, 0x400, 0x800, 0x2000, 0x4000, 0x8000, 0x10000})
        EXPECT_EQ(picker.SetParams({.Flags = flag}), -153) << flag;
    // The last SetParams was refused, so DoModal must fail with -150, although an earlier call had
    // succeeded.
    EXPECT_EQ(WithoutDialog([&] { return picker.DoModal(); }), -150);
}

TEST_F(ColorPicker, EveryDisplayShowsTheColorAndTakesTypedNumbers)
{
    constexpr struct {
        // Red is the whole row of fields expected for RGB 255, 0, 0, and Blue is what to type into
        // the first three fields to get blue.
        const char* Name;
        const char* Red;
        std::array<const char*, 3> Blue;
    } kDisplays[] = {
        {"RGB", "&R:255&G:0&B:0(0)", {"0", "0", "255"}},
        {"HSB", "&H:0&S:100&B:100(0)", {"240", "100", "100"}},
        {"CMY", "&C:0&M:255&Y:255(0)", {"255", "255", "0"}},
        {"CMYK", "&C:0&M:255&Y:255&K:0", {"255", "255", "0"}},
        {"Lab", "&L:53&a:80&b:67(0)", {"32", "79", "-108"}},
        {"HLS", "&H:0&L:50&S:100(0)", {"240", "50", "100"}},
    };
    Run([&](DialogDriver& picker) {
        for (int index = 0; const auto& display : kDisplays) {
            SCOPED_TRACE(display.Name);
            // Each round first goes back to RGB and types red there, so the display under test has
            // to convert a colour that it did not produce itself.
            picker.Choose(IDC_PICKER_DISPLAY, 0);
            for (int field = 0; field < 3; ++field)
                Type(picker, field, field == 0 ? "255" : "0");
            picker.Choose(IDC_PICKER_DISPLAY, index++);
            EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), display.Name);
            EXPECT_EQ(Values(picker), display.Red);

            for (int field = 0; field < 3; ++field)
                Type(picker, field, display.Blue[field]);
            // Whole Lab numbers only come near.
            const COLORREF shown = Swatch(picker, IDC_PICKER_NEW_COLOR);
            // Sums how far each component is from pure blue, so 0 is an exact match and Lab may be
            // off by 4 in total.
            EXPECT_LE(GetRValue(shown) + GetGValue(shown) + 255 - GetBValue(shown), 4);
        }
        EXPECT_EQ(picker.Item(IDC_PICKER_NAME).Text(), "Blue");
        EXPECT_EQ(Swatch(picker, IDC_PICKER_OLD_COLOR), kOrange);
    });
    // This can be exact because HLS, the last display in the table, holds blue without loss.
    EXPECT_EQ(params.Color, kBlue);
    EXPECT_EQ(params.DisplayFlag, 0x2000U);
}

TEST_F(ColorPicker, EveryModelTakesTheColorOverAndReportsAClickToTheOtherParts)
{
    constexpr struct {
        int Command;
        int ControlId;
        UINT Flag;
    } kModels[] = {{IDM_MODEL_HSB_HUE, IDC_PICKER_HSB_HUE, 0x10},
                   {IDM_CONTEXT_HSB_BRIGHTNESS, IDC_PICKER_HSB_BRIGHTNESS, 0x20},
                   {IDM_MODEL_HSB_WHEEL, IDC_PICKER_HSB_WHEEL, 0x40},
                   {IDM_CONTEXT_RGB, IDC_PICKER_RGB, 0x80},
                   {IDM_MODEL_CMYK, IDC_PICKER_CMYK, 0x200},
                   {IDM_CONTEXT_CMY, IDC_PICKER_CMY, 0x100},
                   {IDM_MODEL_LAB, IDC_PICKER_LAB, 0x400}};
    for (const auto& model : kModels) {
        SCOPED_TRACE(model.ControlId);
        // Every model starts from white, so a colour other than white afterwards proves that the
        // clicks were taken.
        params.Color = kWhite;
        std::string values;
        COLORREF shown = 0;
        Run([&](DialogDriver& picker) {
            picker.Send(WM_COMMAND, model.Command);
            EXPECT_THAT(InModelArea(picker), ElementsAre(model.ControlId));
            EXPECT_EQ(picker.Item(IDC_PICKER_NAME).Text(), "White");

            const auto control = picker.Item(model.ControlId);
            const RECT area = control.ClientRect();
            // The first point falls in the picture and the second near the right edge, where
            // ComputeLayout puts the bar: of a width of 203, 15/16 is 190, and the bar runs from
            // 182 to 198.
            for (const POINT point :
                 {POINT{area.right / 2, area.bottom / 3}, {area.right * 15 / 16, area.bottom / 2}})
                for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
                    control.Send(message, 0, POINTTOPOINTS(point));
            // Copied out now, to be compared with params once the dialog has closed.
            values = Values(picker);
            shown = Swatch(picker, IDC_PICKER_NEW_COLOR);
        });
        EXPECT_NE(params.Color, kWhite);
        EXPECT_EQ(shown, params.Color);
        EXPECT_EQ(values, "&R:" + std::to_string(GetRValue(shown)) +
                              "&G:" + std::to_string(GetGValue(shown)) +
                              "&B:" + std::to_string(GetBValue(shown)) + "(0)");
        EXPECT_EQ(params.ModelFlag, model.Flag);
    }
}

// The HSB models and Lab cannot hold every one of these in their own spaces.
TEST_F(ColorPicker, EveryModelGivesBackTheColorTypedAsTheFieldsAndTheSwatchShowIt)
{
    constexpr UINT kModels[] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400};
    // RGB(0, 0, 1) has a brightness of 0.4 percent. As a whole percent that is 0, so a model that
    // passed on its own HSB numbers would return black.
    constexpr COLORREF kColors[] = {RGB(200, 100, 50), RGB(0, 0, 1), RGB(1, 2, 3), RGB(254, 1, 128)};
    for (const UINT model : kModels) {
        for (const COLORREF typed : kColors) {
            const std::array numbers{std::to_string(GetRValue(typed)), std::to_string(GetGValue(typed)),
                                     std::to_string(GetBValue(typed))};
            SCOPED_TRACE(testing::Message() << "model " << model << ", " << numbers[0] << ' ' << numbers[1]
                                            << ' ' << numbers[2]);
            params.ModelFlag = model;
            params.Color = kWhite;
            COLORREF shown = 0;
            Run([&](DialogDriver& picker) {
                for (int field = 0; field < 3; ++field)
                    Type(picker, field, numbers[field]);
                // Leaving the last field settles it, as moving on to the next field does for the
                // others.
                picker.Press(VK_TAB);
                EXPECT_EQ(Values(picker),
                          "&R:" + numbers[0] + "&G:" + numbers[1] + "&B:" + numbers[2] + "(0)");
                shown = Swatch(picker, IDC_PICKER_NEW_COLOR);
            });
            EXPECT_EQ(shown, typed);
            EXPECT_EQ(params.Color, typed);
            EXPECT_EQ(params.ModelFlag, model);
        }
        // Nor does a colour that is only looked at come back changed.
        params.Color = RGB(200, 100, 50);
        // Opens and accepts without touching anything.
        Run([](DialogDriver&) {});
        EXPECT_EQ(params.Color, RGB(200, 100, 50)) << model;
    }
}

TEST_F(ColorPicker, EnterSettlesTheFieldLeftAsLeavingItDoes)
{
    // A number above the range becomes the upper bound, and an empty field becomes 0.
    constexpr struct {
        int Field;
        const char* Typed;
        const char* Shown;
        COLORREF Color;
    } kCases[] = {{0, "300", "&R:255&G:20&B:30(0)", RGB(255, 20, 30)},
                  {1, "", "&R:10&G:0&B:30(0)", RGB(10, 0, 30)}};
    params.ModelFlag = 0x10;
    for (const auto& typing : kCases) {
        SCOPED_TRACE(typing.Typed);
        params.Color = RGB(10, 20, 30);
        CQXColorPickerDlg picker(host.Handle());
        // SetParams returns 1 when it accepts the parameters. Going on after a refusal would only
        // make DoModal fail as well.
        ASSERT_EQ(picker.SetParams(params), 1);
        std::string shown;
        const auto typeThenEnter = [&](DialogDriver& dialog) {
            Type(dialog, typing.Field, typing.Typed);
            dialog.PressKeys("\r");
            shown = Values(dialog);
        };
        // Enter itself has to end the dialog with IDOK, and GetResult then fills params.
        ASSERT_EQ(DriveDialog([&] { return picker.DoModal(); }, typeThenEnter), IDOK);
        picker.GetResult(params);
        EXPECT_EQ(shown, typing.Shown);
        EXPECT_EQ(params.Color, typing.Color);
    }
}

TEST_F(ColorPicker, AFieldLeftShowsTheNumberThatTheColorHolds)
{
    // The Lab display is used because its second and third numbers may be negative, so a lone
    // minus can be typed.
    params.DisplayFlag = 0x10000;
    COLORREF shown = 0;
    Run([&](DialogDriver& picker) {
        Type(picker, 0, "007");
        picker.Press(VK_TAB);
        Type(picker, 1, "-");
        picker.Press(VK_TAB);
        // Pasted with no selection, the minus may stand anywhere, and the text reads as its first digits.
        Type(picker, 2, "");
        PutOnClipboard(picker.Handle(), "1-2");
        picker.Press('V', VK_CONTROL);
        picker.Press(VK_TAB);
        // "007" loses its zeros, "-" counts as 0, and "1-2" is read as 1.
        EXPECT_EQ(Values(picker), "&L:7&a:0&b:1(0)");
        shown = Swatch(picker, IDC_PICKER_NEW_COLOR);
    });
    // The expected colour comes from the kit's own conversion, so the test does not depend on its
    // rounding.
    const LabColor typed{.L = 7, .A = 0, .B = 1};
    RgbColor expected{};
    DkLabToRgb(&typed, &expected);
    EXPECT_EQ(params.Color, RGB(expected.Red, expected.Green, expected.Blue));
    EXPECT_EQ(shown, params.Color);
}

TEST_F(ColorPicker, EnterWhileASpinIsHeldGivesBackTheNumberThatItShows)
{
    const auto mouse = [](POINT onScreen, DWORD button) {
        INPUT input{.type = INPUT_MOUSE,
                    .mi = {.dx = MulDiv(onScreen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1),
                           .dy = MulDiv(onScreen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1),
                           .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button}};
        SendInput(1, &input, sizeof input);
    };
    params.Color = RGB(100, 100, 100);
    CQXColorPickerDlg picker(host.Handle());
    ASSERT_EQ(picker.SetParams(params), 1);
    std::string shown;
    const auto holdThenEnter = [&](DialogDriver& dialog) {
        const auto spin = Field(dialog, 0).Item(CQXValueCombo::kSpinId);
        // Two pixels below the top edge is inside the upper of the two arrows.
        const POINT upArrow = spin.ToScreen({gdi::Width(spin.ClientRect()) / 2, 2});
        mouse(upArrow, MOUSEEVENTF_LEFTDOWN);
        // The button goes up only when the lambda ends, after Enter has been pressed. The guard
        // also releases it on an early exit, since a button left down would disturb the input of
        // later tests.
        const ScopeExit release([&] { mouse(upArrow, MOUSEEVENTF_LEFTUP); });
        dialog.Settle();
        shown = Values(dialog);
        dialog.PressKeys("\r");
    };
    ASSERT_EQ(DriveDialog([&] { return picker.DoModal(); }, holdThenEnter), IDOK);
    picker.GetResult(params);
    // One step of the spin, from 100 to 101, has to be in the result although the button was still
    // down.
    EXPECT_EQ(shown, "&R:101&G:100&B:100(0)");
    EXPECT_EQ(params.Color, RGB(101, 100, 100));
}

// A menu's command comes while the focus stays in the field, whose text stays as typed until it is left.
TEST_F(ColorPicker, AMenuTakesANumberBeyondItsRangeAsTheBound)
{
    params.Color = RGB(10, 20, 30);
    Run([](DialogDriver& picker) {
        Type(picker, 0, "300");
        SendRightClick(picker.Item(IDC_PICKER_RGB));
        // The letters pick the display submenu and then HSB in it.
        SendKeys("dh");
        picker.Settle();
        EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), "HSB");
        picker.Choose(IDC_PICKER_DISPLAY, 0);
        // The switch to HSB and back shows that the typed 300 was taken as 255.
        EXPECT_EQ(Values(picker), "&R:255&G:20&B:30(0)");

        // The context menu leaves the field as it is; a click on the model button leaves the field. Each
        // model takes what leaving gives.
        struct Choice {
            // Typed goes into the green field, Choose picks a model, and Shown is the row of
            // fields right after that. Color is what the swatch must show by then, even where the
            // field still reads 400 or is empty.
            const char* Typed;
            std::function<void()> Choose;
            int Model;
            const char* Shown;
            COLORREF Color;
        };
        const Choice choices[] = {
            {"", [&] { SendRightClick(picker.Item(IDC_PICKER_RGB)), SendKeys("m\r"); }, IDC_PICKER_HSB_HUE,
             "&R:255&G:&B:30(0)", RGB(255, 0, 30)},
            {"400",
             [&] {
                 // Up from the top of a menu wraps to its last entry, which is Lab.
                 SendRightClick(picker.Item(IDC_PICKER_HSB_HUE)), SendKeys("m"), SendKey(VK_UP),
                     SendKey(VK_RETURN);
             },
             IDC_PICKER_LAB, "&R:255&G:400&B:30(0)", RGB(255, 255, 30)},
            {"400",
             [&] { SendClick(picker.Item(IDC_PICKER_MODEL_BUTTON)), SendKey(VK_DOWN), SendKey(VK_RETURN); },
             IDC_PICKER_HSB_HUE, "&R:255&G:255&B:30(0)", RGB(255, 255, 30)}};
        for (const auto& [typed, choose, model, shown, color] : choices) {
            Type(picker, 1, typed);
            choose();
            const auto shownModel = picker.Item(model);
            // The keys arrive as real input and the menu handles them in its own time, so the test
            // waits until the chosen model appears.
            picker.WaitUntil([&] { return shownModel.IsShown(); });
            EXPECT_EQ(Values(picker), shown) << model;
            EXPECT_EQ(Swatch(picker, IDC_PICKER_NEW_COLOR), color) << model;
            // Leaving the field replaces the typed text with the number that the colour holds,
            // such as 0 for the empty field.
            picker.Press(VK_TAB, VK_SHIFT);
            EXPECT_EQ(Values(picker), "&R:255&G:" + std::to_string(GetGValue(color)) + "&B:30(0)") << model;
        }
    });
    EXPECT_EQ(params.Color, RGB(255, 255, 30));
}

// A second click soon after a pick by keys, at the same place, is taken for a double-click by the system's
// button, which would open nothing.
TEST_F(ColorPicker, TheModelButtonOpensItsMenuAgainAtOnceAfterAPickByKeys)
{
    Run([](DialogDriver& picker) {
        // Up picks the last model and Down the first. The picks alternate so that each round
        // changes the model shown, because a repeated pick would satisfy the wait even if no menu
        // had opened.
        for (const auto& [key, model] :
             {std::pair{VK_UP, IDC_PICKER_LAB}, {VK_DOWN, IDC_PICKER_HSB_HUE}, {VK_UP, IDC_PICKER_LAB}}) {
            SendClick(picker.Item(IDC_PICKER_MODEL_BUTTON));
            SendKey(key);
            SendKey(VK_RETURN);
            const auto chosen = picker.Item(model);
            picker.WaitUntil([&] { return chosen.IsShown(); });
        }
    });
    EXPECT_EQ(params.ModelFlag, 0x400U);
}

// A menu leaves the focus in the field, which the new display may disable.
TEST_F(ColorPicker, KeepsTheKeyboardWhenADisplayDisablesTheFieldBeingTypedIn)
{
    // CMYK is the display that uses the fourth field, so the typing can start there.
    params.DisplayFlag = COLORPICKER_DISPLAY_CMYK;
    params.Color = RGB(10, 20, 30);
    Run([](DialogDriver& picker) {
        Type(picker, 3, "5");
        SendRightClick(picker.Item(IDC_PICKER_RGB));
        SendKeys("dr");
        picker.Settle();
        EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), "RGB");
        EXPECT_FALSE(Field(picker, 3).Item(CQXValueCombo::kEditId).IsEnabled());
        // A disabled window gets no keys, so the focus must have moved to some enabled part of the
        // dialog, or Tab and Enter would be lost.
        EXPECT_TRUE(GetFocus() && IsChild(picker.Handle(), GetFocus())) << GetFocus();
    });
}

TEST_F(ColorPicker, ASwitchOfModelTakesANumberBeyondItsRangeAsTheBound)
{
    // In Lab, black has a and b at 0, so raising L to its bound of 100 gives pure white.
    params.DisplayFlag = 0x10000;
    params.Color = kBlack;
    Run([](DialogDriver& picker) {
        // A byte would make 44 of it.
        Type(picker, 0, "300");
        picker.Send(WM_COMMAND, IDM_CONTEXT_CMY);
        EXPECT_EQ(Swatch(picker, IDC_PICKER_NEW_COLOR), kWhite);
    });
}

TEST_F(ColorPicker, TheContextMenuReachesADisplayThatTheListLacksAndLeadsBack)
{
    // Allows the RGB model with the RGB and CMY displays only, so CMYK is missing from the list.
    params.Flags = 0x80 | 0x800 | 0x4000;
    Run([](DialogDriver& picker) {
        picker.Send(WM_COMMAND, IDM_DISPLAY_CMYK);
        EXPECT_EQ(Values(picker), "&C:0&M:90&Y:255&K:0");
        // The list cannot name CMYK and keeps its last entry. The way back to RGB must therefore
        // work although the list's selection does not change.
        EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), "RGB");

        // The fourth field is enabled under CMYK and disabled under RGB. The focus has to leave it
        // and lands on OK.
        Field(picker, 3).Item(CQXValueCombo::kEditId).Focus();
        picker.Send(WM_COMMAND, IDM_DISPLAY_RGB);
        EXPECT_EQ(Values(picker), "&R:255&G:165&B:0(0)");
        EXPECT_EQ(picker.FocusedId(), IDOK);

        picker.Send(WM_COMMAND, IDM_DISPLAY_CMY);
        EXPECT_EQ(picker.Item(IDC_PICKER_DISPLAY).Text(), "CMY");
    });
}

TEST_F(ColorPicker, TheModelButtonAndRightClicksOpenMenusThatWork)
{
    // A menu's loop reads the keys that are waiting for it.
    const auto choose = [](DialogDriver& picker, std::initializer_list<UINT> keys,
                           const std::function<void()>& open) {
        // The keys are posted before the menu opens, because open does not return until the menu
        // has closed, and nothing could be sent in between.
        for (const UINT key : keys)
            picker.Post(WM_KEYDOWN, key);
        open();
        picker.Settle();
    };
    Run([&](DialogDriver& picker) {
        choose(picker, {VK_UP, VK_RETURN}, [&] { picker.Click(IDC_PICKER_MODEL_BUTTON); });
        EXPECT_TRUE(picker.Item(IDC_PICKER_LAB).IsShown());
        // Up reaches the last submenu, the models, and Right opens it with its first entry
        // selected.
        choose(picker, {VK_UP, VK_RIGHT, VK_RETURN}, [&] { picker.Item(IDC_PICKER_LAB).Send(WM_RBUTTONUP); });
        EXPECT_TRUE(picker.Item(IDC_PICKER_HSB_HUE).IsShown());
        // Down reaches the first submenu, the displays, and Up wraps to its last entry, HLS, whose
        // flag is 0x2000.
        choose(picker, {VK_DOWN, VK_RIGHT, VK_UP, VK_RETURN}, [&] { picker.Send(WM_RBUTTONUP); });
    });
    EXPECT_EQ(params.DisplayFlag, 0x2000U);
}

TEST_F(ColorPicker, APaletteTakesTheModelsPlace)
{
    constexpr COLORREF kColors[] = {kBlue, kBlack, RGB(250, 160, 10), kGreen};
    // The palette belongs to the test and has to outlive Run, since params holds only its handle.
    const gdi::Palette palette = gdi::PaletteOf(kColors);
    params.Palette = palette.get();
    Run([](DialogDriver& picker) {
        EXPECT_THAT(InModelArea(picker), ElementsAre(IDC_PICKER_LIST));
        EXPECT_FALSE(picker.Item(IDC_PICKER_MODEL_BUTTON).IsShown());
        // Orange is not in the palette, so its nearest entry, 250, 160, 10, is shown. All the
        // numbers are in brackets because a palette's colours can be picked but not typed.
        EXPECT_EQ(Values(picker), "&R:(250)&G:(160)&B:(10)(0)");

        const auto list = picker.Item(IDC_PICKER_LIST);
        // The first cell holds the palette's first entry, blue.
        const RECT first = CellGrid({}, list.ClientRect().right, 1).CellRect(0);
        list.Send(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(first.left, first.top));
        picker.Send(WM_COMMAND, IDM_DISPLAY_CMYK);
        EXPECT_EQ(Values(picker), "&C:(255)&M:(255)&Y:(0)&K:(0)");
        EXPECT_EQ(Swatch(picker, IDC_PICKER_NEW_COLOR), kBlue);
    });
    EXPECT_EQ(params.Color, kBlue);
    // With a palette no model is in use, and the flag comes back with all its bits set.
    EXPECT_EQ(params.ModelFlag, 0xFFFFFFFF);
}

TEST_F(ColorPicker, WithoutAnyModelItHoldsTheColorItself)
{
    // The kit now offers only HLS, for which the picker has no model to show, but the HLS display
    // still works.
    Offer(DK_MODEL_HLS);
    params.Flags = 0x200E;
    Run([](DialogDriver&) {});
    // The hue of orange is 38.8 and is shown as 39. Opening and accepting must return the exact
    // colour, not one rebuilt from the rounded fields.
    EXPECT_EQ(params.Color, kOrange);

    Run([](DialogDriver& picker) {
        EXPECT_EQ(Values(picker), "&H:39&L:50&S:100(0)");
        Type(picker, 0, "120");
    });
    EXPECT_EQ(params.Color, kGreen);
    EXPECT_EQ(params.ModelFlag, 0x80U);
}

TEST_F(ColorPicker, ShowsTheKitsPreparedPictureAndLeavesItToTheKit)
{
    krn::OwnedBitmap picture;
    {
        // The inner block ends the callback's scope before the dialog opens, while the bitmap
        // outside it lives on through both runs.
        const krn::ScopedStatusCallback noProgress(nullptr, nullptr);
        ASSERT_EQ(picture.Allocate({40, 40}, 24), RESULT_SUCCESS);
        KrnFillColor(picture.get(), kMarker);
    }
    DkSettings settings;
    // The settings only borrow the bitmap, and picture goes on owning it.
    settings.Pictures[DK_PICTURE_HSB_BRIGHTNESS] = picture.get();
    DkConfigure(&settings);
    params.ModelFlag = 0x20;
    // The second run would fail if the first dialog had freed or changed the kit's picture.
    for (int time = 0; time < 2; ++time)
        Run([](DialogDriver& picker) {
            // The bitmap is only 40 by 40. Drawn at its own size from the corner, it would not
            // reach pixel 80, 80.
            EXPECT_EQ(picker.Screenshot(IDC_PICKER_HSB_BRIGHTNESS).Pixel(80, 80), kMarker);
        });
}

TEST_F(ColorPicker, LeavesNoGdiObjectsBehind)
{
    const auto visitAll = [](DialogDriver& picker) {
        // Counts through the menu commands, which relies on the model ids being consecutive from
        // HSB hue to Lab.
        for (int command = IDM_MODEL_HSB_HUE; command <= IDM_MODEL_LAB; ++command) {
            picker.Send(WM_COMMAND, command);
            // Lets each model finish its pending work, such as painting, before the next one takes
            // its place.
            picker.Settle();
        }
    };
    // The first run creates whatever is made once and then kept, so that it is already part of the
    // count. Only objects lost by each opening of the dialog can make the second count differ.
    Run(visitAll);
    const int before = LiveGdiObjects();
    Run(visitAll);
    EXPECT_EQ(LiveGdiObjects(), before);
}

} // namespace
