#include "tests/soak/shown_numbers.h"

#include "platform/ansi_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// More than any edit takes, and few enough for the tenths to fit.
constexpr std::size_t kMostDigits = 17;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool AreDigits(std::string_view text)
{
    return text.size() <= kMostDigits &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::int64_t ValueOf(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

// These read a text by the rules that the user is given, rather than by the dialog's own reading, which is
// what is on trial. Digits after an optional minus sign:
std::optional<std::int64_t> WholeNumberIn(std::string_view text)
{
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    if (text.empty() || !AreDigits(text)) return std::nullopt;
    return negative ? -ValueOf(text) : ValueOf(text);
}

// Degrees with a point or a comma among the digits, to the tenth: a text that shows more is no number that
// the host can be given.
std::optional<std::int64_t> TenthsIn(std::string_view text)
{
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const std::size_t point = std::min(text.find_first_of(".,"), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    if (whole.size() + fraction.size() == 0 || !AreDigits(whole) || !AreDigits(fraction)) return std::nullopt;
    if (fraction.size() > 1 && fraction.find_first_not_of('0', 1) != std::string_view::npos)
        return std::nullopt;
    const std::int64_t tenths = ValueOf(whole) * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
    return negative ? -tenths : tenths;
}

} // namespace

ShownNumbers::ShownNumbers(const DialogKind& kind, HWND owner) : kind_(kind), closing_(owner) {}

int ShownNumbers::Count() const
{
    if (!closing_.Last()) return 0;
    return static_cast<int>(std::ranges::count_if(
        kind_.NumberEdits, [&](const NumberEdit& edit) { return closing_.Last()->contains(edit.Id); }));
}

std::vector<std::string> ShownNumbers::DifferencesFrom(IDispatch* settings) const
{
    if (!closing_.Last()) return {"The end of the dialog went unseen"};
    std::vector<std::string> differences;
    for (const NumberEdit& edit : kind_.NumberEdits) {
        const auto shownText = closing_.Last()->find(edit.Id);
        if (shownText == closing_.Last()->end()) continue;
        const std::string& text = shownText->second;
        const long held = GetByName(settings, edit.Property);
        const bool inDegrees = edit.Shows == NumberEdit::Unit::Degrees;
        const auto shown = inDegrees ? TenthsIn(text) : WholeNumberIn(text);
        // However the dialog ended, an edit shows its number as it does once it is left: a whole turn stays
        // one only as the host gave it.
        if (shown == held) continue;
        differences.push_back("Edit " + std::to_string(edit.Id) + " showed \"" + text + "\", " +
                              (shown ? "" : "which is no number, ") + "and " + Narrowed(edit.Property) +
                              " is " + std::to_string(held) + (inDegrees ? " tenths" : ""));
    }
    return differences;
}
