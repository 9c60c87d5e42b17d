/*
 * Checks that changes made in place to a kernel bitmap give the right picture as shown, whatever
 * order its rows are stored in. Pictures are written as text, one letter for a pixel and a slash
 * between rows.
 */
#include "libraries/kernel/owners.h"
#include "tests/support/kernel_pictures.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(KernelConversions, TurnTheImageAsShownAndItsRegionWithIt)
{
    // The same picture, stored in three ways.
    constexpr std::pair<int, const char*> kStored[] = {
        {KRN_VIEW_TOP_LEFT, "rgb/kwy"}, {KRN_VIEW_BOTTOM_LEFT, "kwy/rgb"}, {KRN_VIEW_RIGHT_TOP, "by/gw/rk"}};
    for (const auto& [view, stored] : kStored) {
        krn::OwnedBitmap bitmap;
        MakePicture(bitmap.get(), stored, 8, view);
        // The region holds just the red pixel. It has to travel through both turns and the flip,
        // so that the green fill at the end replaces red and nothing else.
        KrnRegionFromColor(bitmap.get(), kRed, KRN_REGION_SET);
        EXPECT_EQ(KrnRotateBitmap(bitmap.get(), 45), RESULT_INVALID_PARAMETER);

        KrnRotateBitmap(bitmap.get(), 90);
        EXPECT_EQ(Shown(bitmap.get()), "kr/wg/yb");
        KrnFlipBitmap(bitmap.get());
        EXPECT_EQ(Shown(bitmap.get()), "yb/wg/kr");
        KrnRotateBitmap(bitmap.get(), -90);
        KrnFillColor(bitmap.get(), kGreen);
        EXPECT_EQ(Shown(bitmap.get()), "bgg/ywk");
    }
}

TEST(KernelConversions, GreyKeepsTheLuminanceThroughAChangeOfDepth)
{
    krn::OwnedBitmap bitmap;
    MakePicture(bitmap.get(), "krgbw");
    ASSERT_EQ(KrnConvertToGray(bitmap.get()), RESULT_SUCCESS);
    EXPECT_EQ(bitmap.get()->BitsPerPixel, 8);
    ASSERT_EQ(KrnChangeDepth(bitmap.get(), 24), RESULT_SUCCESS);
    EXPECT_EQ(bitmap.get()->BitsPerPixel, 24);
    // Pure red, green and blue weigh 0.299, 0.587 and 0.114: 255 times these rounds to 76, 150 and
    // 29. At one bit, 150 then turns white while 76 and 29 turn black.
    EXPECT_EQ(Painted(bitmap.get()).Pixels(),
              (std::vector{kBlack, RGB(76, 76, 76), RGB(150, 150, 150), RGB(29, 29, 29), kWhite}));

    ASSERT_EQ(KrnChangeDepth(bitmap.get(), 1), RESULT_SUCCESS);
    EXPECT_EQ(Shown(bitmap.get()), "kkwkw");
}

} // namespace
