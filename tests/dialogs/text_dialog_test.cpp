#include "dialogs/kit/kit_texts.h"
#include "dialogs/start/entry_points.h"
#include "engine/text_painter.h"
#include "platform/gdi/handles.h"
#include "resources/text_dialog_ids.h"
#include "tests/dialogs/image_browsing.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/support/kernel_pictures.h"

#include <dlgs.h>

#include <cstring>
#include <string>
#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr UINT kAllRows = 0x7FF8;
constexpr UINT kEverything = kAllRows | TEXT_SHOW_PREVIEW | TEXT_AUTOPREVIEW;

class TextDialog : public OptionDialogFixture<TextDlgParams, DlgShowText> {
protected:
    TextDialog() : OptionDialogFixture(kEverything)
    {
        params.ForegroundBitmap = foreground.get();
        params.SampleText = sample;
        params.SampleTextCapacity = sizeof sample;
        params.Color = kRed;
        params.TextStyle = 7;
        // An empty record may be all zeros.
        *foreground.get() = {};
    }
    ~TextDialog() override { const gdi::Font callers(params.Font); }

    LOGFONTA Font() const
    {
        LOGFONTA font{};
        GetObjectA(params.Font, sizeof font, &font);
        return font;
    }

    // With the record's present settings and no image behind it.
    bool PreviewShows(const DialogDriver& dialog, const char* text, UINT flags) const
    {
        const Canvas shown = dialog.Screenshot(IDC_TEXT_PREVIEW);
        const Canvas expected(shown.Size(), RGB(128, 128, 128));
        const RECT area = gdi::Shrunk(shown.Bounds(), 20);
        EfxDrawText(expected.Dc(), text, &area, params.Angle, flags, params.ShadowXDepth, params.ShadowYDepth,
                    params.Color, params.ShadowColor, params.HiliteColor, params.Font, nullptr);
        return shown.Pixels() == expected.Pixels();
    }

    void UseLargeFont()
    {
        const LOGFONTA font{.lfHeight = -60, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = "Tahoma"};
        params.Font = CreateFontIndirectA(&font);
    }

    char sample[12] = "Hello";
    krn::OwnedBitmap foreground;
};

TEST_F(TextDialog, RefusesToOfferWhatTheRecordHasNoRoomFor)
{
    params.SampleText = nullptr;
    params.ForegroundBitmap = nullptr;
    EXPECT_EQ(WithoutDialog([&] { return Show(); }), -13);
    params.UIFlags &= ~TEXT_SAMPLETEXT;
    EXPECT_EQ(WithoutDialog([&] { return Show(); }), -2);
    EXPECT_EQ(params.Font, nullptr);

    params.UIFlags &= ~TEXT_FOREIMAGE;
    params.EnableUseForegroundImage = TRUE;
    Confirm([](DialogDriver&) {});
}

TEST_F(TextDialog, OpensOnTheRecordsSettingsAndLeavesThemAlone)
{
    params.TextStyle = 9;
    params.Align = 0x220;
    params.Angle = 3600;
    params.WordWrap = -1;
    params.ShadowYDepth = -4;
    Confirm([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(), DlgLoadKitString(1552));
        EXPECT_EQ(dialog.Item(IDC_TEXT_SAMPLE).Text(), "Hello");
        EXPECT_EQ(dialog.Item(IDC_TEXT_STYLE).Text(), DlgLoadKitString(1571));
        EXPECT_EQ(dialog.Item(IDC_TEXT_HORIZONTAL).Text(), DlgLoadKitString(1581));
        EXPECT_EQ(dialog.Item(IDC_TEXT_VERTICAL).Text(), DlgLoadKitString(1584));
        EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), "360.00");
        EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_Y).Text(), "-4");
        EXPECT_TRUE(dialog.Item<wnd::Button>(IDC_TEXT_WORD_WRAP).IsChecked());
        EXPECT_EQ(dialog.Screenshot(IDC_TEXT_PREVIEW).Pixel(10, 10), kImageColor);
        for (const int id : {6604, 6606, 6608, 6610, 6612, 6613, 6616, 6617, 6618, 6622, IDOK}) {
            EXPECT_EQ(dialog.FocusedId(), id);
            dialog.Press(VK_TAB);
        }
        dialog.Click(IDHELP);
    });
    EXPECT_EQ(std::tuple(params.Align, params.Angle, params.WordWrap), std::tuple(0x220U, 3600, -1));
    EXPECT_THAT(helpRequests, ElementsAre(Pair(10, -1)));
}

