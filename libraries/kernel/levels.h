// What the look-up table and the paint adjustments of a bitmap do to its colours when it is shown.
#pragma once

#include "libraries/kernel/kernel.h"
#include "libraries/kernel/surface.h"

#include <array>
#include <span>

namespace imaging {

inline constexpr int kLevelCount = 256;

// For each level of a channel, the one that replaces it.
using Levels = std::array<BYTE, kLevelCount>;

inline bool UsesLut(const KernelBitmap& bitmap) { return (bitmap.Flags & KRN_BITMAP_USES_LUT) && bitmap.Lut; }

bool ShowsOtherLevels(const KernelBitmap& bitmap);
Levels ShownLevels(const KernelBitmap& bitmap);

void ReplaceLevels(std::span<RGBQUAD> colors, const Levels& levels);
void ReplaceLevels(Surface& surface, const Levels& levels);

} // namespace imaging
