/*
 * Checks that ParseAngle reads text into tenths of a degree and that FormatAngle writes them so
 * that they read back the same.
 */
#include "dialogs/angle_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(AngleText, ReadsTheLeadingNumberExactlyToTenths)
{
    // Further decimals are cut off towards zero, so "-.79" gives -7 and not -8. Text without a
    // leading number gives 0, and a very long number stops at sixteen nines.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0},
        {"-", 0},
        {"x1", 0},
        {"+-1", 0},
        {"45", 450},
        {" +2.3", 23},
        {"-.79", -7},
        {"12.x5", 120},
        {"0.99999999999999", 9},
        {"99999999999999999999", 99'999'999'999'999'990},
    };
    for (const auto& [text, tenths] : cases)
        EXPECT_EQ(ParseAngle(text), tenths) << text;
}

TEST(AngleText, ShowsTwoDecimalsThatReadBackTheSame)
{
    EXPECT_EQ(FormatAngle(0), "0.00");
    EXPECT_EQ(FormatAngle(-5), "-0.50");
    EXPECT_EQ(FormatAngle(3599), "359.90");
    for (int tenths = -3600; tenths <= 3600; ++tenths)
        ASSERT_EQ(ParseAngle(FormatAngle(tenths)), tenths);
}

} // namespace