TEST_F(TextDialog, ShowsTheRowsOfItsFlagsWithoutGaps)
{
    struct Case {
        UINT Flags;
        std::vector<int> Shown; // beside the three standard buttons
        int TopId;
    };
    const Case cases[] = {
        {TEXT_BROWSEIMAGE | TEXT_SHOW_PREVIEW, {6601, 6602}, 6601},
        {0x8 | 0x20 | 0x80 | 0x100 | 0x800 | 0x4,
         {6603, 6604, 6607, 6608, 6611, 6612, 6613, 6615, 6616, 6618},
         6603},
        {0x10 | 0x40 | 0x200 | 0x400 | 0x2000, {6605, 6606, 6609, 6610, 6614, 6617, 6620, 6621, 6622}, 6605},
        {TEXT_FOREIMAGE | TEXT_BROWSEIMAGE | TEXT_SHOW_PREVIEW | TEXT_AUTOPREVIEW, {6601, 6618, 6619}, 6618},
        {TEXT_SHADOW_X_Y, {6620, 6623, 6624, 6625, 6626}, 6620},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.Flags);
        params.UIFlags = c.Flags;
        c.Shown.insert(c.Shown.end(), {IDOK, IDCANCEL, IDHELP});
        Visit([&](DialogDriver& dialog) {
            const auto topOf = [&](int id) { return dialog.Item(id).Bounds().top; };
            EXPECT_THAT(dialog.ShownIds(), testing::UnorderedElementsAreArray(c.Shown));
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
            EXPECT_EQ(topOf(c.TopId), topOf(IDC_TEXT_PREVIEW));
            EXPECT_EQ(topOf(IDC_TEXT_SHADOW_X) == topOf(IDC_TEXT_SHADOW_COLOR),
                      !(c.Flags & TEXT_SHADOWCOLOR));
            EXPECT_EQ(dialog.ClientRect().right > dialog.Item(IDC_TEXT_PREVIEW).Bounds().right,
                      (c.Flags & TEXT_SHOW_PREVIEW) != 0);
        });
    }
}

TEST_F(TextDialog, StoresEachChangeAtOnceButTheSampleTextOnlyOnOk)
{
    params.Bitmap = nullptr;
    UseLargeFont();
    Visit([&](DialogDriver& dialog) {
        dialog.Type(IDC_TEXT_SAMPLE, "Two words");
        EXPECT_TRUE(PreviewShows(dialog, "Two words", 7));
        ChooseColor(dialog, IDC_TEXT_COLOR, kGreen);
        ChooseColor(dialog, IDC_TEXT_BORDER_COLOR, kWhite);
        ChooseColor(dialog, IDC_TEXT_SHADOW_COLOR, kBlue);
        dialog.Type(IDC_TEXT_SHADOW_X, "-3");
        dialog.Type(IDC_TEXT_SHADOW_Y, "5");
        dialog.Choose(IDC_TEXT_HORIZONTAL, 2);
        dialog.Choose(IDC_TEXT_VERTICAL, 1);
        dialog.Click(IDC_TEXT_WORD_WRAP);
        EXPECT_TRUE(PreviewShows(dialog, "Two words", 0x1127));
    });
    EXPECT_EQ(std::tuple(params.Color, params.HiliteColor, params.ShadowColor),
              std::tuple(kGreen, kWhite, kBlue));
    EXPECT_EQ(std::tuple(params.ShadowXDepth, params.ShadowYDepth, params.Align), std::tuple(-3, 5, 0x120U));
    EXPECT_STREQ(sample, "Hello");

    params.UIFlags &= ~TEXT_AUTOPREVIEW;
    Confirm([&](DialogDriver& dialog) {
        dialog.Type(IDC_TEXT_SAMPLE, "Longer than its buffer");
        EXPECT_TRUE(PreviewShows(dialog, "Hello", 0x1127));
        dialog.Click(IDC_TEXT_PREVIEW_BUTTON);
        EXPECT_TRUE(PreviewShows(dialog, "Longer than", 0x1127));
    });
    EXPECT_STREQ(sample, "Longer than");
}

