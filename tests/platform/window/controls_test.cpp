#include "platform/window/controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

TEST(TypedNumber, IsReadOnlyAsAWholeDecimalNumber)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"007", 7},
        {" -12 ", -12},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"5-5", std::nullopt},
        {"+3", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"- 1", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(wnd::ReadWholeNumber(text), number) << '"' << text << '"';
}

TEST(TypedNumber, IsUnfinishedOnlyWhileNoDigitHasBeenTyped)
{
    for (const char* text : {"", "  ", "-", " - "})
        EXPECT_TRUE(wnd::IsUnfinishedNumber(text)) << '"' << text << '"';
    for (const char* text : {"0", "-1", "--", "+", "x"})
        EXPECT_FALSE(wnd::IsUnfinishedNumber(text)) << '"' << text << '"';
}

} // namespace
