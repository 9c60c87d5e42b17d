/*
 * Checks the bitmap object through whole pictures: small images are written as strings with one
 * letter per pixel and a slash between rows, and PictureOf reads the result back in the same
 * notation, as shown rather than as stored. Most tests pair a call that succeeds with calls that
 * are refused, then look at what the object still holds. Counts of live GDI objects taken before
 * and after catch handles that are leaked or dropped too early.
 */
#include "engine/bitmap_object.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPaletteFile = PICTURES_FOLDER "/colors_8.gif";

std::string PictureOf(const CQXBitmap& image) { return Shown(&image.Bitmap); }

TEST(BitmapObject, ABlankIsFilledOrNotMadeAtAll)
{
    CQXBitmap image;
    // Only the low word of the depth counts: 0x70000 | 24 still makes a 24-bit image.
    EXPECT_TRUE(image.MakeBlank(0x70000 | 24, 2, 1, KRN_ORDER_BGR, kRed));
    EXPECT_EQ(image.Bitmap.BitsPerPixel, 24);
    EXPECT_EQ(PictureOf(image), "rr");

    // The red picture from above is still held here, so a failed call must also drop the old
    // image.
    EXPECT_EQ(AllocationFailure::During(0, [&] { return image.MakeBlank(24, 2, 1, KRN_ORDER_BGR, kRed); }),
              FALSE);
    EXPECT_TRUE(image.IsEmpty());
}

TEST(BitmapObject, NameAndPaletteComeAndGoWithTheFile)
{
    CQXBitmap image;
    ASSERT_TRUE(image.LoadFromFile(kPaletteFile, nullptr));
    const int before = LiveGdiObjects();
    // The argument points into the object's own name, which the load replaces, so the path has to
    // stay readable until the load is done with it.
    EXPECT_TRUE(image.LoadFromFile(image.FileName.c_str(), nullptr));
    EXPECT_FALSE(image.TakeOver(nullptr, nullptr));
    EXPECT_EQ(image.FileName, kPaletteFile);
    EXPECT_NE(image.GetPaletteObject(), nullptr);
    EXPECT_EQ(LiveGdiObjects(), before);

    EXPECT_FALSE(image.LoadFromFile("missing.png", nullptr));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.FileName, "");
    EXPECT_EQ(image.GetPaletteObject(), nullptr);
    // The failed load gives back the two GDI objects that the loaded image held.
    EXPECT_EQ(LiveGdiObjects(), before - 2);
}

TEST(BitmapObject, AResourcesPixelsAreFoundBehindItsTableOrMasks)
{
    constexpr UINT kShortTable = 1;
    constexpr UINT kMasked = 2;
    constexpr UINT kTruncated = 3;
    constexpr UINT kMissing = 4;
    CQXBitmap image;
    for (const UINT id : {kShortTable, kMasked}) {
        // Bits above the low word do not disturb the lookup. The option 7 holds for this one load
        // and must read 0 afterwards.
        ASSERT_TRUE(image.LoadFromResource(0x10000 | id, nullptr, 7)) << id;
        EXPECT_EQ(PictureOf(image), "rb") << id;
        EXPECT_EQ(KrnGetLoadOption(), 0);
    }
    for (const UINT id : {kTruncated, kMissing}) {
        EXPECT_FALSE(image.LoadFromResource(id, nullptr, 0)) << id;
        EXPECT_TRUE(image.IsEmpty());
    }
}

TEST(BitmapObject, CopiesAnAreaAsItIsShownEvenFromItself)
{
    // The turned source shows as "kr/wg/yb", two wide and three high. Swapped edges are put in
    // order, {1, 0, 9, 2} is cut at the right edge to give "r/g", and the zero-wide last area
    // stands for the whole image.
    constexpr struct {
        RECT Area;
        const char* Expected;
    } kCases[] = {
        {{0, 1, 2, 3}, "wg/yb"}, {{2, 3, 0, 1}, "wg/yb"}, {{1, 0, 9, 2}, "r/g"}, {{1, 1, 1, 3}, "kr/wg/yb"}};
    for (const auto& each : kCases) {
        CQXBitmap source;
        MakePicture(&source.Bitmap, "rgb/kwy", 24, KRN_VIEW_RIGHT_TOP);
        CQXBitmap copy;
        EXPECT_TRUE(copy.CopyFrom(&source, &each.Area));
        EXPECT_TRUE(source.Copy(&source.Bitmap, &each.Area));
        EXPECT_EQ(PictureOf(copy), each.Expected);
        EXPECT_EQ(PictureOf(source), each.Expected);
    }
}

