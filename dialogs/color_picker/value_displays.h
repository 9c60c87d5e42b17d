// The ways in which the picker shows a colour as numbers.
#pragma once

#include "dialogs/color_picker/models/color_record.h"
#include "platform/window/controls.h"

#include <windows.h>

#include <array>
#include <optional>
#include <span>

inline constexpr int kValueCount = 4;

// A display of three components leaves the last 0.
using ColorValues = std::array<int, kValueCount>;

enum class DisplayKind { Rgb = 1, Cmy = 2, Cmyk = 3, Hsb = 4, Hls = 5, Lab = 7 };

struct DisplayComponent {
    wnd::Range Range() const;

    const char* Label = nullptr; // none for a component that the display lacks
    // Indices of the dialog kit's limits. Without them a component runs from 0 to 255.
    std::optional<int> MaxLimit;
    std::optional<int> MinLimit;
};

struct ValueDisplay {
    DisplayKind Kind;
    UINT Flag;
    UINT StringId;
    int Command;
    std::array<DisplayComponent, kValueCount> Components;
    ColorValues (*ValuesOf)(const ColorRecord& color);
    // The values must lie within their ranges.
    ColorRecord (*ColorOf)(const ColorValues& values);
};

// In the order in which they are listed.
std::span<const ValueDisplay> ValueDisplays();

// The first display whose field has that value, or else the first of all.
template <typename Value>
const ValueDisplay& DisplayWith(Value ValueDisplay::*field, Value value)
{
    for (const ValueDisplay& display : ValueDisplays())
        if (display.*field == value) return display;
    return ValueDisplays().front();
}
