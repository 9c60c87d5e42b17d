/*
 * Drives a CQXImageViewer inside a ControlHost with window messages and direct calls, then judges
 * it by the pixels it shows, the notifications the host collected and its scroll offset. The
 * fixture centres images in a 120 by 100 view on green, so the expected rectangles follow from the
 * image size and the zoom. The last tests make viewers that go before the test ends, to see what
 * becomes of lent pictures and of those handed over.
 */
#include "dialogs/controls/image_viewer.h"
#include "dialogs/frame/preview_picture.h"
#include "platform/window/controls.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ImageViewer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(viewer.Create({.Parent = host.Handle(), .Id = 7, .Bounds = {0, 0, 120, 100}}));
        viewer.SetScrollBarsVisible(SB_BOTH, false);
        viewer.SetContentAlignment(ContentAlignment::Center);
        viewer.SetBackgroundBrush(gdi::Brush(CreateSolidBrush(kGreen)).get(), false);
    }

    void ShowRedImage(SIZE size)
    {
        ASSERT_EQ(image.Allocate(size, 24), RESULT_SUCCESS);
        KrnFillColor(image.get(), kRed);
        ASSERT_TRUE(viewer.Show(PictureLoan(*image.get()), true));
    }

    void Mouse(UINT message, POINT point, UINT keys = 0)
    {
        viewer.Send(message, keys, MAKELPARAM(point.x, point.y));
    }

    // Keeps the point that notifications of that code carry in one of their words.
    void Watch(UINT code, LPARAM ImageViewerNotify::*word)
    {
        host.Answer = [this, code, word](const NMHDR& header) {
            // The notification begins with the NMHDR that the host passes on, so the same address
            // leads to the longer record.
            const auto& notify = reinterpret_cast<const ImageViewerNotify&>(header);
            if (header.code == code) {
                last = notify;
                // The word holds the address of a POINT, which is copied here, while the
                // notification is still being handled.
                points.push_back(*reinterpret_cast<const POINT*>(notify.*word));
            }
            return 0;
        };
    }

    ImageViewerNotify last{};
    std::vector<POINT> points;
    // Members go in reverse order, so the viewer is destroyed before the host that is its parent
    // and before the bitmap that it may have on loan.
    krn::OwnedBitmap image;
    ControlHost host;
    CQXImageViewer viewer;
};

TEST_F(ImageViewer, SaysWhenItIsEmptyAndThenReportsNoPointer)
{
    EXPECT_FALSE(viewer.SetImage(nullptr, nullptr, true));
    const Canvas view = host.Screenshot(viewer);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(view.Count(face, {0, 0, 120, 40}), 120 * 40);
    // Fewer than 60 * 20 = 1200 pixels of the face colour show that something is written across
    // the middle.
    EXPECT_LT(view.Count(face, {30, 40, 90, 60}), 60 * 20);
    Mouse(WM_MOUSEMOVE, {60, 50});
    EXPECT_THAT(host.Codes, IsEmpty());
}

TEST_F(ImageViewer, ShowsAnImageTheWayItIsTurnedAndHandsItBack)
{
    // Stored 2 wide and 3 high, it shows 3 wide and 2 high. Zoom to fit stops at 1000 percent, so
    // that makes 30 by 20 pixels, centred at ((120 - 30) / 2, (100 - 20) / 2) = (45, 40). The
    // first stored row, red and blue, becomes the left column.
    MakePicture(image.get(), "rb/kw/kw", 24, KRN_VIEW_LEFT_TOP);
    viewer.ZoomToFitMode = true;
    viewer.SetImage(image.get(), nullptr, true);
    EXPECT_EQ(viewer.GetImageClientRect(), (RECT{45, 40, 75, 60}));
    const Canvas view = host.Screenshot(viewer);
    EXPECT_EQ(view.Count(kRed, {45, 40, 55, 50}), 100);
    EXPECT_EQ(view.Count(kBlue, {45, 50, 55, 60}), 100);
    EXPECT_EQ(view.Count(kGreen), 120 * 100 - 30 * 20);

    KernelBitmap back{};
    viewer.ReleaseImage(&back, true);
    // The same pixel address shows that the picture itself came back and not a copy.
    EXPECT_EQ(back.Pixels, image.get()->Pixels);
    EXPECT_EQ(host.Screenshot(viewer).Count(kGreen), 0);
}

