/*
 * Runs the kit's color conversions and compares them with fixed tables and with floating-point
 * formulas written out here. Calls go through Convert, which also checks the result code and the
 * Reserved field, and Of turns the record that comes back into a plain triple. The sweeps build an
 * Exact color from FromChroma, FromLab or an ink formula and let Distance measure the error in
 * levels. The last test feeds components beyond their limits and expects them to be held to the
 * nearest one.
 */
#include "libraries/dialog_kit/dialog_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Triple = std::array<int, 3>;
using Exact = std::array<double, 3>; // red, green and blue from 0 to 1

// Marks Reserved before a conversion, so that a conversion which clears or fills the field is
// noticed.
constexpr UINT kUntouched = 0xC0FFEE;
// Rounding to the nearest level misses by at most 0.5; the remaining 0.0001 absorbs floating-point
// noise in the exact value.
constexpr double kRounding = 0.5001;

template <typename From, typename To>
To Convert(int(WINAPI* conversion)(const From*, To*), const From& from)
{
    To to{.Reserved = kUntouched};
    EXPECT_EQ(conversion(&from, &to), RESULT_SUCCESS);
    EXPECT_EQ(to.Reserved, kUntouched);
    return to;
}

// The order here must match the expected triples: HSB puts saturation second, while HLS puts it
// last.
Triple Of(const RgbColor& c) { return {c.Red, c.Green, c.Blue}; }
Triple Of(const HsbColor& c) { return {c.Hue, c.Saturation, c.Brightness}; }
Triple Of(const HlsColor& c) { return {c.Hue, c.Lightness, c.Saturation}; }
Triple Of(const LabColor& c) { return {c.L, c.A, c.B}; }

// In levels.
double Distance(const RgbColor& rgb, const Exact& exact)
{
    return std::max({std::abs(rgb.Red - exact[0] * 255), std::abs(rgb.Green - exact[1] * 255),
                     std::abs(rgb.Blue - exact[2] * 255)});
}

// Hue picks one of six sectors, each with a fixed order of highest, middle and lowest channel. Hue
// 90 with chroma 1 and lowest 0 gives a middle of 0.5 in sector 1, so the color is {0.5, 1, 0}.
Exact FromChroma(int hue, double chroma, double lowest)
{
    const double highest = lowest + chroma;
    const double middle = lowest + chroma * (1 - std::abs(std::fmod(hue / 60.0, 2) - 1));
    const Exact sectors[] = {{highest, middle, lowest}, {middle, highest, lowest}, {lowest, highest, middle},
                             {lowest, middle, highest}, {middle, lowest, highest}, {highest, lowest, middle}};
    // Hue 360 would be sector 6; the remainder brings it back to 0, the same red as hue 0.
    return sectors[hue / 60 % 6];
}

// Goes from Lab to XYZ relative to the D65 white, then to linear sRGB, then through the sRGB
// transfer curve.
Exact FromLab(int l, int a, int b)
{
    const auto expand = [](double f) { return f > 6.0 / 29 ? f * f * f : (116 * f - 16) * 27 / 24389; };
    const auto encode = [](double linear) {
        // Many Lab triples lie outside sRGB and give channels below 0 or above 1, which no RGB
        // level could match.
        linear = std::clamp(linear, 0.0, 1.0);
        return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    };
    const double fy = (l + 16) / 116.0;
    const double x = 0.95047 * expand(fy + a / 500.0);
    const double y = expand(fy);
    const double z = 1.08883 * expand(fy - b / 200.0);
    return {encode(3.2404542 * x - 1.5371385 * y - 0.4985314 * z),
            encode(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z),
            encode(0.0556434 * x - 0.2040259 * y + 1.0572252 * z)};
}

TEST(KitConversions, GiveThePublishedValuesOfWellKnownColors)
{
    struct Case {
        RgbColor Rgb;
        Triple Hsb, Hls, Lab;
        std::array<int, 4> Cmyk;
    };
    // Crimson, 220 20 60, shows the ink scale: black is 255 - 220 = 35, magenta 200 / 220 * 255 =
    // 232 and yellow 160 / 220 * 255 = 185. For 255 0 1 the hue is 359.76, which rounds to 360 and
    // must be given as 0.
    constexpr Case kCases[] = {
        {{0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 255}},
        {{0, 255, 255, 255}, {0, 0, 100}, {0, 100, 0}, {100, 0, 0}, {0, 0, 0, 0}},
        {{0, 128, 128, 128}, {0, 0, 50}, {0, 50, 0}, {54, 0, 0}, {0, 0, 0, 127}},
        {{0, 10, 10, 10}, {0, 0, 4}, {0, 4, 0}, {3, 0, 0}, {0, 0, 0, 245}},
        {{0, 255, 0, 0}, {0, 100, 100}, {0, 50, 100}, {53, 80, 67}, {0, 255, 255, 0}},
        {{0, 255, 0, 1}, {0, 100, 100}, {0, 50, 100}, {53, 80, 67}, {0, 255, 254, 0}},
        {{0, 0, 255, 0}, {120, 100, 100}, {120, 50, 100}, {88, -86, 83}, {255, 0, 255, 0}},
        {{0, 0, 0, 255}, {240, 100, 100}, {240, 50, 100}, {32, 79, -108}, {255, 255, 0, 0}},
        {{0, 220, 20, 60}, {348, 91, 86}, {348, 47, 83}, {47, 71, 34}, {0, 232, 185, 35}},
        {{0, 100, 149, 237}, {219, 58, 93}, {219, 66, 79}, {62, 9, -49}, {147, 95, 0, 18}},
        {{0, 46, 139, 87}, {146, 67, 55}, {146, 36, 50}, {52, -40, 20}, {171, 0, 95, 116}},
    };
    for (const Case& known : kCases) {
        SCOPED_TRACE(testing::PrintToString(Of(known.Rgb)));
        EXPECT_EQ(Of(Convert(DkRgbToHsb, known.Rgb)), known.Hsb);
        EXPECT_EQ(Of(Convert(DkRgbToHls, known.Rgb)), known.Hls);
        EXPECT_EQ(Of(Convert(DkRgbToLab, known.Rgb)), known.Lab);
        const CmykColor cmyk = Convert(DkRgbToCmyk, known.Rgb);
        EXPECT_EQ((std::array{cmyk.Cyan, cmyk.Magenta, cmyk.Yellow, cmyk.Black}), known.Cmyk);
    }
}

