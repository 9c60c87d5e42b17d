/*
 * Converts between the colour spaces with RGB as the hub: std::visit picks the way into RGB, and
 * an overload of Convert leads out. Six spaces thus need five conversions each way instead of
 * thirty direct ones.
 */
#include "dialogs/color_picker/models/color_record.h"

namespace {

// Lets the visitor in InRgb accept a record that is already RGB.
void Convert(const RgbColor& from, RgbColor& to) { to = from; }
void Convert(const RgbColor& from, HsbColor& to) { DkRgbToHsb(&from, &to); }
void Convert(const RgbColor& from, HlsColor& to) { DkRgbToHls(&from, &to); }
void Convert(const RgbColor& from, CmyColor& to) { DkRgbToCmy(&from, &to); }
void Convert(const RgbColor& from, CmykColor& to) { DkRgbToCmyk(&from, &to); }
void Convert(const RgbColor& from, LabColor& to) { DkRgbToLab(&from, &to); }
void Convert(const HsbColor& from, RgbColor& to) { DkHsbToRgb(&from, &to); }
void Convert(const HlsColor& from, RgbColor& to) { DkHlsToRgb(&from, &to); }
void Convert(const CmyColor& from, RgbColor& to) { DkCmyToRgb(&from, &to); }
void Convert(const CmykColor& from, RgbColor& to) { DkCmykToRgb(&from, &to); }
void Convert(const LabColor& from, RgbColor& to) { DkLabToRgb(&from, &to); }

RgbColor InRgb(const ColorRecord& color)
{
    RgbColor rgb{};
    std::visit([&rgb](const auto& record) { Convert(record, rgb); }, color);
    return rgb;
}

} // namespace

template <typename Record>
Record ColorAs(const ColorRecord& color)
{
    if (const auto* const same = std::get_if<Record>(&color)) return *same;
    Record converted{};
    Convert(InRgb(color), converted);
    return converted;
}

// The template's body is visible only here, so each record type needs its instantiation. A new
// space needs a line here, a place in ColorRecord and a Convert in both directions.
template RgbColor ColorAs(const ColorRecord&);
template HsbColor ColorAs(const ColorRecord&);
template HlsColor ColorAs(const ColorRecord&);
template CmyColor ColorAs(const ColorRecord&);
template CmykColor ColorAs(const ColorRecord&);
template LabColor ColorAs(const ColorRecord&);

COLORREF ColorRefOf(const ColorRecord& color)
{
    const RgbColor rgb = InRgb(color);
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}