TEST_F(ImageViewer, ShowsARegionByItsBoundsShapeAndFrame)
{
    // The region is the red ring, whose bounds are 3 by 3 pixels around one blue pixel. At 1000
    // percent that blue pixel covers 10 * 10 = 100 pixels of the screen.
    MakePicture(image.get(), "bbbbb/brrrb/brbrb/brrrb");
    KrnRegionFromColor(image.get(), kRed, KRN_REGION_SET);
    viewer.ZoomToFitMode = true;
    viewer.Show(PictureLoan(*image.get()), true);
    EXPECT_EQ(host.Screenshot(viewer).Count(kBlue), 100);

    viewer.SetViewOptions(
        {.Flags = VIEWER_PAINT_IN_REGION | VIEWER_FRAME_REGION, .PaintInRegion = true, .FrameRegion = true});
    EXPECT_EQ(host.Screenshot(viewer).Count(kBlue), 0);
    // The outline of the 30 by 30 square, one pixel wide, has 4 * 29 pixels.
    EXPECT_EQ(host.Screenshot(viewer).Count(kBlack), 4 * 29);

    viewer.SetViewOptions({.Flags = VIEWER_USE_REGION_BOUNDS | VIEWER_PAINT_IN_REGION});
    // With both options off the whole 5 by 4 picture is back, 50 by 40 from (35, 30), and its
    // pixel (2, 2) starts at (55, 50).
    EXPECT_EQ(host.Screenshot(viewer).Count(kBlue, {55, 50, 65, 60}), 100);
    EXPECT_EQ(gdi::SizeOf(viewer.GetImageClientRect()), (SIZE{50, 40}));
}

TEST_F(ImageViewer, ShowsAFaceInPlaceOfTheImageOnlyAtTheSizeThatTheImageShows)
{
    // The width decides the zoom: 120 / 400 gives 30 percent, the height would allow 33. The face
    // is thus asked for at 120 by 90.
    MakePatternedPicture(image.get(), {400, 300});
    viewer.ZoomToFitMode = true;
    viewer.Show(PictureLoan(*image.get()), true);
    const auto whole = host.Screenshot(viewer).Pixels();
    const RECT shown = viewer.GetImageClientRect();

    PreviewPicture picture;
    viewer.SetFace(
        [&](HDC dc, const KernelBitmap& face, SIZE size) { return picture.ScaledFor(dc, &face, size); });
    viewer.RefreshImage(true);
    EXPECT_TRUE(host.Screenshot(viewer).Pixels() == whole);

    krn::OwnedBitmap red;
    SIZE grown{};
    viewer.SetFace([&](HDC, const KernelBitmap&, SIZE size) {
        red.Allocate({size.cx + grown.cx, size.cy}, 24);
        KrnFillColor(red.get(), kRed);
        return red.get();
    });
    viewer.RefreshImage(true);
    EXPECT_EQ(host.Screenshot(viewer).Count(kRed), gdi::Width(shown) * gdi::Height(shown));
    EXPECT_EQ(host.Screenshot(viewer).Count(kRed, shown), gdi::Width(shown) * gdi::Height(shown));
    // The callback refers to this variable, so its next face is one pixel too wide, and the viewer
    // must draw the image itself again.
    grown.cx = 1;
    viewer.RefreshImage(true);
    EXPECT_TRUE(host.Screenshot(viewer).Pixels() == whole);
}

TEST_F(ImageViewer, PicksAndMarksAPointOfTheImageOnly)
{
    ShowRedImage({50, 40});
    // At 200 percent the image takes 100 by 80 pixels from (10, 10). The click at (70, 60) falls
    // on (60 / 2, 50 / 2) = (30, 25), while x = 5 lies left of the image and reports nothing.
    viewer.SetZoomPercent(200, Anchor::Default, false);
    viewer.PickEnabled = true;
    Watch(IMAGEVIEWER_PICKPOINT, &ImageViewerNotify::Param);
    Mouse(WM_RBUTTONDOWN, {70, 60});
    Mouse(WM_RBUTTONDOWN, {5, 60});
    EXPECT_THAT(points, ElementsAre(POINT{30, 25}));
    EXPECT_EQ(host.Screenshot(viewer).Pixel(70, 60), kBlack);
    EXPECT_EQ(host.Screenshot(viewer).Pixel(71, 61), kRed);
}

TEST_F(ImageViewer, PansWithTheMouseInPlaceOfItsBars)
{
    ShowRedImage({400, 400});
    viewer.Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 100));
    viewer.EnablePanMode(true);
    viewer.EnableWheelScroll(false);
    viewer.Send(WM_VSCROLL, SB_BOTTOM);
    viewer.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -120));
    // Neither the bar message nor the wheel has moved the view from where the thumb put it.
    EXPECT_EQ(viewer.GetScrollOffset(), (POINT{100, 0}));

    Watch(IMAGEVIEWER_PANMOVE, &ImageViewerNotify::Data);
    Mouse(WM_LBUTTONDOWN, {50, 50});
    EXPECT_NE(GetCursor(), nullptr);
    Mouse(WM_MOUSEMOVE, {55, 30}, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, {55, 30});
    EXPECT_THAT(host.Codes, ElementsAre(1, 3, 4, 2));
    // The reported point is the one in the middle of the view after the move: (60, 50) plus the
    // offset (95, 20). The image follows the mouse, so 5 to the right lowers the offset from 100
    // to 95.
    EXPECT_THAT(points, ElementsAre(POINT{155, 70}));
    EXPECT_EQ(viewer.GetScrollOffset(), (POINT{95, 20}));
    EXPECT_FALSE(viewer.HasCapture());
}

