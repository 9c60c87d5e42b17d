/*
 * Drives real button windows with mouse, keyboard and click messages and checks their state, the
 * codes that reach the parent, and the pixels they draw. One fixture template serves the base
 * button and the bitmap button, each wrapped so that its toggle and drop-down handlers are mocks.
 * The host records the notification codes and can answer them, which decides whether the button's
 * own drop-down handler runs.
 */
#include "dialogs/controls/bitmap_button.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT kUp = 0;
constexpr UINT kDown = BITMAPBUTTON_STATE_DOWN;
constexpr UINT kMixed = BITMAPBUTTON_STATE_DOWN | BITMAPBUTTON_STATE_INDETERMINATE;
// The button is 100 by 40, so the first point is on it and the second is to its right.
constexpr LPARAM kInside = MAKELPARAM(10, 10);
constexpr LPARAM kOutside = MAKELPARAM(200, 10);

// The mocks replace the handlers of the button class, so a test sees when they are called without
// their usual effect.
template <typename Base>
class Observed : public Base {
public:
    MOCK_METHOD(void, HandleDropDown, (), (override));
    MOCK_METHOD(void, HandleToggle, (), (override));
};

template <typename Button>
class ButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(button.Create("Button", {.Parent = host.Handle(), .Id = 7, .Bounds = {10, 10, 110, 50}}));
    }

    // The press is on the button and the release may be elsewhere, which makes it possible to test
    // an abandoned click.
    void ClickMouse(LPARAM releasedAt)
    {
        button.Send(WM_LBUTTONDOWN, MK_LBUTTON, kInside);
        button.Send(WM_LBUTTONUP, 0, releasedAt);
    }

    void PressSpace()
    {
        button.Send(WM_KEYDOWN, VK_SPACE);
        button.Send(WM_KEYUP, VK_SPACE);
    }

    Canvas Face() { return host.Screenshot(button); }

    ControlHost host;
    // StrictMock turns a handler call that a test did not expect into a failure. Declared after
    // the host, the button is destroyed before its parent object.
    testing::StrictMock<Observed<Button>> button;
};

using BaseButton = ButtonTest<CQXButtonBase>;
using BitmapButton = ButtonTest<CQXBitmapButton>;

// Makes an image list with one 8 by 8 square per colour, in the order given, so the colour found
// on the button tells which image it chose.
wnd::ImageList Squares(std::initializer_list<COLORREF> colors)
{
    wnd::ImageList images(ImageList_Create(8, 8, ILC_COLOR24, 0, 1));
    for (const COLORREF color : colors) {
        // A COLORREF has red in its lowest byte, but a 32-bit bitmap pixel has blue there, so red
        // and blue are swapped: pure red, 0x0000FF, is stored as 0xFF0000.
        const std::vector<DWORD> pixels(64, RGB(GetBValue(color), GetGValue(color), GetRValue(color)));
        const gdi::Bitmap bitmap(CreateBitmap(8, 8, 1, 32, pixels.data()));
        // The image list copies the bitmap, which can therefore be freed at the end of each pass.
        ImageList_Add(images.get(), bitmap.get(), nullptr);
    }
    return images;
}

TEST_F(BaseButton, TogglesOnceForEachKindOfClick)
{
    button.SetStyleFlags(BITMAPBUTTON_STYLE_TOGGLE | BITMAPBUTTON_STYLE_TRISTATE, true);
    // Four clicks are sent but three count, because the one released outside is dropped. The state
    // goes from up to down, then mixed, then up again.
    EXPECT_CALL(button, HandleToggle).Times(3);
    button.Send(BM_CLICK);
    EXPECT_EQ(button.GetPushState(), kDown);
    ClickMouse(kOutside);
    ClickMouse(kInside);
    EXPECT_EQ(button.GetPushState(), kMixed);
    PressSpace();
    EXPECT_EQ(button.GetPushState(), kUp);
    EXPECT_THAT(host.Codes, ElementsAre(0x80DD, 0x80DD, 0x80DD));
}

TEST_F(BaseButton, HasAThirdStateOnlyAsAToggleAndNoneWithoutAStyle)
{
    // Without a toggle or drop-down style there is no state to change. As a drop-down, the button
    // goes from down straight back to up despite the tristate flag. The strict mock also shows
    // that ToggleState does not call HandleToggle.
    EXPECT_FALSE(button.ToggleState());
    button.SetStyleFlags(BITMAPBUTTON_STYLE_DROPDOWN | BITMAPBUTTON_STYLE_TRISTATE, false);
    EXPECT_TRUE(button.ToggleState());
    EXPECT_FALSE(button.ToggleState());
    EXPECT_EQ(button.GetPushState(), kUp);
}

