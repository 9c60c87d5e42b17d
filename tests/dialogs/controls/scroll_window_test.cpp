/*
 * Exercises a scrolling window that has no picture of its own: bars, keys, wheel, smooth paging,
 * zoom and rubber band. Each test starts with content of 1000 by 800 in a window of 200 by 200,
 * sends it input, and reads back offset, zoom or anchor point. Expected offsets are worked out
 * from the client area, since bars that are shown take part of it.
 */
#include "dialogs/controls/scroll_window.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace {

class RecordingScrollWnd : public CQXScrollWnd {
public:
    bool ScrollContentBy(POINT distance, bool doScroll) override
    {
        // Noted before the base class acts, so a step that turns out not to scroll is in the list
        // as well.
        Steps.push_back(distance.y);
        return CQXScrollWnd::ScrollContentBy(distance, doScroll);
    }

    std::vector<int> Steps;
};

class ScrollWindow : public testing::Test {
protected:
    void SetUp() override
    {
        static const wnd::WindowClass kClass("ScrollWindowTest", 0, COLOR_WINDOW);
        ASSERT_TRUE(window.Create(kClass, {.Parent = host.Handle(), .Bounds = {0, 0, 200, 200}}));
        // Pages are 50 by 100 and the line sizes are left empty, for which the window takes a
        // tenth of a page: 5 across and 10 down, as the key test shows.
        window.SetContentSizes(MM_TEXT, {1000, 800}, {50, 100}, {});
    }

    DWORD Bars() const { return window.Style() & (WS_HSCROLL | WS_VSCROLL); }
    SIZE Client() const { return gdi::SizeOf(window.ClientRect()); }

    // Sets the thread's key state around the call, as a posted key alone would not show Shift or
    // Ctrl as held. Without a modifier it marks entry 0, which is no key.
    void Press(UINT key, UINT modifier)
    {
        BYTE keys[256]{};
        keys[modifier] = 0x80;
        SetKeyboardState(keys);
        MSG message{.hwnd = window.Handle(), .message = WM_KEYDOWN, .wParam = key};
        EXPECT_TRUE(window.PreTranslateMessage(message));
        keys[modifier] = 0;
        SetKeyboardState(keys);
    }

    // The rest of the drag is queued before the button goes down, because the window handles the
    // whole drag within WM_LBUTTONDOWN. Once that returns, the capture must be released.
    void Drag(POINT from, POINT to, UINT lastMessage = WM_LBUTTONUP, WPARAM key = 0)
    {
        window.Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        window.Post(lastMessage, key, MAKELPARAM(to.x, to.y));
        window.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        EXPECT_FALSE(window.HasCapture());
    }

    ControlHost host;
    RecordingScrollWnd window;
};

TEST_F(ScrollWindow, ShowsTheBarsThatItsSizeAndZoomCallFor)
{
    EXPECT_EQ(Bars(), DWORD{WS_HSCROLL | WS_VSCROLL});
    window.ScrollToDevicePos({300, 300});
    window.SetBounds({0, 0, 1100, 200});
    EXPECT_EQ(Bars(), DWORD{WS_VSCROLL});
    // The full width fits now, so x falls back to 0 while y keeps its 300.
    EXPECT_EQ(window.GetContentOrigin(), (POINT{0, -300}));

    window.ZoomToFitMode = true;
    window.SetContentAlignment(ContentAlignment::Center);
    window.SetBounds({0, 0, 300, 160});
    // 300 / 1000 allows 30 percent but 160 / 800 just 20. The content is then 200 wide, which
    // leaves 50 on either side.
    EXPECT_EQ(window.GetZoomPercent(), 20);
    EXPECT_EQ(Bars(), 0U);
    EXPECT_EQ(window.GetContentOrigin(), (POINT{50, 0}));
}

TEST_F(ScrollWindow, ScrollsByKeysUpToTheEndsOfTheContent)
{
    struct Step {
        UINT Key;
        POINT Offset;
        UINT Modifier;
    };
    const POINT end{1000 - Client().cx, 800 - Client().cy};
    const Step steps[] = {{VK_TAB, {50, 0}},     {VK_RIGHT, {55, 0}},   {VK_TAB, {5, 0}, VK_SHIFT},
                          {VK_NEXT, {5, 100}},   {VK_UP, {5, 90}},      {VK_PRIOR, {5, 0}},
                          {VK_DOWN, {5, 10}},    {VK_END, {end.x, 10}}, {VK_END, end, VK_CONTROL},
                          {VK_HOME, {0, end.y}}, {VK_LEFT, {0, end.y}}, {VK_HOME, {}, VK_CONTROL}};
    for (const Step& step : steps) {
        Press(step.Key, step.Modifier);
        EXPECT_EQ(window.GetScrollOffset(), step.Offset) << step.Key;
    }
}