TEST_F(ImageViewer, KeepsItsBarsAtItsEdges)
{
    viewer.SetScrollBarsVisible(SB_VERT, true);
    ShowRedImage({400, 400});
    viewer.SetBounds({0, 0, 200, 150});
    viewer.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -120));
    const auto bar = viewer.Item<wnd::ScrollBar>(1);
    EXPECT_EQ(bar.Position(), 12);
    const RECT client = viewer.ClientRect();
    // The bar lies within the client area, and it takes the full height because the horizontal bar
    // stays hidden.
    EXPECT_EQ(bar.Bounds(), (RECT{client.right - GetSystemMetrics(SM_CXVSCROLL), 0, client.right, 150}));
}

TEST_F(ImageViewer, ReportsThePointerOverTheImageAndHoweverItLeaves)
{
    ShowRedImage({40, 40});
    Watch(IMAGEVIEWER_MOUSEOVER, &ImageViewerNotify::Data);
    // The image covers (40, 30) to (80, 70), right and bottom excluded: x = 40 is its first
    // column, while 80 and 39 are just outside on either side.
    Mouse(WM_MOUSEMOVE, {40, 30}, MK_RBUTTON);
    EXPECT_EQ(last.Param, 3);
    EXPECT_THAT(points, ElementsAre(POINT{40, 30}));
    Mouse(WM_MOUSEMOVE, {80, 30});
    Mouse(WM_MOUSEMOVE, {39, 30});
    EXPECT_THAT(host.Codes, ElementsAre(4, 5, 5));

    for (const UINT message : {WM_TIMER, WM_KILLFOCUS}) {
        host.Codes.clear();
        Mouse(WM_MOUSEMOVE, {50, 50});
        viewer.Send(message, 1000);
        // The pointer has been reported as gone by now, so the repeated message must add no second
        // notification.
        viewer.Send(message, 1000);
        EXPECT_THAT(host.Codes, ElementsAre(4, 5)) << message;
    }
}

// A viewer of its own, which goes at the end of `use`.
void WithViewer(const ControlHost& host, const std::function<void(CQXImageViewer&)>& use)
{
    CQXImageViewer viewer;
    ASSERT_TRUE(viewer.Create({.Parent = host.Handle(), .Id = 8, .Bounds = {0, 0, 60, 50}}));
    use(viewer);
}

TEST_F(ImageViewer, LeavesALentPictureWhole)
{
    MakePicture(image.get(), "..../..../....");
    // This copies the record alone, not the pixels, so the comparison below catches a changed
    // field or pointer, and Shown catches changed pixels.
    const KernelBitmap lent = *image.get();
    WithViewer(host, [&](CQXImageViewer& other) {
        ASSERT_TRUE(other.Show(PictureLoan(*image.get()), true));
        EXPECT_GT(host.Screenshot(other).Count(kMarker), 0);
    });
    EXPECT_EQ(std::memcmp(image.get(), &lent, sizeof lent), 0);
    EXPECT_EQ(Shown(image.get()), "..../..../....");
    EXPECT_TRUE(HeapsAreSound());
}

// Its own goes with it, also when it took the place of a lent one; the lent one stays.
TEST_F(ImageViewer, FreesOnlyAPictureOfItsOwn)
{
    MakePicture(image.get(), "rg/bk");
    const auto showOwn = [](CQXImageViewer& other) {
        KernelBitmap own{.Size = sizeof(KernelBitmap)};
        MakePicture(&own, "wr");
        // The record goes out of scope here without being freed, since the viewer has taken over
        // what it refers to.
        EXPECT_TRUE(other.SetImage(&own, nullptr, true));
    };
    const auto showLentThenOwn = [&](CQXImageViewer& other) {
        other.Show(PictureLoan(*image.get()), true);
        showOwn(other);
    };
    // GDI keeps a few objects from its first use on.
    WithViewer(host, showLentThenOwn);

    const int before = LiveGdiObjects();
    WithViewer(host, showOwn);
    EXPECT_EQ(LiveGdiObjects(), before);
    WithViewer(host, showLentThenOwn);
    EXPECT_EQ(LiveGdiObjects(), before);
    EXPECT_EQ(Shown(image.get()), "rg/bk");
}

} // namespace
