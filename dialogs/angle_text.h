// Angles as the user reads and types them, in degrees, and as they are stored, in tenths of a degree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kFullTurn = 3600;

// With two decimals.
std::string FormatAngle(int tenths);

// The decimal number that the first 16 characters start with, cut off after its tenths; 0 without one.
std::int64_t ParseAngle(std::string_view text);
