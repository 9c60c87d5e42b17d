/*
 * Describes each way of showing a colour as a table entry: its labels, the limits of its
 * components and two functions that turn a colour into numbers and back. Both functions come from
 * one list of member pointers in Space, so they agree on the order. That order must also match the
 * entry's labels, since callers pair values and components by index.
 */
#include "dialogs/color_picker/value_displays.h"

#include "dialogs/color_picker/picker_params.h"
#include "resources/color_picker_ids.h"

#include <cstddef>
#include <type_traits>

namespace {

constexpr int kMaxLevel = 255;

// Moves a record's components, in the order given, to and from the values.
template <typename Record, auto... Component>
struct Space {
    static ColorValues ValuesOf(const ColorRecord& color)
    {
        const auto record = ColorAs<Record>(color);
        // Places that the record does not fill become 0, so an RGB colour of 10, 20, 30 gives {10,
        // 20, 30, 0}.
        return {record.*Component...};
    }

    static ColorRecord ColorOf(const ColorValues& values)
    {
        Record record{};
        // The fold over the comma operator runs from left to right, so next pairs the first
        // component with values[0], the second with values[1] and so on. The cast checks nothing:
        // a number that the member's type cannot hold would be changed silently, which is why the
        // values must be in range beforehand.
        std::size_t next = 0;
        ((record.*Component =
              static_cast<std::remove_reference_t<decltype(record.*Component)>>(values[next++])),
         ...);
        return record;
    }
};

using Rgb = Space<RgbColor, &RgbColor::Red, &RgbColor::Green, &RgbColor::Blue>;
using Hsb = Space<HsbColor, &HsbColor::Hue, &HsbColor::Saturation, &HsbColor::Brightness>;
using Cmy = Space<CmyColor, &CmyColor::Cyan, &CmyColor::Magenta, &CmyColor::Yellow>;
using Cmyk = Space<CmykColor, &CmykColor::Cyan, &CmykColor::Magenta, &CmykColor::Yellow, &CmykColor::Black>;
using Lab = Space<LabColor, &LabColor::L, &LabColor::A, &LabColor::B>;
using Hls = Space<HlsColor, &HlsColor::Hue, &HlsColor::Lightness, &HlsColor::Saturation>;

// clang-format off
constexpr ValueDisplay kDisplays[] = {
    {DisplayKind::Rgb, COLORPICKER_DISPLAY_RGB, IDS_DISPLAY_RGB, IDM_DISPLAY_RGB,
     {{{"&R:"}, {"&G:"}, {"&B:"}}},
     Rgb::ValuesOf, Rgb::ColorOf},
    {DisplayKind::Hsb, COLORPICKER_DISPLAY_HSB, IDS_DISPLAY_HSB, IDM_DISPLAY_HSB,
     {{{"&H:", DK_LIMIT_HUE_MAX}, {"&S:", DK_LIMIT_SATURATION_MAX}, {"&B:", DK_LIMIT_BRIGHTNESS_MAX}}},
     Hsb::ValuesOf, Hsb::ColorOf},
    {DisplayKind::Cmy, COLORPICKER_DISPLAY_CMY, IDS_DISPLAY_CMY, IDM_DISPLAY_CMY,
     {{{"&C:"}, {"&M:"}, {"&Y:"}}},
     Cmy::ValuesOf, Cmy::ColorOf},
    {DisplayKind::Cmyk, COLORPICKER_DISPLAY_CMYK, IDS_DISPLAY_CMYK, IDM_DISPLAY_CMYK,
     {{{"&C:", DK_LIMIT_CYAN_MAX}, {"&M:", DK_LIMIT_MAGENTA_MAX}, {"&Y:", DK_LIMIT_YELLOW_MAX},
       {"&K:", DK_LIMIT_BLACK_MAX}}},
     Cmyk::ValuesOf, Cmyk::ColorOf},
    {DisplayKind::Lab, COLORPICKER_DISPLAY_LAB, IDS_DISPLAY_LAB, IDM_DISPLAY_LAB,
     {{{"&L:", DK_LIMIT_LAB_L_MAX, DK_LIMIT_LAB_L_MIN}, {"&a:", DK_LIMIT_LAB_A_MAX, DK_LIMIT_LAB_A_MIN},
       {"&b:", DK_LIMIT_LAB_B_MAX, DK_LIMIT_LAB_B_MIN}}},
     Lab::ValuesOf, Lab::ColorOf},
    {DisplayKind::Hls, COLORPICKER_DISPLAY_HLS, IDS_DISPLAY_HLS, IDM_DISPLAY_HLS,
     {{{"&H:", DK_LIMIT_HUE_MAX}, {"&L:", DK_LIMIT_LIGHTNESS_MAX}, {"&S:", DK_LIMIT_SATURATION_MAX}}},
     Hls::ValuesOf, Hls::ColorOf},
};
// clang-format on

} // namespace

wnd::Range DisplayComponent::Range() const
{
    // Each bound falls back on its own: hue has only a maximum limit and so starts at 0, while the
    // Lab components look up both. A component that the display lacks gets 0 to 255, which holds
    // its value of 0.
    return {.Min = MinLimit ? DkGetComponentLimit(*MinLimit) : 0,
            .Max = MaxLimit ? DkGetComponentLimit(*MaxLimit) : kMaxLevel};
}

// The table is static, so pointers and references to its entries, such as the one ValueRow keeps,
// stay valid. Its first entry, RGB, is what DisplayWith returns when nothing matches.
std::span<const ValueDisplay> ValueDisplays() { return kDisplays; }
