/*
 * Checks regions that limit drawing on a bitmap: made from a colour or a GDI handle, moved and
 * scaled by a transform, read back as a handle, and removed. Most checks fill the bitmap and look
 * at which pixels changed.
 */
#include "libraries/kernel/owners.h"
#include "platform/gdi/handles.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

// The caller owns the handle, which is a new one to be deleted. Expects instead of asserting, as
// an assertion cannot leave a function that returns a value.
gdi::Region RegionOf(const KernelBitmap* bitmap)
{
    const EfxRegionTransform identity;
    HRGN region = nullptr;
    EXPECT_EQ(KrnGetRegionHandle(bitmap, &identity, &region), RESULT_SUCCESS);
    return gdi::Region(region);
}

TEST(KernelRegions, LimitAFillUntilTheyAreRemoved)
{
    // The match is exact: RGB(254, 0, 0) finds no pixel, which gives an empty region and a fill
    // that changes nothing. An empty region is thus not the same as none.
    constexpr struct {
        COLORREF Color;
        UINT Mode;
        const char* Expected;
    } kCases[] = {
        {kRed, KRN_REGION_SET, "wgw/bww"},
        {kRed, KRN_REGION_SET_INVERSE, "rwr/wrr"},
        {RGB(254, 0, 0), KRN_REGION_SET, "rgr/brr"},
    };
    for (const int depth : {4, 32}) {
        for (const auto& each : kCases) {
            krn::OwnedBitmap bitmap;
            MakePicture(bitmap.get(), "rgr/brr", depth);
            ASSERT_EQ(KrnRegionFromColor(bitmap.get(), each.Color, each.Mode), RESULT_SUCCESS);
            KrnFillColor(bitmap.get(), kWhite);
            EXPECT_EQ(Shown(bitmap.get()), each.Expected);

            // A null handle removes the region, and the next fill reaches all pixels again.
            KrnSetRegionFromHandle(bitmap.get(), nullptr, nullptr, KRN_REGION_SET);
            EXPECT_FALSE(KrnHasRegion(bitmap.get()));
            KrnFillColor(bitmap.get(), kBlue);
            EXPECT_EQ(Shown(bitmap.get()), "bbb/bbb");
        }
    }
}

TEST(KernelRegions, ADescriptorMovesThenScalesARegionAndFreesIt)
{
    const gdi::Region given(CreateRectRgn(12, 24, 14, 40));
    // Moves first, then scales: x goes from 12..14 to 2..4 and times 3 to 6..12, y from 24..40 to
    // 4..20 and halved to 2..10. The height of 8 then cuts the bottom off at 8.
    const EfxRegionTransform transform{KRN_VIEW_TOP_LEFT, 3, 1, 1, 2, -10, -20};
    const auto scale = [&] {
        krn::OwnedBitmap holder;
        KrnInitDescriptor(holder.get(), sizeof(KernelBitmap), 30, 8, 1);
        KrnSetRegionFromHandle(holder.get(), &transform, given.get(), KRN_REGION_SET);
        EXPECT_FALSE(krn::HasPixels(holder.get()));
        RECT box{};
        GetRgnBox(RegionOf(holder.get()).get(), &box);
        return box;
    };
    EXPECT_EQ(scale(), (RECT{6, 2, 12, 8}));
    // Counted after one run, so that memory set aside on first use is not taken for a leak.
    const int before = LiveHeapBlocks();
    scale();
    EXPECT_EQ(LiveHeapBlocks(), before);
}

TEST(KernelRegions, ATransformSpeaksOfItsOwnPerspective)
{
    krn::OwnedBitmap bitmap;
    MakePicture(bitmap.get(), "rgb/kwy", 24, KRN_VIEW_RIGHT_TOP);
    const gdi::Region topRow(CreateRectRgn(0, 0, 2, 1));
    const EfxRegionTransform shown;
    const EfxRegionTransform broken{.XScaleDenominator = 0};
    // The rectangle covers the top row as shown, "kr", although those pixels form a column in
    // storage. The inverse leaves the two rows below it, and the refused call with a zero
    // denominator must not disturb that.
    KrnSetRegionFromHandle(bitmap.get(), &shown, topRow.get(), KRN_REGION_SET_INVERSE);
    EXPECT_EQ(KrnSetRegionFromHandle(bitmap.get(), &broken, topRow.get(), KRN_REGION_SET),
              RESULT_INVALID_PARAMETER);

    KrnFillColor(bitmap.get(), kBlue);
    EXPECT_EQ(Shown(bitmap.get()), "kr/bb/bb");
    RECT bounds{};
    KrnGetRegionBounds(bitmap.get(), &shown, &bounds);
    EXPECT_EQ(bounds, (RECT{0, 1, 2, 3}));
}

TEST(KernelRegions, ManyRunsMakeOneHandle)
{
    constexpr int kSide = 40;
    // A checkerboard has no two white pixels side by side, so nothing merges: 20 runs in each of
    // 40 rows, 800 in all.
    const auto isWhite = [](int x, int y) { return (x + y) % 2 == 0; };
    krn::OwnedBitmap bitmap;
    bitmap.Allocate({kSide, kSide}, 1);
    Canvas expected({kSide, kSide});
    // Fills the bitmap and the expected canvas in one pass. The marker stands for canvas that
    // PaintRgn leaves untouched; the default brush paints the rest white.
    expected.Paint([&](int x, int y) {
        if (isWhite(x, y)) KrnStorePixel(bitmap.get(), y, x, kWhite);
        return isWhite(x, y) ? kWhite : kMarker;
    });
    KrnRegionFromColor(bitmap.get(), kWhite, KRN_REGION_SET);

    const Canvas painted({kSide, kSide});
    PaintRgn(painted.Dc(), RegionOf(bitmap.get()).get());
    EXPECT_EQ(TextOf(painted), TextOf(expected));
}

} // namespace