TEST_F(ScrollWindow, FollowsTheThumbAndThePlainWheel)
{
    window.Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 200));
    EXPECT_FALSE(window.Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120)));
    EXPECT_TRUE(window.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -120)));
    // One notch adds three lines of 10 to the thumb's 200; the notch with Ctrl is left unhandled
    // and adds nothing.
    EXPECT_EQ(window.GetScrollOffset(), (POINT{0, 230}));

    window.SetContentSizes(MM_TEXT, {1000, 50});
    EXPECT_TRUE(window.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -120)));
    // Content 50 high has nothing to scroll down, so the wheel moves it sideways.
    EXPECT_EQ(window.GetScrollOffset(), (POINT{30, 0}));
}

TEST_F(ScrollWindow, PlaysAPageInStepsUntilOneDoesNotScroll)
{
    window.SmoothScroll = true;
    window.Send(WM_VSCROLL, SB_PAGEDOWN);
    // Twelve steps of 8 make 96, and the last one brings the rest of the page of 100.
    EXPECT_THAT(window.Steps, testing::ElementsAre(8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 4));

    window.Steps.clear();
    window.ScrollToDevicePos({0, 10});
    window.Send(WM_VSCROLL, SB_PAGEUP);
    window.Send(WM_VSCROLL, SB_LINEDOWN);
    // From 10 the first step reaches 2, the second stops at 0, and the third cannot move and ends
    // the page. A line is not split into steps.
    EXPECT_THAT(window.Steps, testing::ElementsAre(-8, -8, -8, 10));
}

TEST_F(ScrollWindow, KeepsTheAnchorsPointInPlaceWhileZooming)
{
    for (const Anchor anchor : {Anchor::TopLeft, Anchor::Bottom, Anchor::Center}) {
        window.SetZoomPercent(100, anchor, false);
        window.ScrollToAnchorPoint({700, 500}, anchor);
        // The call answers the zoom it replaces, and 5000 is held to 1000.
        EXPECT_EQ(window.SetZoomPercent(5000, anchor, true), 100);
        EXPECT_EQ(window.GetZoomPercent(), 1000);
        EXPECT_EQ(window.GetAnchorPoint(anchor), (POINT{700, 500}));
    }
    EXPECT_EQ(window.GetScrollOffset(), (POINT{7000 - Client().cx / 2, 5000 - Client().cy / 2}));
    window.SetZoomPercent(0, Anchor::Default, false);
    EXPECT_EQ(window.GetZoomPercent(), 1);
}

TEST_F(ScrollWindow, ZoomsIntoARubberBandThatIsLargeEnough)
{
    window.RubberBandZoom = true;
    window.ScrollToDevicePos({100, 0});
    // 7 pixels wide is too narrow to zoom, and the next drag is given up with Escape.
    Drag({10, 10}, {17, 30});
    Drag({10, 10}, {90, 90}, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(window.GetZoomPercent(), 100);

    Drag({70, 60}, {20, 40});
    // The band is drawn backwards and is 50 wide, so the zoom is the client width * 100 / 50. Its
    // left edge is 20 + 100 scrolled = 120.
    EXPECT_EQ(window.GetZoomPercent(), Client().cx * 2);
    EXPECT_EQ(window.GetAnchorPoint(Anchor::TopLeft), (POINT{120, 40}));
}

TEST_F(ScrollWindow, PlacesDrawingOnTheContentAndFillsTheRest)
{
    window.SetContentSizes(MM_TEXT, {50, 30});
    window.SetContentAlignment(ContentAlignment::Center);
    window.SetZoomPercent(200, Anchor::Default, false);
    const Canvas canvas({200, 200});
    window.PaintOutsideArea(canvas.Dc(), static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The content covers 100 by 60, and the fill reaches one pixel into it on each side.
    EXPECT_EQ(canvas.Count(kMarker), 98 * 58);
    window.PrepareViewDC(canvas.Dc(), false);
    PatBlt(canvas.Dc(), 0, 0, 50, 30, BLACKNESS);
    EXPECT_EQ(canvas.Count(kBlack, {50, 70, 150, 130}), 100 * 60);
    EXPECT_EQ(canvas.Count(kBlack), 100 * 60);
}

} // namespace
