/*
 * Paints small bitmaps onto a canvas and compares the outcome as text, in which a dot is a canvas
 * pixel left untouched. The tests go from the eight perspectives through source, destination and
 * clip rectangles to regions, colour adjustments and palettes. They also check what painting must
 * leave alone: the caller's clip and stretch mode, and the stored pixels.
 */
#include "libraries/kernel/owners.h"
#include "platform/gdi/handles.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The pointer aims into the optional itself, so it holds just as long as the case it came from.
const RECT* OrNull(const std::optional<RECT>& rect) { return rect ? &*rect : nullptr; }

TEST(KernelPainting, PerspectivesAgreeInPaintingAndInCoordinates)
{
    // What the stored rows rgb/kwy look like under views 1 to 8. From view 5 on, rows and columns
    // change places, so the picture is two wide and three high.
    constexpr const char* kShown[] = {"rgb/kwy",  "bgr/ywk",  "ywk/bgr",  "kwy/rgb",
                                      "rk/gw/by", "kr/wg/yb", "yb/wg/kr", "by/gw/rk"};
    for (int view = 1; view <= 8; ++view) {
        SCOPED_TRACE(view);
        krn::OwnedBitmap bitmap;
        // Alternating the depth covers both true colour and palette pixels without doubling the
        // loop.
        MakePicture(bitmap.get(), "rgb/kwy", view % 2 ? 24 : 4, view);
        const std::string_view shown = kShown[view - 1];
        EXPECT_EQ(Shown(bitmap.get()), shown);

        // Counts the slash too, so that dividing a text position gives the row and the remainder
        // the column. For view 6, "kr/wg/yb", the length is 3 and b stands at 7: row 2, column 1.
        // Whatever the view, blue must lead back to stored column 2, row 0.
        const int lineLength = shown.find('/') + 1;
        int row = shown.find('b') / lineLength;
        int column = shown.find('b') % lineLength;
        const RECT blueAsShown = gdi::RectAt({column, row}, {1, 1});
        KrnPointDisplayToBitmap(bitmap.get(), KRN_VIEW_TOP_LEFT, &row, &column);
        EXPECT_EQ((POINT{column, row}), (POINT{2, 0}));

        RECT rect = blueAsShown;
        KrnRectDisplayToBitmap(bitmap.get(), KRN_VIEW_TOP_LEFT, &rect);
        EXPECT_EQ(rect, (RECT{2, 0, 3, 1}));
        KrnRectBitmapToDisplay(bitmap.get(), KRN_VIEW_TOP_LEFT, &rect);
        EXPECT_EQ(rect, blueAsShown);
    }
}

TEST(KernelPainting, RectanglesChooseWhatLandsWhere)
{
    // An empty optional is passed as null, which means the whole image for a source and no limit
    // for a clip.
    struct Case {
        std::optional<RECT> Source;
        std::optional<RECT> SourceClip;
        RECT Destination = {0, 0, 6, 2};
        std::optional<RECT> DestinationClip;
        int View = KRN_VIEW_TOP_LEFT;
        const char* Expected;
    };
    // Source rectangles count in stored pixels, not in those shown. In the case with view 6, the
    // source holds g and b of the stored top row, which that view shows one above the other; the
    // clip keeps b, so just the lower row is painted. A source that reaches outside the image
    // keeps its scale: {1, -1, 4, 1} is three by two, so its pixels are two wide, and its missing
    // row and column stay dots.
    const Case cases[] = {
        {.Expected = "rrggbb/kkwwyy"},
        {.Destination = {2, 1, 5, 3}, .Expected = "....../..rgb."},
        {.Source = RECT{1, 1, 3, 2}, .Expected = "wwwyyy/wwwyyy"},
        {.Source = RECT{0, 0, 2, 1}, .Expected = "rrrggg/rrrggg"},
        {.Source = RECT{1, -1, 4, 1}, .Expected = "....../ggbb.."},
        {.SourceClip = RECT{1, 0, 2, 2}, .Expected = "..gg../..ww.."},
        {.DestinationClip = RECT{1, 1, 5, 9}, .Expected = "....../.kwwy."},
        {.Source = RECT{1, 0, 3, 1}, .SourceClip = RECT{2, 0, 3, 2}, .View = 6, .Expected = "....../bbbbbb"},
        {.Source = RECT{5, 0, 9, 2}, .Expected = "....../......"},
        {.Destination = {2, 0, 2, 2}, .Expected = "....../......"},
        {.Destination = {20, 0, 26, 2}, .Expected = "....../......"},
    };
    for (const Case& each : cases) {
        krn::OwnedBitmap bitmap;
        MakePicture(bitmap.get(), "rgb/kwy", 24, each.View);
        const Canvas canvas({6, 2});
        // Success is expected even where nothing lands, as with an empty destination or one beyond
        // the canvas.
        EXPECT_EQ(KrnPaintToDc(canvas.Dc(), bitmap.get(), OrNull(each.Source), OrNull(each.SourceClip),
                               &each.Destination, OrNull(each.DestinationClip), SRCCOPY),
                  RESULT_SUCCESS);
        EXPECT_EQ(TextOf(canvas), each.Expected) << "case " << &each - cases;
    }
}

