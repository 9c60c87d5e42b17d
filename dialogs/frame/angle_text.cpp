#include "dialogs/frame/angle_text.h"

#include "platform/window/controls.h"

#include <algorithm>
#include <cstdlib>

namespace {

// So many digits still fit into 64 bits as tenths.
constexpr std::size_t kMaxDigits = 17;

bool Take(std::string_view& text, std::string_view characters)
{
    if (text.empty() || characters.find(text[0]) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// The user's own way with decimals is as good as the one the dialog shows.
constexpr std::string_view kDecimalSigns = ".,";

} // namespace

std::string FormatAngle(int tenths)
{
    const auto [degrees, fraction] = std::div(tenths, 10);
    return (tenths < 0 ? "-" : "") + std::to_string(std::abs(degrees)) + '.' +
           std::to_string(std::abs(fraction)) + '0';
}

// By hand, since the run time's conversions follow the host's locale and a double holds no tenth exactly.
std::optional<std::int64_t> ReadAngle(std::string_view text)
{
    text = wnd::Trimmed(text);
    const bool negative = Take(text, "-");

    std::int64_t degrees = 0;
    std::size_t digits = 0;
    for (; StartsWithDigit(text) && digits < kMaxDigits; text.remove_prefix(1), ++digits)
        degrees = degrees * 10 + (text[0] - '0');
    int fraction = 0;
    if (Take(text, kDecimalSigns) && StartsWithDigit(text)) {
        fraction = text[0] - '0';
        ++digits;
        text.remove_prefix(std::min(text.find_first_not_of("0123456789"), text.size()));
    }
    // Too many digits are left over, as any other character would be.
    if (!text.empty() || digits == 0) return std::nullopt;
    const std::int64_t tenths = degrees * 10 + fraction;
    return negative ? -tenths : tenths;
}

bool IsUnfinishedAngle(std::string_view text)
{
    text = wnd::Trimmed(text);
    Take(text, "-");
    Take(text, kDecimalSigns);
    return text.empty();
}
