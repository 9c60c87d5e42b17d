/*
 * Builds a curve and maps pictures through one, comparing arrays and painted pixels with values
 * worked out by hand.
 */
#include "libraries/curves/curves.h"
#include "tests/support/kernel_pictures.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Curves, AStraightLineJoinsTheGivenEntriesOnly)
{
    // The line runs from the 10 in entry 1 to the 0 in entry 4, so 6.67 and 3.33 round to 7 and 3.
    // The outer -7s must survive, and 6 is refused as an end in a six-entry curve.
    std::array curve{-7, 10, 0, 0, 0, -7};
    EXPECT_EQ(PrBuildCurve(curve.data(), 6, 1, 6, 0, PR_CURVE_LINEAR), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(PrBuildCurve(curve.data(), 6, 1, 4, 0, PR_CURVE_LINEAR), RESULT_SUCCESS);
    EXPECT_EQ(curve, (std::array{-7, 10, 7, 3, 0, -7}));
}

TEST(Curves, EachChannelIsMappedAlone)
{
    std::array<int, PR_CURVE_LENGTH> curve{};
    // 300 lies above the largest level, so black's 0 must come out as 255.
    curve[0] = 300;
    curve[255] = 40;
    constexpr COLORREF kFromWhite[] = {RGB(40, 255, 255), RGB(255, 40, 255), RGB(255, 255, 40)};
    constexpr COLORREF kFromBlack[] = {kRed, kGreen, kBlue};
    for (const int depth : {4, 24, 32}) {
        for (UINT channel = 1; channel <= 3; ++channel) {
            krn::OwnedBitmap bitmap;
            MakePicture(bitmap.get(), "w/k", depth);
            EXPECT_EQ(PrApplyChannelCurve(bitmap.get(), curve.data(), 256, 4), RESULT_INVALID_PARAMETER);
            EXPECT_EQ(PrApplyChannelCurve(bitmap.get(), curve.data(), 256, channel), RESULT_SUCCESS);
            EXPECT_EQ(Painted(bitmap.get()).Pixels(),
                      (std::vector{kFromWhite[channel - 1], kFromBlack[channel - 1]}));
        }
    }
    EXPECT_EQ(PrApplyChannelCurve(krn::OwnedBitmap().get(), curve.data(), 256, 1), RESULT_INVALID_BITMAP);
}

} // namespace