TEST(KernelPainting, ARegionIsStretchedWithinTheCallersClipAndOrigin)
{
    krn::OwnedBitmap bitmap;
    MakePicture(bitmap.get(), "rkg/kbb");
    KrnRegionFromColor(bitmap.get(), kBlack, KRN_REGION_SET_INVERSE);
    const Canvas canvas({7, 2});
    SetViewportOrgEx(canvas.Dc(), 1, 0, nullptr);
    SetStretchBltMode(canvas.Dc(), WHITEONBLACK);
    // Given in logical units. With the origin at 1 this clip covers device columns 0 to 5, while
    // the destination covers 1 to 6. Pixels are two wide, so red fills columns 1 and 2, and green
    // would fill 5 and 6 but loses the last to the clip.
    IntersectClipRect(canvas.Dc(), -1, 0, 5, 2);

    const RECT destination{0, 0, 6, 2};
    KrnPaintThroughRegion(canvas.Dc(), bitmap.get(), nullptr, nullptr, &destination, nullptr, SRCCOPY);

    EXPECT_EQ(TextOf(canvas), ".rr..g./...bbb.");
    RECT clip{};
    EXPECT_EQ(GetClipBox(canvas.Dc(), &clip), SIMPLEREGION);
    EXPECT_EQ(clip, (RECT{-1, 0, 5, 2}));
    EXPECT_EQ(GetStretchBltMode(canvas.Dc()), WHITEONBLACK);
}

TEST(KernelPainting, AdjustmentsChangeWhatIsShownAndNotThePixels)
{
    constexpr COLORREF kStored = RGB(204, 102, 0);
    // Brightness scales towards black or white: -500 halves 204 to 102. Shift adds thousandths of
    // 255: 400 adds 102, and 306 stops at 255. Percent scales the distance from 128: at 50, 204
    // becomes 128 + 76 / 2 = 166.
    constexpr struct {
        decltype(&KrnSetPaintShift) Set;
        decltype(&KrnGetPaintShift) Get;
        int Value;
        COLORREF Expected;
    } kCases[] = {
        {KrnSetPaintBrightness, KrnGetPaintBrightness, -1000, kBlack},
        {KrnSetPaintBrightness, KrnGetPaintBrightness, -500, RGB(102, 51, 0)},
        {KrnSetPaintBrightness, KrnGetPaintBrightness, 1000, kWhite},
        {KrnSetPaintShift, KrnGetPaintShift, 400, RGB(255, 204, 102)},
        {KrnSetPaintPercent, KrnGetPaintPercent, 50, RGB(166, 115, 64)},
    };
    for (const int depth : {8, 24, 32}) {
        krn::OwnedBitmap bitmap;
        bitmap.Allocate({1, 1}, depth);
        KrnFillColor(bitmap.get(), kStored);
        for (const auto& each : kCases) {
            // Read from the bitmap instead of assumed, because the neutral value is not the same
            // for the three settings.
            const int neutral = each.Get(bitmap.get());
            EXPECT_EQ(each.Set(bitmap.get(), each.Value), RESULT_SUCCESS);
            // A refused value must leave the one before it in force, which the next line reads
            // back.
            EXPECT_EQ(each.Set(bitmap.get(), -1001), RESULT_INVALID_PARAMETER);
            EXPECT_EQ(each.Get(bitmap.get()), each.Value);
            EXPECT_EQ(Painted(bitmap.get()).Pixel(0, 0), each.Expected) << depth << " bits, " << each.Value;
            each.Set(bitmap.get(), neutral);
        }
        EXPECT_EQ(Painted(bitmap.get()).Pixel(0, 0), kStored);
    }
}

TEST(KernelPainting, ThePaintPaletteIsThatOfAPaletteImage)
{
    const Canvas canvas({1, 1});
    krn::OwnedBitmap bitmap;
    bitmap.Allocate({1, 1}, 24);
    // At 24 bits there is no colour table, hence no palette to make.
    EXPECT_EQ(KrnMakePaintPalette(canvas.Dc(), bitmap.get()), nullptr);

    bitmap.Allocate({1, 1}, 4);
    bitmap.get()->Palette[15] = {.rgbBlue = 10, .rgbGreen = 90, .rgbRed = 200};
    const gdi::Palette palette(KrnMakePaintPalette(canvas.Dc(), bitmap.get()));
    PALETTEENTRY entries[256]{};
    EXPECT_EQ(KrnReadPaletteEntries(palette.get(), 0, 256, entries), 16);
    EXPECT_EQ(KrnNearestColorIndex(entries, 16, 190, 95, 20), 15);

    RGBQUAD colors[2]{};
    // A 4-bit image has entries 0 to 15. Reading from 16 yields none, and asking for two from 15
    // yields the one that is left.
    EXPECT_EQ(KrnGetPaletteColor(bitmap.get(), 16, 1, colors), 0);
    EXPECT_EQ(KrnGetPaletteColor(bitmap.get(), 15, 2, colors), 1);
    EXPECT_EQ(colors[0].rgbRed, 200);
    // Names the entry by its index, so the fill does not depend on a colour match.
    KrnFillColor(bitmap.get(), PALETTEINDEX(15));
    EXPECT_EQ(GetPixel(krn::BitmapDc(KrnGetBitmapDc(bitmap.get())).get(), 0, 0), RGB(200, 90, 10));
}

} // namespace