// The user sees the text that OK hands over, however much is typed.
TEST_F(TextDialog, TakesNoMoreSampleTextThanTheRecordKeeps)
{
    const std::pair<UINT, const char*> cases[] = {{sizeof sample, "Longer than"}, {1, ""}};
    for (const auto& c : cases) {
        params.SampleTextCapacity = c.first;
        Confirm([&](DialogDriver& dialog) {
            dialog.Type(IDC_TEXT_SAMPLE, "Longer than its buffer");
            EXPECT_EQ(dialog.Item(IDC_TEXT_SAMPLE).Text(), c.second);
        });
        EXPECT_STREQ(sample, c.second);
    }
}

// The lists show their first entries for values that they lack, and the host is left what they showed.
TEST_F(TextDialog, StoresTheEntriesShownForValuesThatTheListsLack)
{
    struct Case {
        UINT Flags;
        int Style;
        UINT Align;
    };
    const Case cases[] = {
        {kEverything, 0, 0x1000},
        {kEverything & ~(TEXT_STYLE | TEXT_ALIGN), 12, 0x1330},
    };
    for (const Case& c : cases) {
        params.UIFlags = c.Flags;
        params.TextStyle = 12;
        params.Align = 0x1330;
        Visit([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Item(IDC_TEXT_STYLE).Text(), DlgLoadKitString(1567));
            EXPECT_EQ(dialog.Item(IDC_TEXT_HORIZONTAL).Text(), DlgLoadKitString(1579));
            EXPECT_EQ(dialog.Item(IDC_TEXT_VERTICAL).Text(), DlgLoadKitString(1582));
        });
        EXPECT_EQ(std::pair(params.TextStyle, params.Align), std::pair(c.Style, c.Align)) << c.Flags;
    }
}

TEST_F(TextDialog, EnablesTheSettingsThatTheStyleUses)
{
    // In the list's order, with letters for the highlight, the shadow's colour and its depths.
    const std::pair<int, const char*> styles[] = {{0, ""},    {1, "h"},  {8, "h"},  {2, "hc"},
                                                  {9, "hc"},  {3, "h"},  {10, "h"}, {4, "hc"},
                                                  {11, "hc"}, {5, "cd"}, {6, "cd"}, {7, "hcd"}};
    Visit([&](DialogDriver& dialog) {
        const auto letter = [&](int id, const char* text) {
            return std::string(dialog.Item(id).IsEnabled() ? text : "");
        };
        for (int index = 0; const auto& [style, enabled] : styles) {
            dialog.Choose(IDC_TEXT_STYLE, index++);
            EXPECT_EQ(params.TextStyle, style);
            EXPECT_EQ(letter(6610, "h") + letter(6622, "c") + letter(6626, "d"), enabled) << style;
        }
    });
}