TEST_F(BitmapButton, IsDownDuringItsDropDownWhichTheParentMayTakeOver)
{
    button.SetStyleFlags(BITMAPBUTTON_STYLE_DROPDOWN, true);
    // The state is checked inside the handler, since the button is up again once the click is
    // over.
    EXPECT_CALL(button, HandleDropDown).Times(2).WillRepeatedly([&] { EXPECT_TRUE(button.IsDown()); });
    ClickMouse(kInside);
    PressSpace();
    // A nonzero answer from the parent takes over the drop-down, so the third click sends its code
    // but does not reach the handler.
    host.Answer = [](const NMHDR& header) { return header.idFrom == 7; };
    ClickMouse(kInside);
    EXPECT_FALSE(button.IsDown());
    EXPECT_THAT(host.Codes, ElementsAre(0x80D2, 0x80D2, 0x80D2));
}

TEST_F(BitmapButton, IgnoresClicksThatArriveDuringAClick)
{
    button.SetStyleFlags(BITMAPBUTTON_STYLE_DROPDOWN, true);
    // Input sent from inside the handler arrives while the first click is still being handled. If
    // it were accepted, the handler would be entered again, which WillOnce forbids, and the parent
    // would get more than one code.
    EXPECT_CALL(button, HandleDropDown).WillOnce([&] {
        ClickMouse(kInside);
        PressSpace();
        button.Send(BM_CLICK);
        EXPECT_TRUE(button.IsDown());
    });
    button.Send(BM_CLICK);
    EXPECT_EQ(host.Codes.size(), 1U);
    EXPECT_FALSE(button.IsDown());
}

TEST_F(BaseButton, MayIgnoreInputThoughItsWindowIsEnabled)
{
    button.SetStyleFlags(BITMAPBUTTON_STYLE_TOGGLE, false);
    button.SetStyle(WS_TABSTOP);
    // In this mode the button keeps its own enabled state and takes away its tab stop with it,
    // while Windows still regards the window as enabled. Messages therefore still arrive and the
    // button has to ignore them itself.
    button.SetEnabledMode(CQXButtonBase::EnabledMode::OwnWithTabStop);
    EXPECT_TRUE(button.SetInputEnabled(false));
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_FALSE(button.Style() & WS_TABSTOP);
    ClickMouse(kInside);
    PressSpace();
    button.Send(BM_CLICK);
    EXPECT_THAT(host.Codes, IsEmpty());
    EXPECT_EQ(button.GetPushState(), kUp);

    const HCURSOR no = LoadCursorA(nullptr, IDC_NO);
    button.SetCursors(nullptr, no);
    // The second cursor is the one for disabled input, and an enabled window can still show it
    // because WM_SETCURSOR reaches it.
    button.Send(WM_SETCURSOR, button.Handle(), HTCLIENT);
    EXPECT_EQ(GetCursor(), no);
}

TEST_F(BaseButton, KeepsItsTooltipInStepWithItsText)
{
    // The line break divides the text: what comes before it is the caption and what follows is the
    // tooltip.
    button.SetText("Open\nOpens a file");
    EXPECT_EQ(button.GetCaptionText(), "Open");
    EXPECT_EQ(button.GetTooltipText(), "Opens a file");
    button.SetTooltipActive(true);
    const wnd::WindowRef tooltip(FindWindowA(TOOLTIPS_CLASSA, ""));
    EXPECT_EQ(tooltip.Send(TTM_GETTOOLCOUNT), 1);
    button.SetText("Open");
    // Losing the tooltip text removes the tool but keeps the tooltip window, which goes when the
    // tooltip is made inactive.
    EXPECT_EQ(tooltip.Send(TTM_GETTOOLCOUNT), 0);
    button.SetTooltipActive(false);
    EXPECT_FALSE(IsWindow(tooltip.Handle()));
}

