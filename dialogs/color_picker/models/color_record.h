// A colour in any of the dialog kit's spaces.
#pragma once

#include "libraries/dialog_kit/dialog_kit.h"

#include <windows.h>

#include <variant>

using ColorRecord = std::variant<RgbColor, HsbColor, HlsColor, CmyColor, CmykColor, LabColor>;

constexpr RgbColor RgbOf(COLORREF color)
{
    return {.Red = GetRValue(color), .Green = GetGValue(color), .Blue = GetBValue(color)};
}

// A colour that is in the wanted space already stays as it is, so a grey keeps its hue. Any other is
// converted by way of RGB.
template <typename Record>
Record ColorAs(const ColorRecord& color);

COLORREF ColorRefOf(const ColorRecord& color);