TEST_F(TextDialog, KeepsTheAngleWithinATurnAndWrapsWordsOnlyWithoutOne)
{
    params.Angle = 3601;
    Visit([&](DialogDriver& dialog) {
        EXPECT_EQ(params.Angle, 0);
        const std::pair<const char*, int> cases[] = {{"400", 400},          {"-400.57", -405},
                                                     {"3601", 10},          {"4294967296", 2560},
                                                     {"10000000000", 2800}, {"720", 0}};
        for (const auto& [text, angle] : cases) {
            dialog.Type(IDC_TEXT_ANGLE, text);
            EXPECT_EQ(params.Angle, angle);
            EXPECT_EQ(dialog.Item(IDC_TEXT_WORD_WRAP).IsEnabled(), angle == 0);
            EXPECT_EQ(dialog.FocusedId(), IDC_TEXT_ANGLE);
        }
        dialog.Press(VK_TAB);
        EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), "0.00");
        EXPECT_EQ(dialog.FocusedId(), IDC_TEXT_FONT);
    });
}

void CALLBACK TurnToAReliefWithoutShadow(UINT, int, void* record)
{
    static_cast<TextDlgParams*>(record)->TextStyle = 8;
    static_cast<TextDlgParams*>(record)->Angle = 3599;
}

// A host that changes the style and the angle while it is asked for help: the dialog shows both, leaving the
// angle stores the angle shown, and the style from the host disables the shadow's controls, the first of
// which the Tab has just given the focus. Without a focus the dialog would hear no key, not even Esc.
TEST_F(TextDialog, KeepsTheFocusWhenTheControlWithItIsDisabled)
{
    params.UIFlags = kEverything & ~(TEXT_FONT | TEXT_FOREIMAGE);
    params.TextStyle = 4;
    params.Angle = 129;
    params.HelpUserData = &params;
    params.HelpProc = TurnToAReliefWithoutShadow;
    Visit([&](DialogDriver& dialog) {
        for (const int id : {IDHELP, IDC_TEXT_ANGLE}) {
            SendClick(dialog.Item(id));
            dialog.Settle();
        }
        dialog.Press(VK_TAB);
        EXPECT_FALSE(dialog.Item(IDC_TEXT_SHADOW_COLOR).IsEnabled());
        EXPECT_EQ(dialog.FocusedId(), IDOK);
        EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), "359.90");
    });
    EXPECT_EQ(params.Angle, 3599);
}

constexpr COLORREF kAmber = RGB(250, 200, 0);

void CALLBACK PutOtherText(UINT /*dlgFrom*/, int /*controlId*/, void* record)
{
    auto& text = *static_cast<TextDlgParams*>(record);
    text.TextStyle = 5; // a shadow with its offsets, and no outline
    text.WordWrap = TRUE;
    text.EnableUseForegroundImage = TRUE;
    text.ShadowColor = kAmber;
    text.ShadowYDepth = 33;
    std::strcpy(text.SampleText, "Host");
}

// F1 in the middle of a number leaves the edit as Cancel would. Once the handler has returned, every control
// shows what it put and the style enables what it uses, and the host gets it however the dialog ends, the
// sample text too. Help asked in the colour picker comes back the same way.
TEST_F(TextDialog, ShowsWhatAHelpHandlerPuts)
{
    params.HelpUserData = &params;
    params.HelpProc = PutOtherText;
    const TextDlgParams start = params;
    const auto askTheHost = [](DialogDriver& dialog, bool inPicker) {
        if (!inPicker) {
            dialog.Type(IDC_TEXT_SHADOW_X, "-");
            return dialog.Press(VK_F1);
        }
        dialog.ClickAndDrive(IDC_TEXT_COLOR, [](DialogDriver& picker) {
            picker.Click(IDHELP);
            picker.Click(IDCANCEL);
        });
    };
    for (const bool inPicker : {false, true}) {
        for (const int way : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(testing::Message() << inPicker << " ended with " << way);
            params = start;
            std::strcpy(sample, "User");
            const int result = Drive([&](DialogDriver& dialog) {
                EXPECT_TRUE(dialog.Item(IDC_TEXT_BORDER_COLOR).IsEnabled());
                EXPECT_FALSE(dialog.Item(IDC_TEXT_BROWSE).IsEnabled());
                askTheHost(dialog, inPicker);
                EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_TEXT_STYLE).SelectedData(), 5);
                EXPECT_FALSE(dialog.Item(IDC_TEXT_BORDER_COLOR).IsEnabled());
                EXPECT_TRUE(dialog.Item(IDC_TEXT_SHADOW_Y).IsEnabled());
                EXPECT_TRUE(dialog.Item<wnd::Button>(IDC_TEXT_WORD_WRAP).IsChecked());
                EXPECT_TRUE(dialog.Item<wnd::Button>(IDC_TEXT_USE_IMAGE).IsChecked());
                EXPECT_TRUE(dialog.Item(IDC_TEXT_BROWSE).IsEnabled());
                EXPECT_TRUE(ShowsColor(dialog, IDC_TEXT_SHADOW_COLOR, kAmber));
                EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_X).Text(), "0");
                EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_Y).Text(), "33");
                EXPECT_EQ(dialog.Item(IDC_TEXT_SAMPLE).Text(), "Host");
                dialog.Click(way);
            });
            EXPECT_EQ(result, way == IDOK ? 100 : 101);
            EXPECT_EQ(std::tuple(params.TextStyle, params.WordWrap, params.EnableUseForegroundImage,
                                 params.ShadowColor, params.ShadowXDepth, params.ShadowYDepth,
                                 std::string(sample)),
                      std::tuple(5, TRUE, TRUE, kAmber, 0, 33, "Host"));
        }
    }
}

