/*
 * Checks the drawing behind a dialog's preview, for the most part by counting colored pixels on a
 * canvas.
 */
#include "dialogs/frame/preview_backdrop.h"
#include "libraries/kernel/owners.h"
#include "tests/support/canvas.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace {

TEST(PreviewBackdrop, FitsARectangleToAnAspectFromItsCorner)
{
    // The result keeps the left and top edges and the side that limits it: 2 to 3 in a height of
    // 100 gives a width of 66.7, rounded to 67. The last rectangle has its bottom above its top,
    // and the result still runs down from 120.
    EXPECT_EQ(DlgFitRectToAspect({0, 0, 200, 100}, {50, 50}), (RECT{0, 0, 100, 100}));
    EXPECT_EQ(DlgFitRectToAspect({0, 0, 200, 100}, {400, 100}), (RECT{0, 0, 200, 50}));
    EXPECT_EQ(DlgFitRectToAspect({10, 120, 210, 20}, {2, 3}), (RECT{10, 120, 77, 220}));
}

TEST(PreviewBackdrop, FillsUpToAndIncludingTheFarEdges)
{
    const Canvas canvas({30, 30});
    DlgFillSolidRect(canvas.Dc(), {10, 10, 20, 20}, kRed);
    // Unlike with FillRect, right and bottom are painted too: 10 to 20 makes 11 pixels a side.
    EXPECT_EQ(canvas.Count(kRed, {10, 10, 21, 21}), 11 * 11);
    EXPECT_EQ(canvas.Count(kRed), 11 * 11);
}

TEST(PreviewBackdrop, FramesTheImageAsItIsShown)
{
    struct Case {
        SIZE Stored;
        int Perspective;
        RECT Shown;
    };
    for (const Case& c :
         {Case{{20, 10}, KRN_VIEW_TOP_LEFT, {14, 14, 66, 36}},
          Case{{20, 10}, KRN_VIEW_RIGHT_TOP, {14, 14, 36, 66}}, Case{{30, 1}, KRN_VIEW_TOP_LEFT, {}}}) {
        SCOPED_TRACE(c.Shown);
        krn::OwnedBitmap image;
        ASSERT_EQ(image.Allocate(c.Stored, 24), RESULT_SUCCESS);
        KrnFillColor(image.get(), kRed);
        image.get()->ViewPerspective = c.Perspective;

        const Canvas canvas({80, 80});
        DlgDrawFittedImage(canvas.Dc(), {10, 10, 70, 70}, *image.get());
        const int shown = gdi::Width(c.Shown) * gdi::Height(c.Shown);
        EXPECT_EQ(canvas.Count(kRed, c.Shown), shown);
        // The 60 by 60 area has a frame one pixel wide, 4 * 59 pixels, and the image and the gray
        // share the 58 by 58 inside. The 30 by 1 image leaves all of that gray.
        EXPECT_EQ(canvas.Count(kBlack), 4 * 59);
        EXPECT_EQ(canvas.Count(kPreviewGray), 58 * 58 - shown);
    }
}

} // namespace
