// CIE L*a*b* from and to sRGB. The way back runs for every pixel of the picker's Lab field, so it is done in
// fixed point with a table for the gamma curve.
#include "libraries/dialog_kit/components.h"

#include <array>
#include <cmath>
#include <cstdint>

using namespace kit;

namespace {

// The weights of three inputs in one output.
template <typename Number>
using Row = std::array<Number, 3>;

// D65
constexpr double kWhiteX = 0.95047;
constexpr double kWhiteZ = 1.08883;

// From linear red, green and blue.
constexpr Row<double> kToX = {0.4124564, 0.3575761, 0.1804375};
constexpr Row<double> kToY = {0.2126729, 0.7151522, 0.0721750};
constexpr Row<double> kToZ = {0.0193339, 0.1191920, 0.9503041};

// Lab compresses X, Y and Z by a cube root, which gives way to a straight line near black.
constexpr double kKnee = 6.0 / 29;
constexpr double kLineOffset = 4.0 / 29;
constexpr double kLineSlope = 3 * kKnee * kKnee;

// From the compressed values to L, a and b.
constexpr double kScaleL = 116;
constexpr double kScaleA = 500;
constexpr double kScaleB = 200;

double Linearize(double level)
{
    const double encoded = level / kMaxLevel;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double Compress(const Row<double>& weights, const Row<double>& linear, double white)
{
    const double value = (weights[0] * linear[0] + weights[1] * linear[1] + weights[2] * linear[2]) / white;
    return value > kKnee * kKnee * kKnee ? std::cbrt(value) : value / kLineSlope + kLineOffset;
}

// The largest value, the linear blue of Lab (100, 127, -128), is about 5.
using Fixed = std::int32_t;
constexpr int kFractionBits = 26;
constexpr Fixed kOne = 1 << kFractionBits;

consteval Fixed ToFixed(double value) { return static_cast<Fixed>(value * kOne); }

Fixed Multiply(Fixed a, Fixed b) { return static_cast<Fixed>(std::int64_t{a} * b >> kFractionBits); }

// From X, Y and Z relative to white.
constexpr Row<Fixed> kToRed = {ToFixed(3.2404542 * kWhiteX), ToFixed(-1.5371385),
                               ToFixed(-0.4985314 * kWhiteZ)};
constexpr Row<Fixed> kToGreen = {ToFixed(-0.9692660 * kWhiteX), ToFixed(1.8760108),
                                 ToFixed(0.0415560 * kWhiteZ)};
constexpr Row<Fixed> kToBlue = {ToFixed(0.0556434 * kWhiteX), ToFixed(-0.2040259),
                                ToFixed(1.0572252 * kWhiteZ)};

Fixed Expand(Fixed value)
{
    if (value > ToFixed(kKnee)) return Multiply(Multiply(value, value), value);
    return Multiply(value - ToFixed(kLineOffset), ToFixed(kLineSlope));
}

// The sRGB level of each of 2^14 equal spans of linear light. A span is a fifth of a level at the most.
constexpr int kSpanBits = 14;
using GammaTable = std::array<std::uint8_t, 1 << kSpanBits>;

GammaTable MakeGammaTable()
{
    GammaTable table{};
    auto first = table.begin();
    for (int level = 0; level < kMaxLevel; ++level) {
        const auto last = table.begin() + std::lround(Linearize(level + 0.5) * table.size());
        std::fill(first, last, level);
        first = last;
    }
    std::fill(first, table.end(), kMaxLevel);
    return table;
}

const GammaTable kGamma = MakeGammaTable();

int LevelOf(const Row<Fixed>& weights, const Row<Fixed>& xyz)
{
    const Fixed linear =
        Multiply(weights[0], xyz[0]) + Multiply(weights[1], xyz[1]) + Multiply(weights[2], xyz[2]);
    return kGamma[std::clamp(linear, 0, kOne - 1) >> (kFractionBits - kSpanBits)];
}

} // namespace

int WINAPI DkRgbToLab(const RgbColor* rgb, LabColor* lab)
{
    if (!rgb || !lab) return RESULT_INVALID_PARAMETER;
    const Levels levels = LevelsOf(*rgb);
    const Row<double> linear = {Linearize(levels.Red), Linearize(levels.Green), Linearize(levels.Blue)};
    const double x = Compress(kToX, linear, kWhiteX);
    const double y = Compress(kToY, linear, 1);
    const double z = Compress(kToZ, linear, kWhiteZ);
    // Within sRGB, a and b stay between -108 and 99.
    lab->L = static_cast<std::uint8_t>(std::lround(kScaleL * (y - kLineOffset)));
    lab->A = static_cast<std::int8_t>(std::lround(kScaleA * (x - y)));
    lab->B = static_cast<std::int8_t>(std::lround(kScaleB * (y - z)));
    return RESULT_SUCCESS;
}

int WINAPI DkLabToRgb(const LabColor* lab, RgbColor* rgb)
{
    if (!lab || !rgb) return RESULT_INVALID_PARAMETER;
    const Fixed y = ClampPercent(lab->L) * ToFixed(1 / kScaleL) + ToFixed(kLineOffset);
    const Fixed x = y + lab->A * ToFixed(1 / kScaleA);
    const Fixed z = y - lab->B * ToFixed(1 / kScaleB);
    const Row<Fixed> xyz = {Expand(x), Expand(y), Expand(z)};
    Store({LevelOf(kToRed, xyz), LevelOf(kToGreen, xyz), LevelOf(kToBlue, xyz)}, *rgb);
    return RESULT_SUCCESS;
}