// F1 leaves the edit being typed in as Cancel would, so that the host reads what it shows, and the focus
// where it was; a handler that changes nothing leaves the rest alone.
TEST_F(TextDialog, SettlesTheEditBeingTypedInBeforeAskingForHelp)
{
    params.ShadowXDepth = -6;
    Visit([&](DialogDriver& dialog) {
        dialog.Type(IDC_TEXT_ANGLE, "12.5");
        dialog.Press(VK_F1);
        EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), "12.50");
        EXPECT_EQ(params.Angle, 125);
        dialog.Type(IDC_TEXT_SHADOW_X, "-");
        dialog.Press(VK_F1);
        EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_X).Text(), "-6");
        EXPECT_EQ(dialog.FocusedId(), IDC_TEXT_SHADOW_X);
        EXPECT_EQ(beeps.Take(), 0);
    });
    EXPECT_THAT(helpRequests, ElementsAre(Pair(10, IDC_TEXT_ANGLE), Pair(10, IDC_TEXT_SHADOW_X)));
}

TEST_F(TextDialog, ShowsTheAngleThatItTookOnceTheEditIsLeft)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"45,5", 455, "45.50"}, {"9999", 2790, "279.00"}, {"-0.05", 0, "0.00"}, {"12.", 120, "12.00"}};
    Visit([&](DialogDriver& dialog) {
        for (const auto& [typed, angle, shown] : cases) {
            dialog.Type(IDC_TEXT_ANGLE, typed);
            EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), typed);
            dialog.Press(VK_TAB);
            EXPECT_EQ(params.Angle, angle);
            EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), shown);
        }
        EXPECT_EQ(beeps.Take(), 0);
        for (const char* junk : {"1e3", "5-5", "0x10", "1.2."}) {
            dialog.Item(IDC_TEXT_ANGLE).SetText(junk);
            EXPECT_TRUE(Refused(dialog, IDC_TEXT_ANGLE)) << junk;
            EXPECT_EQ(dialog.Item(IDC_TEXT_ANGLE).Text(), "12.00") << junk;
        }
        ExpectUnfinishedRefused(dialog, IDC_TEXT_ANGLE, "-", "12.00");
        EXPECT_EQ(params.Angle, 120);
    });
}