TEST(KitConversions, HueModelsRoundAsThePlainFormulasDo)
{
    for (int hue = 0; hue <= 360; hue += 3)
        for (int saturation = 0; saturation <= 100; saturation += 10)
            for (const int level : {0, 1, 17, 49, 50, 51, 83, 99, 100}) {
                const double s = saturation / 100.0;
                const double v = level / 100.0;
                const RgbColor ofHsb = Convert(DkHsbToRgb, {0, hue, saturation, level});
                ASSERT_LE(Distance(ofHsb, FromChroma(hue, v * s, v - v * s)), kRounding)
                    << hue << ' ' << saturation << ' ' << level;

                // Chroma is largest at lightness 50 and falls to 0 at black and white; lightness
                // 83 leaves 0.34 of the saturation.
                const double chroma = (1 - std::abs(2 * v - 1)) * s;
                const RgbColor ofHls = Convert(DkHlsToRgb, {0, hue, level, saturation});
                ASSERT_LE(Distance(ofHls, FromChroma(hue, chroma, v - chroma / 2)), kRounding)
                    << hue << ' ' << level << ' ' << saturation;
            }
}

TEST(KitConversions, LabStaysWithinATenthOfALevelOfThePlainFormula)
{
    for (int l = 0; l <= 100; l += 2)
        for (int a = -128; a <= 127; a += 15)
            for (int b = -128; b <= 127; b += 15) {
                const LabColor lab{0, static_cast<std::uint8_t>(l), static_cast<std::int8_t>(a),
                                   static_cast<std::int8_t>(b)};
                ASSERT_LE(Distance(Convert(DkLabToRgb, lab), FromLab(l, a, b)), kRounding + 0.11)
                    << l << ' ' << a << ' ' << b;
            }
}

TEST(KitConversions, InksRoundAsThePlainFormulaDoesAndLoseNothing)
{
    for (int first = 0; first <= 255; ++first)
        for (int second = 0; second <= 255; second += 5) {
            const double light = 1 - second / 255.0;
            // Magenta is 0, so green carries the full light, and yellow is 255 - first, so blue
            // grows with first while red shrinks.
            const Exact exact = {(1 - first / 255.0) * light, light, first / 255.0 * light};
            ASSERT_LE(Distance(Convert(DkCmykToRgb, {0, first, 0, 255 - first, second}), exact), kRounding);

            const RgbColor rgb{0, first, second, first / 3};
            const CmyColor cmy = Convert(DkRgbToCmy, rgb);
            ASSERT_EQ((Triple{255 - cmy.Cyan, 255 - cmy.Magenta, 255 - cmy.Yellow}), Of(rgb));
            ASSERT_EQ(Of(Convert(DkCmyToRgb, cmy)), Of(rgb));
            // Four rounded ink values must still lead back to exactly the same color.
            ASSERT_EQ(Of(Convert(DkCmykToRgb, Convert(DkRgbToCmyk, rgb))), Of(rgb));
        }
}

TEST(KitConversions, HoldComponentsToTheirLimits)
{
    constexpr int kLimitsFromHue[] = {360, 0,   100, 0,   100, 0,   100, 0,   255,  0,   255,
                                      0,   255, 0,   255, 0,   100, 0,   127, -128, 127, -128};
    // Limits are numbered in pairs, the maximum before the minimum, so one running index covers
    // the whole list.
    for (int index = DK_LIMIT_HUE_MAX; const int limit : kLimitsFromHue)
        EXPECT_EQ(DkGetComponentLimit(index++), limit);

    // After clamping, the extremes in these calls describe pure red or, for the Lab call, white at
    // lightness 100.
    EXPECT_EQ(Of(Convert(DkHsbToRgb, {0, INT_MIN, INT_MAX, INT_MAX})), (Triple{255, 0, 0}));
    EXPECT_EQ(Of(Convert(DkHlsToRgb, {0, INT_MAX, 50, 101})), (Triple{255, 0, 0}));
    EXPECT_EQ(Of(Convert(DkCmykToRgb, {0, -1, 256, INT_MAX, INT_MIN})), (Triple{255, 0, 0}));
    EXPECT_EQ(Of(Convert(DkLabToRgb, {0, 255, 0, 0})), (Triple{255, 255, 255}));
    EXPECT_EQ(Of(Convert(DkRgbToHsb, {0, INT_MAX, -1, INT_MIN})), (Triple{0, 100, 100}));
}

} // namespace
