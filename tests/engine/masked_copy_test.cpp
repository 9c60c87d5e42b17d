/*
 * Checks a copy through a mask, a copy that leaves out one colour and the mapping of a colour to a
 * device. The canvases are a few pixels in size, so the expected pictures can be listed in full.
 * Each test compares the result of a call as well as what it leaves in the pixels or in the colour
 * passed to it.
 */
#include "engine/device_colors.h"
#include "engine/masked_copy.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/palettes.h"
#include "tests/support/canvas.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::ElementsAre;

constexpr COLORREF kYellow = RGB(255, 255, 0);

Canvas RedGreenBlue()
{
    Canvas canvas({3, 1}, kRed);
    canvas.Fill(kGreen, {1, 0, 2, 1});
    canvas.Fill(kBlue, {2, 0, 3, 1});
    return canvas;
}

TEST(MaskedBlit, CombinesTheSourceWhereTheMaskIsBlack)
{
    const auto mask = gdi::WorkPicture::Monochrome(nullptr, {3, 2});
    gdi::PatternBlit(mask->Dc(), {0, 0, 3, 2}, WHITENESS);
    // Only mask pixel (1, 1) is black. The copy reads the mask from there on, so its first pixel
    // is combined and its second, under white, stays red.
    gdi::PatternBlit(mask->Dc(), {1, 1, 2, 2}, BLACKNESS);
    const Canvas source = RedGreenBlue();
    const Canvas screen({4, 1}, kRed);

    EXPECT_EQ(EfxMaskedBlit(screen.Dc(), 2, 0, 2, 1, source.Dc(), 1, 0, mask->Dc(), 1, 1, SRCPAINT),
              RESULT_SUCCESS);
    // Source pixel 1 is green and lands on screen pixel 2, where SRCPAINT ors it with red into
    // yellow.
    EXPECT_THAT(screen.Pixels(), ElementsAre(kRed, kRed, kYellow, kRed));
    EXPECT_EQ(EfxMaskedBlit(screen.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, nullptr, 0, 0, SRCCOPY),
              RESULT_INVALID_PARAMETER);
}

TEST(ComposeTransparent, LeavesOutAColourGivenByValueOrByPaletteIndex)
{
    const gdi::Palette palette = gdi::PaletteOf(std::array{kRed, kBlue});
    const Canvas source = RedGreenBlue();
    // The palette is selected into the source context alone, and its entry 1 is blue.
    const gdi::ScopedPalette selection(source.Dc(), palette.get(), gdi::PaletteRole::Background);
    const auto composedWithout = [&](COLORREF color) {
        const Canvas screen({3, 1});
        EXPECT_EQ(EfxComposeTransparent(screen.Dc(), 0, 0, 3, 1, source.Dc(), 0, 0, color, SRCCOPY),
                  RESULT_SUCCESS);
        return screen.Pixels();
    };

    EXPECT_THAT(composedWithout(kGreen), ElementsAre(kRed, kMarker, kBlue));
    EXPECT_THAT(composedWithout(PALETTEINDEX(1)), ElementsAre(kRed, kGreen, kMarker));
    // White does not occur in the source, so nothing is left out.
    EXPECT_THAT(composedWithout(kWhite), ElementsAre(kRed, kGreen, kBlue));
}

TEST(MapColorToDevice, AnswersWhatAMonochromeDeviceShowsAndLeavesItsPixelAlone)
{
    const auto device = gdi::WorkPicture::Monochrome(nullptr, {1, 1});
    gdi::PatternBlit(device->Dc(), {0, 0, 1, 1}, WHITENESS);
    COLORREF color = RGB(10, 0, 20);
    EXPECT_TRUE(EfxMapColorToDevice(device->Dc(), &color));
    EXPECT_EQ(color, kBlack);
    EXPECT_EQ(GetPixel(device->Dc(), 0, 0), kWhite);

    // A palette index is refused here, and the caller's colour must survive that.
    color = PALETTEINDEX(3);
    EXPECT_FALSE(EfxMapColorToDevice(device->Dc(), &color));
    EXPECT_EQ(color, PALETTEINDEX(3));
}

} // namespace
