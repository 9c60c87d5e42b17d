// HSB and HLS, the two models that place a colour on the hue hexagon. Integers give exactly rounded results.
#include "libraries/dialog_kit/components.h"

#include <cstdlib>

using namespace kit;

namespace {

constexpr int kSector = kMaxHue / 6;

// Full intensity, in the unit that the product of two percentages has.
constexpr int kFull = kMaxPercent * kMaxPercent;

int HueOf(const Levels& rgb)
{
    const int highest = rgb.Highest();
    const int chroma = highest - rgb.Lowest();
    if (chroma == 0) return 0;

    const auto fromPrimary = [chroma](int primaryHue, int lean) {
        return DivideRounded(primaryHue * chroma + kSector * lean, chroma) % kMaxHue;
    };
    if (highest == rgb.Red) return fromPrimary(kMaxHue, rgb.Green - rgb.Blue);
    if (highest == rgb.Green) return fromPrimary(2 * kSector, rgb.Blue - rgb.Red);
    return fromPrimary(4 * kSector, rgb.Red - rgb.Green);
}

int Percentage(int part, int whole) { return whole == 0 ? 0 : DivideRounded(part * kMaxPercent, whole); }

// The colour of a hue whose weakest and strongest channels have the given intensities, out of kFull.
Levels OnHexagon(int hue, int lowest, int highest)
{
    hue = std::clamp(hue, 0, kMaxHue);
    // A channel is at its highest within one sector of its primary, and fades over the next.
    const auto level = [=](int primaryHue) {
        const int fromOpposite = std::abs(std::abs(hue - primaryHue) - kMaxHue / 2);
        const int share = std::clamp(fromOpposite - kSector, 0, kSector);
        return DivideRounded((lowest * kSector + (highest - lowest) * share) * kMaxLevel, kFull * kSector);
    };
    return {level(0), level(2 * kSector), level(4 * kSector)};
}

} // namespace

int WINAPI DkRgbToHsb(const RgbColor* rgb, HsbColor* hsb)
{
    if (!rgb || !hsb) return RESULT_INVALID_PARAMETER;
    const Levels levels = LevelsOf(*rgb);
    hsb->Hue = HueOf(levels);
    hsb->Saturation = Percentage(levels.Highest() - levels.Lowest(), levels.Highest());
    hsb->Brightness = Percentage(levels.Highest(), kMaxLevel);
    return RESULT_SUCCESS;
}

int WINAPI DkHsbToRgb(const HsbColor* hsb, RgbColor* rgb)
{
    if (!hsb || !rgb) return RESULT_INVALID_PARAMETER;
    const int brightness = ClampPercent(hsb->Brightness);
    const int whiteness = kMaxPercent - ClampPercent(hsb->Saturation);
    Store(OnHexagon(hsb->Hue, brightness * whiteness, brightness * kMaxPercent), *rgb);
    return RESULT_SUCCESS;
}

int WINAPI DkRgbToHls(const RgbColor* rgb, HlsColor* hls)
{
    if (!rgb || !hls) return RESULT_INVALID_PARAMETER;
    const Levels levels = LevelsOf(*rgb);
    const int sum = levels.Highest() + levels.Lowest();
    hls->Hue = HueOf(levels);
    hls->Lightness = Percentage(sum, 2 * kMaxLevel);
    hls->Saturation = Percentage(levels.Highest() - levels.Lowest(), std::min(sum, 2 * kMaxLevel - sum));
    return RESULT_SUCCESS;
}

int WINAPI DkHlsToRgb(const HlsColor* hls, RgbColor* rgb)
{
    if (!hls || !rgb) return RESULT_INVALID_PARAMETER;
    const int lightness = ClampPercent(hls->Lightness);
    const int middle = lightness * kMaxPercent;
    const int spread = ClampPercent(hls->Saturation) * std::min(lightness, kMaxPercent - lightness);
    Store(OnHexagon(hls->Hue, middle - spread, middle + spread), *rgb);
    return RESULT_SUCCESS;
}
