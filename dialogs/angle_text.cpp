#include "dialogs/angle_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

// So many digits still fit into 64 bits as tenths.
constexpr std::size_t kMaxLength = 16;

bool Take(std::string_view& text, char character)
{
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

} // namespace

std::string FormatAngle(int tenths)
{
    const auto [degrees, fraction] = std::div(tenths, 10);
    return (tenths < 0 ? "-" : "") + std::to_string(std::abs(degrees)) + '.' +
           std::to_string(std::abs(fraction)) + '0';
}

// By hand, since the run time's conversions follow the host's locale and a double holds no tenth exactly.
std::int64_t ParseAngle(std::string_view text)
{
    text = text.substr(0, kMaxLength);
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = Take(text, '-');
    if (!negative) Take(text, '+');

    std::int64_t degrees = 0;
    for (; StartsWithDigit(text); text.remove_prefix(1))
        degrees = degrees * 10 + (text[0] - '0');
    const int fraction = Take(text, '.') && StartsWithDigit(text) ? text[0] - '0' : 0;
    const std::int64_t tenths = degrees * 10 + fraction;
    return negative ? -tenths : tenths;
}