// However the user ends the dialog, the angle shows what the host is given, as it does once the edit is left.
TEST_F(TextDialog, EndsEveryWayWithTheAngleShownThatItGives)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"12.55", 125, "12.50"}, {"0.99", 9, "0.90"}, {"400", 400, "40.00"}, {"99999", 2790, "279.00"}};
    for (const WayOut& way : kWaysOut) {
        for (const auto& [typed, angle, shown] : cases) {
            SCOPED_TRACE(std::string(way.Name) + " after " + typed);
            params.Angle = 0;
            const ClosingTexts closing(owner.Handle());
            EXPECT_EQ(TypeAndEnd(way, IDC_TEXT_ANGLE, typed), way.Result);
            EXPECT_EQ(params.Angle, angle);
            EXPECT_EQ(closing.Of(IDC_TEXT_ANGLE), shown);
        }
    }
    params.Angle = 450;
    ExpectEveryWayOutEndsWithTheNumberHeld(IDC_TEXT_ANGLE, "-", "45.00");
    ExpectEveryWayOutEndsWithTheNumberHeld(IDC_TEXT_SHADOW_X, "", "0");
    EXPECT_EQ(params.Angle, 450);
}

TEST_F(TextDialog, TakesSignedDepthsAKeyAtATimeAndRefusesOthersAlsoOnOk)
{
    Confirm([&](DialogDriver& dialog) {
        for (const Pace pace : {Pace::Quick, Pace::Slow}) {
            dialog.Type(IDC_TEXT_SHADOW_X, "-5000", pace);
            EXPECT_EQ(params.ShadowXDepth, -5000);
        }
        EXPECT_EQ(beeps.Take(), 0);
        // The last key makes a number that is too large.
        dialog.Type(IDC_TEXT_SHADOW_Y, "12");
        dialog.Press(VK_LEFT, VK_SHIFT);
        dialog.PressKeys("-");
        EXPECT_TRUE(Refused(dialog, IDC_TEXT_SHADOW_Y));
        EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_Y).Text(), "12");
        dialog.Type(IDC_TEXT_SHADOW_Y, "6000");
        EXPECT_TRUE(Refused(dialog, IDC_TEXT_SHADOW_Y));
        EXPECT_EQ(params.ShadowYDepth, 600);
        for (const char* junk : {"5-5", "+3", "-5001", "2147483648", "abc"}) {
            dialog.Item(IDC_TEXT_SHADOW_Y).SetText(junk);
            EXPECT_TRUE(Refused(dialog, IDC_TEXT_SHADOW_Y)) << junk;
            EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_Y).Text(), "600") << junk;
        }
        ExpectUnfinishedRefused(dialog, IDC_TEXT_SHADOW_Y, "-", "600");
        dialog.Type(IDC_TEXT_SHADOW_Y, "-7");
    });
    EXPECT_EQ(std::pair(params.ShadowXDepth, params.ShadowYDepth), std::pair(-5000, -7));
}

// The user remains free to turn to another window, and the edit is checked on coming back, as it is after a
// shortcut that opens the font chooser.
TEST_F(TextDialog, ChecksAnEditLeftForAnotherWindowOnceTheUserIsBack)
{
    wnd::Window other;
    ASSERT_TRUE(other.Create("Edit", {.Bounds = {0, 0, 80, 40}, .Style = WS_POPUP | WS_VISIBLE | WS_BORDER}));
    params.ShadowXDepth = 3;
    Visit([&](DialogDriver& dialog) {
        dialog.Type(IDC_TEXT_SHADOW_X, "");
        SendClick(other);
        dialog.Settle();
        ASSERT_TRUE(other.HasFocus());
        EXPECT_EQ(beeps.Take(), 0);
        EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_X).Text(), "");
        SendClick(dialog.Item(IDC_TEXT_SHADOW_Y));
        dialog.Settle();
        EXPECT_TRUE(Refused(dialog, IDC_TEXT_SHADOW_X));
        EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_X).Text(), "3");

        dialog.Type(IDC_TEXT_SHADOW_X, "-");
        DriveDialog(
            [&] {
                dialog.Press('F', VK_MENU);
                return 0;
            },
            [&](DialogDriver& chooser) {
                EXPECT_EQ(beeps.Take(), 0);
                chooser.Press(VK_ESCAPE);
            });
        EXPECT_TRUE(Refused(dialog, IDC_TEXT_SHADOW_X));
        EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_X).Text(), "3");
    });
}

