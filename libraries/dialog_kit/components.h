// The ranges of the colour components, and what all conversions do with an RGB record.
#pragma once

#include "libraries/dialog_kit/dialog_kit.h"

#include <algorithm>

namespace kit {

inline constexpr int kMaxLevel = 255; // of a primary or an ink
inline constexpr int kMaxHue = 360;
inline constexpr int kMaxPercent = 100;

constexpr int ClampLevel(int level) { return std::clamp(level, 0, kMaxLevel); }
constexpr int ClampPercent(int percent) { return std::clamp(percent, 0, kMaxPercent); }

// The dividend is not negative.
constexpr int DivideRounded(int dividend, int divisor) { return (dividend + divisor / 2) / divisor; }

struct Levels {
    int Red;
    int Green;
    int Blue;

    int Highest() const { return std::max({Red, Green, Blue}); }
    int Lowest() const { return std::min({Red, Green, Blue}); }
};

inline Levels LevelsOf(const RgbColor& rgb)
{
    return {ClampLevel(rgb.Red), ClampLevel(rgb.Green), ClampLevel(rgb.Blue)};
}

inline void Store(const Levels& levels, RgbColor& rgb)
{
    rgb.Red = levels.Red;
    rgb.Green = levels.Green;
    rgb.Blue = levels.Blue;
}

} // namespace kit