TEST(BitmapObject, AFailedCopyEmptiesTheObjectOnlyForAnotherUsableImage)
{
    CQXBitmap image;
    CQXBitmap other;
    MakePicture(&image.Bitmap, "rg");
    const RECT outside{5, 5, 6, 6};
    // These three refusals leave "rg" in place: an unusable pointer, an empty source, and the
    // object itself with an area outside it.
    EXPECT_FALSE(image.CopyFromBitmap(reinterpret_cast<const KernelBitmap*>(16), nullptr));
    EXPECT_FALSE(image.CopyFrom(&other, nullptr));
    EXPECT_FALSE(image.CopyFrom(&image, &outside));
    EXPECT_EQ(PictureOf(image), "rg");

    other = image;
    EXPECT_FALSE(image.CopyFrom(&other, &outside));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(PictureOf(other), "rg");
}

TEST(BitmapObject, TakingAndHandingOverMovePixelsWithoutFreeingThem)
{
    krn::OwnedBitmap lent;
    krn::OwnedBitmap previous;
    MakePicture(lent.get(), "rg", 8);
    {
        CQXBitmap image;
        image.MakeBlank(24, 1, 1, KRN_ORDER_BGR, kBlue);
        // The blue pixel moves to previous while image works directly on the pixels of lent.
        // HandOver must empty image before the scope ends, or its destructor would free pixels
        // that lent still owns.
        EXPECT_TRUE(image.TakeOver(lent.get(), previous.get()));
        EXPECT_NE(image.GetPaletteObject(), nullptr);
        image.StorePixel(0, 1, kWhite);
        image.HandOver(nullptr);
        EXPECT_EQ(image.Bitmap.Size, 0U);
        EXPECT_EQ(image.GetPaletteObject(), nullptr);
    }
    EXPECT_EQ(Shown(lent.get()), "rw");
    EXPECT_EQ(Shown(previous.get()), "b");
}

TEST(BitmapObject, ReplacingAColorNeverFloodsTheImage)
{
    CQXBitmap image;
    EXPECT_FALSE(image.ReplaceColor(kRed, kBlue));
    MakePicture(&image.Bitmap, "rwr");
    // 0xFFFFFFFF does not match the white pixel, and a colour that occurs nowhere still counts as
    // success.
    EXPECT_TRUE(image.ReplaceColor(0xFFFFFFFF, kBlue));
    EXPECT_TRUE(image.ReplaceColor(kGreen, kBlue));
    EXPECT_EQ(AllocationFailure::During(0, [&] { return image.ReplaceColor(kRed, kBlue); }), FALSE);
    EXPECT_EQ(PictureOf(image), "rwr");

    EXPECT_TRUE(image.ReplaceColor(kRed, kBlue));
    EXPECT_EQ(PictureOf(image), "bwb");
    EXPECT_FALSE(image.HasRegion());
}

TEST(BitmapObject, RendersATurnedImageThroughItsRegionAndTidiesUp)
{
    CQXBitmap image;
    const Canvas canvas({4, 1});
    const RECT whole = canvas.Bounds();
    EXPECT_FALSE(image.RenderToDc(canvas.Dc(), nullptr, nullptr, &whole, nullptr, FALSE));

    MakePicture(&image.Bitmap, "kkk/kkk", 1, KRN_VIEW_RIGHT_TOP);
    EXPECT_EQ((SIZE{image.GetViewWidth(), image.GetViewHeight()}), (SIZE{2, 3}));
    // Row 2 exists only in the turned view, since the stored picture has two rows.
    image.StorePixel(2, 1, kWhite);
    image.SetRegionFromColor(kBlack, KRN_REGION_SET_INVERSE);
    const HGDIOBJ palette = GetCurrentObject(canvas.Dc(), OBJ_PAL);
    const int before = LiveGdiObjects();

    for (const BOOL throughRegion : {TRUE, FALSE}) {
        EXPECT_EQ(image.EnableRegionPaint(throughRegion), !throughRegion);
        // Rebuilt on each turn because the call rewrites it in stored coordinates: shown row 2
        // becomes stored column 2, {2, 0, 3, 2}.
        RECT bottomRow{0, 2, 2, 3};
        EXPECT_TRUE(image.RenderToDc(canvas.Dc(), &bottomRow, nullptr, &whole, nullptr, FALSE));
        EXPECT_EQ(TextOf(canvas), throughRegion ? "..ww" : "kkww");
        EXPECT_EQ(bottomRow, (RECT{2, 0, 3, 2}));
    }
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PAL), palette);
    EXPECT_EQ(LiveGdiObjects(), before);
    EXPECT_EQ(KrnGetDisplayFlags(), 0U);
}

} // namespace
