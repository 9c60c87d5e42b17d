// Angles as the user reads and types them, in degrees, and as they are stored, in tenths of a degree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kFullTurn = 3600;
// What the edit of an angle holds.
inline constexpr int kMaxAngleLength = 16;

// With two decimals.
std::string FormatAngle(int tenths);

// The tenths of the decimal number that the text is, cut off after its first decimal: digits, an optional
// minus sign before them and a point or comma among them, with spaces around them. Nothing for any other
// text.
std::optional<std::int64_t> ReadAngle(std::string_view text);
// A text on its way to an angle: empty, or a lone minus sign or decimal sign.
bool IsUnfinishedAngle(std::string_view text);
