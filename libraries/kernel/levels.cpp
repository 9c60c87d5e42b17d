/*
 * Works out how an image's colour levels change when it is shown, and keeps the three paint
 * settings behind that change. The exported getters and setters go through one Adjustment per
 * setting, which checks values on the way in and clamps them on the way out. ShownLevels folds the
 * look-up table and the settings into a single table of 256 replacements, and ReplaceLevels runs
 * palette entries or pixel bytes through it.
 */
#include "libraries/kernel/levels.h"

#include "libraries/kernel/image.h"

#include <algorithm>

namespace imaging {
namespace {

constexpr int kFullAmount = 1000;
constexpr int kTopLevel = kLevelCount - 1;
constexpr int kMiddleLevel = kLevelCount / 2;
// Here the levels next to the middle already reach the ends.
constexpr int kHardestContrast = kLevelCount * KRN_NEUTRAL_PERCENT;

struct Adjustment {
    int KernelBitmap::*Field;
    int Neutral;
    int Lowest;
    int Highest;

    int Get(const KernelBitmap* bitmap) const
    {
        // Clamped on reading too, since the field can be written without Set; Adjusted relies on
        // the range, as a brightness below -1000 would give a negative level.
        return SurfaceOf(bitmap) ? std::clamp(bitmap->*Field, Lowest, Highest) : Neutral;
    }

    int Set(KernelBitmap* bitmap, int value) const
    {
        if (!SurfaceOf(bitmap)) return RESULT_INVALID_BITMAP;
        if (value < Lowest || value > Highest) return RESULT_INVALID_PARAMETER;
        bitmap->*Field = value;
        return RESULT_SUCCESS;
    }
};

constexpr Adjustment kBrightness{&KernelBitmap::PaintBrightness, KRN_NEUTRAL_BRIGHTNESS, -kFullAmount,
                                 kFullAmount};
constexpr Adjustment kShift{&KernelBitmap::PaintShift, KRN_NEUTRAL_SHIFT, -kFullAmount, kFullAmount};
constexpr Adjustment kPercent{&KernelBitmap::PaintPercent, KRN_NEUTRAL_PERCENT, 0, kHardestContrast};

int Adjusted(int level, int percent, int shift, int brightness)
{
    // Contrast spreads levels around 128: at twice the neutral percent 192 becomes 256, which the
    // next line cuts to 255, and at 0 every level becomes 128.
    level = kMiddleLevel + MulDiv(level - kMiddleLevel, percent, KRN_NEUTRAL_PERCENT);
    level = std::clamp(level + MulDiv(kTopLevel, shift, kFullAmount), 0, kTopLevel);
    // Brightness moves the level part of the way to black or white: -500 takes 200 to 100, +500
    // takes it to 228.
    if (brightness < 0) return MulDiv(level, kFullAmount + brightness, kFullAmount);
    return level + MulDiv(kTopLevel - level, brightness, kFullAmount);
}

} // namespace

bool ShowsOtherLevels(const KernelBitmap& bitmap)
{
    return UsesLut(bitmap) || bitmap.PaintBrightness != KRN_NEUTRAL_BRIGHTNESS ||
           bitmap.PaintShift != KRN_NEUTRAL_SHIFT || bitmap.PaintPercent != KRN_NEUTRAL_PERCENT;
}

Levels ShownLevels(const KernelBitmap& bitmap)
{
    const int percent = kPercent.Get(&bitmap);
    const int shift = kShift.Get(&bitmap);
    const int brightness = kBrightness.Get(&bitmap);
    Levels levels{};
    // The look-up table comes first, so the settings act on its output.
    for (int level = 0; level < kLevelCount; ++level)
        levels[level] = Adjusted(UsesLut(bitmap) ? bitmap.Lut[level] : level, percent, shift, brightness);
    return levels;
}

void ReplaceLevels(std::span<RGBQUAD> colors, const Levels& levels)
{
    for (RGBQUAD& color : colors)
        color = {levels[color.rgbBlue], levels[color.rgbGreen], levels[color.rgbRed]};
}

void ReplaceLevels(Surface& surface, const Levels& levels)
{
    // With a palette the pixels are indices and must stay; only the colours they refer to change.
    if (surface.HasPalette()) return ReplaceLevels(surface.Palette(), levels);
    for (BYTE& level : std::span(surface.Row(0), surface.Row(surface.Size().cy)))
        level = levels[level];
}

} // namespace imaging

using namespace imaging;

int WINAPI KrnGetPaintBrightness(const KernelBitmap* bitmap) { return kBrightness.Get(bitmap); }

int WINAPI KrnSetPaintBrightness(KernelBitmap* bitmap, int brightness)
{
    return kBrightness.Set(bitmap, brightness);
}

int WINAPI KrnGetPaintShift(const KernelBitmap* bitmap) { return kShift.Get(bitmap); }

int WINAPI KrnSetPaintShift(KernelBitmap* bitmap, int shift) { return kShift.Set(bitmap, shift); }

int WINAPI KrnGetPaintPercent(const KernelBitmap* bitmap) { return kPercent.Get(bitmap); }

int WINAPI KrnSetPaintPercent(KernelBitmap* bitmap, int percent) { return kPercent.Set(bitmap, percent); }