// It edits them in place, and a host may change them while it is asked for help.
TEST_F(TextDialog, LeavesTheHostWhatTheEditsShowedAlsoOnCancel)
{
    params.ShadowYDepth = 9;
    Visit([&](DialogDriver& dialog) {
        dialog.Type(IDC_TEXT_SHADOW_X, "5");
        std::tie(params.ShadowXDepth, params.Angle) = std::pair(77, 450);
        dialog.Type(IDC_TEXT_SHADOW_Y, "-");
    });
    EXPECT_EQ(std::tuple(params.ShadowXDepth, params.ShadowYDepth, params.Angle), std::tuple(5, 9, 0));
}

TEST_F(TextDialog, HandsOverTheFontItMadeOnlyIfFontsWereOnOffer)
{
    params.Angle = 450;
    params.UIFlags = TEXT_SHOW_PREVIEW;
    HFONT made = nullptr;
    Confirm([&](DialogDriver&) { made = params.Font; });
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(GetObjectType(made), 0U);
    EXPECT_EQ(params.Font, nullptr);

    params.UIFlags = TEXT_FONT;
    Confirm([](DialogDriver&) {});
    EXPECT_STREQ(Font().lfFaceName, "Tahoma");
    EXPECT_EQ(std::tuple(Font().lfHeight, Font().lfOrientation), std::tuple(-12, 450));
}

TEST_F(TextDialog, ReplacesTheFontAndColorWithThoseChosen)
{
    UseLargeFont();
    const HFONT former = params.Font;
    Visit([&](DialogDriver& dialog) {
        const auto chooseFont = [&](int button) {
            dialog.ClickAndDrive(IDC_TEXT_FONT, [&](DialogDriver& chooser) {
                const auto colors = chooser.Item<wnd::ComboBox>(cmb4);
                EXPECT_EQ(colors.SelectedData(), kRed);
                colors.SelectData(kBlue);
                chooser.Choose(cmb4, colors.Selection());
                chooser.Click(chx2);
                chooser.Post(WM_COMMAND, button);
            });
        };
        chooseFont(IDCANCEL);
        EXPECT_EQ(params.Font, former);
        chooseFont(IDOK);
        EXPECT_EQ(dialog.Screenshot(IDC_TEXT_COLOR).Pixel(30, 10), kBlue);
        EXPECT_GT(dialog.Screenshot(IDC_TEXT_PREVIEW).Count(kBlue), 0);
    });
    EXPECT_EQ(GetObjectType(former), 0U);
    EXPECT_TRUE(Font().lfUnderline);
    EXPECT_EQ(params.Color, kBlue);
}

TEST_F(TextDialog, CutsTheLettersOutOfABlackStandInUntilAnImageIsBrowsed)
{
    params.Bitmap = nullptr;
    params.TextStyle = 0;
    UseLargeFont();
    Visit([&](DialogDriver& dialog) {
        const int letterPixels = dialog.Screenshot(IDC_TEXT_PREVIEW).Count(kRed);
        EXPECT_GT(letterPixels, 0);
        EXPECT_FALSE(dialog.Item(IDC_TEXT_BROWSE).IsEnabled());
        dialog.Click(IDC_TEXT_USE_IMAGE);
        EXPECT_EQ(dialog.Screenshot(IDC_TEXT_PREVIEW).Count(kBlack), letterPixels);
        EXPECT_EQ(foreground.get()->BitsPerPixel, 24);

        EXPECT_EQ(BrowseToPicture(dialog, IDC_TEXT_BROWSE, kGreen), DlgLoadKitString(4427));
        EXPECT_EQ(BrowseToBrokenFile(dialog, IDC_TEXT_BROWSE), "Error loading file!");
    });
    EXPECT_EQ(Shown(foreground.get()), "gg");
}

} // namespace
