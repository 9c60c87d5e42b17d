/*
 * Checks the conversion between an angle's text and a whole number of tenths, both ways, and the
 * test for text that is so far only the start of an angle.
 */
#include "dialogs/frame/angle_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

TEST(AngleText, ReadsAWholeDecimalNumberExactlyToTenths)
{
    // Decimals past the first are cut, not rounded: -.79 gives -7. Sixteen nines times ten still
    // fit in 64 bits, twenty nines do not.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"45", 450},
        {" -2.3 ", -23},
        {"-.79", -7},
        {"45,5", 455},
        {"12.", 120},
        {"0.99999999999999", 9},
        {"9999999999999999", 99'999'999'999'999'990},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+2", std::nullopt},
        {"1e3", std::nullopt},
        {"5-5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, tenths] : cases)
        EXPECT_EQ(ReadAngle(text), tenths) << text;
}

TEST(AngleText, TellsTheStartOfAnAngleFromOtherTexts)
{
    // A lone sign or decimal mark may still become a number, while one digit already is one.
    for (const char* text : {"", " ", "-", ".", "-,"})
        EXPECT_TRUE(IsUnfinishedAngle(text)) << text;
    for (const char* text : {"0", "-1", "x", "--", ".."})
        EXPECT_FALSE(IsUnfinishedAngle(text)) << text;
}

TEST(AngleText, ShowsTwoDecimalsThatReadBackTheSame)
{
    EXPECT_EQ(FormatAngle(0), "0.00");
    EXPECT_EQ(FormatAngle(-5), "-0.50");
    EXPECT_EQ(FormatAngle(3599), "359.90");
    for (int tenths = -3600; tenths <= 3600; ++tenths)
        ASSERT_EQ(ReadAngle(FormatAngle(tenths)), tenths);
}

} // namespace
