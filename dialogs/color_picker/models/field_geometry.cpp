/*
 * Converts between component values and pixels in a field, with y turned round because client
 * pixels count downwards.
 */
#include "dialogs/color_picker/models/field_geometry.h"

#include "libraries/dialog_kit/dialog_kit.h"
#include "platform/gdi/geometry.h"

#include <algorithm>

namespace {

int PixelsFor(ComponentRange range, int value, int length)
{
    return MulDiv(value - range.Minimum, length, range.Span());
}

// Pixels beyond the field are clamped first, so a drag that leaves it stays at the end of the
// range.
int NearestValue(ComponentRange range, int pixels, int length)
{
    return range.Minimum + MulDiv(std::clamp(pixels, 0, length), range.Span(), length);
}

} // namespace

// The kit's index for a minimum comes right after the one for its maximum.
ComponentRange KitRange(int limit)
{
    return {.Minimum = DkGetComponentLimit(limit + 1), .Maximum = DkGetComponentLimit(limit)};
}

POINT FieldPointOf(const RECT& field, const FieldAxes& axes, FieldValues values)
{
    return {field.left + PixelsFor(axes.Across, values.Across, gdi::Width(field)),
            field.bottom - PixelsFor(axes.Up, values.Up, gdi::Height(field))};
}

FieldValues FieldValuesAt(const RECT& field, const FieldAxes& axes, POINT point)
{
    return {.Across = NearestValue(axes.Across, point.x - field.left, gdi::Width(field)),
            .Up = NearestValue(axes.Up, field.bottom - point.y, gdi::Height(field))};
}

int ValueShownAt(ComponentRange range, int pixels, int length)
{
    // The product may come out a hair short of the end.
    if (pixels == length) return range.Maximum;
    // The cast drops the fraction, where NearestValue rounds: for 0 to 100 over 300 pixels, pixel
    // 2 gives 0 here and 1 there.
    return range.Minimum + static_cast<int>(pixels * (static_cast<double>(range.Span()) / length));
}