TEST_F(BaseButton, WhenFlatFollowsThePointerWithItsFrameAndImage)
{
    button.SetFlat(true);
    // The images are, in order, for a button under the pointer, at rest and disabled.
    button.SetImages(Squares({kRed, kGreen, kBlue}));
    // An 8 by 8 image centred on 100 by 40 starts at 46 and 16 and covers 64 pixels. The remaining
    // pixels must be plain face colour, which shows that no frame is drawn at rest.
    EXPECT_EQ(Face().Count(kGreen, {46, 16, 54, 24}), 64);
    EXPECT_EQ(Face().Count(GetSysColor(COLOR_BTNFACE)), 100 * 40 - 64);

    button.Send(WM_MOUSEMOVE, 0, kInside);
    // The capture brings the button the mouse move beyond its edge, which is how it learns that
    // the pointer has left.
    EXPECT_TRUE(button.HasCapture());
    EXPECT_EQ(Face().Count(kRed), 64);
    EXPECT_NE(Face().Pixel(99, 39), GetSysColor(COLOR_BTNFACE));

    button.Send(WM_MOUSEMOVE, 0, kOutside);
    EXPECT_FALSE(button.HasCapture());
    EXPECT_EQ(Face().Count(kGreen), 64);
    button.SetInputEnabled(false);
    EXPECT_EQ(Face().Count(kBlue), 64);
}

TEST_F(BaseButton, MovesItsContentWhenDownOrPressedAndFitsAroundIt)
{
    button.SetImages(Squares({kRed}));
    button.SetPushState(kDown, true);
    // Being down moves the image one pixel right and down from 46, 16, and being pressed as well
    // moves it one more.
    EXPECT_EQ(Face().Count(kRed, {47, 17, 55, 25}), 64);
    button.Send(BM_SETSTATE, TRUE);
    EXPECT_EQ(Face().Count(kRed, {48, 18, 56, 26}), 64);

    button.FitToIdealSize();
    // The ideal size is the image's 8 pixels plus 5 on either side, 18 in all, and the top left
    // corner stays in place. A drop-down needs extra width for its arrow.
    EXPECT_EQ(button.Bounds(), (RECT{10, 10, 28, 28}));
    button.SetStyleFlags(BITMAPBUTTON_STYLE_DROPDOWN, false);
    EXPECT_GT(button.ComputeIdealSize().cx, 20);
}

TEST_F(BaseButton, DrawsItsCaptionInItsColorOrEmbossed)
{
    constexpr RECT kMiddle{30, 10, 70, 30};
    button.SetCaptionColor(kRed);
    button.SetText("HIH");
    EXPECT_GT(Face().Count(kRed, kMiddle), 0);
    button.SetInputEnabled(false);
    // Disabled, the caption gives up its own colour and is drawn with the shadow colour instead.
    EXPECT_EQ(Face().Count(kRed), 0);
    EXPECT_GT(Face().Count(GetSysColor(COLOR_BTNSHADOW), kMiddle), 0);
}

TEST_F(BaseButton, DrawsASolidArrowThatPointsDownOrRight)
{
    constexpr RECT kArrowPart{80, 5, 98, 35};
    // The longest row and the longest column of black pixels.
    const auto arrowOf = [&](UINT style) {
        button.SetStyleFlags(BITMAPBUTTON_STYLE_DROPDOWN | style, true);
        const Canvas face = Face();
        SIZE longest{};
        for (int y = kArrowPart.top; y < kArrowPart.bottom; ++y)
            longest.cx =
                std::max<LONG>(longest.cx, face.Count(kBlack, {kArrowPart.left, y, kArrowPart.right, y + 1}));
        for (int x = kArrowPart.left; x < kArrowPart.right; ++x)
            longest.cy =
                std::max<LONG>(longest.cy, face.Count(kBlack, {x, kArrowPart.top, x + 1, kArrowPart.bottom}));
        return longest;
    };
    const SIZE down = arrowOf(0);
    EXPECT_GT(down.cx, down.cy);
    const SIZE right = arrowOf(BITMAPBUTTON_STYLE_ALTARROW);
    EXPECT_GT(right.cy, right.cx);
    // At least two black pixels in one row rule out an arrow drawn as a single vertical line.
    EXPECT_GE(right.cx, 2);
    EXPECT_EQ(arrowOf(BITMAPBUTTON_STYLE_NOARROW), SIZE{});
}

TEST_F(BaseButton, WhenSeeThroughShowsWhatItsParentPaintsBeneathIt)
{
    // The brush belongs to the window class and not to this one window, so the old one is put back
    // at the end for later hosts.
    const auto faceBrush = SetClassLongPtrA(host.Handle(), GCLP_HBRBACKGROUND,
                                            reinterpret_cast<LONG_PTR>(GetStockObject(BLACK_BRUSH)));
    host.RedrawNow();
    button.SetSeeThrough(true);
    // After the move, all 600 pixels of the button must show the parent's black, including the
    // area it did not cover before.
    button.SetBounds({50, 100, 80, 120});
    EXPECT_EQ(Face().Count(kBlack), 30 * 20);
    SetClassLongPtrA(host.Handle(), GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(faceBrush));
}

} // namespace
