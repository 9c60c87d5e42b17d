// The limits of the colour components, as callers ask for them.
#include "libraries/dialog_kit/components.h"

// Answers with the same constants that the colour conversions use, and with 0 for an index it does
// not know.
int WINAPI DkGetComponentLimit(int index)
{
    switch (index) {
    case DK_LIMIT_HUE_MAX: return kit::kMaxHue;
    case DK_LIMIT_SATURATION_MAX:
    case DK_LIMIT_BRIGHTNESS_MAX:
    case DK_LIMIT_LIGHTNESS_MAX:
    case DK_LIMIT_LAB_L_MAX: return kit::kMaxPercent;
    case DK_LIMIT_CYAN_MAX:
    case DK_LIMIT_MAGENTA_MAX:
    case DK_LIMIT_YELLOW_MAX:
    case DK_LIMIT_BLACK_MAX: return kit::kMaxLevel;
    case DK_LIMIT_LAB_A_MAX:
    case DK_LIMIT_LAB_B_MAX: return INT8_MAX;
    // Lab a and b are signed bytes, so their lower limit is -128, one further from zero than the
    // upper.
    case DK_LIMIT_LAB_A_MIN:
    case DK_LIMIT_LAB_B_MIN: return INT8_MIN;
    default: return 0;
    }
}
