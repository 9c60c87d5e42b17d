/*
 * Divides a control's client area into a picture and a bar beside it, and converts bar values to
 * marks and pointer heights back to values. Sizes are fractions of the control, cut to whole
 * pixels.
 */
#include "dialogs/color_picker/models/model_layout.h"

#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The bar is one unit wide, and stands half a unit from the picture.
constexpr double kUnitPerWidth = 1.0 / 12;
constexpr int kPictureUnits = 10;

constexpr double kMarginPerHeight = 0.03;
constexpr double kMarkerHalfPerSide = 0.03;
constexpr double kBarMarkerPerWidth = 1.3;
constexpr double kBarMarkerPerHeight = 0.04;

// A cube whose picture's sides differ by this much gets one more row.
constexpr int kAvoidedSideDifference = 20;

int Whole(double length) { return static_cast<int>(length); }

} // namespace

// A control of 240 by 210 has a unit of 20, a gap of 10 and a top margin of 6. The picture is then
// 200 by 198 and the bar 20 by 198, with 5 pixels left over on each side.
ModelLayout ComputeLayout(SIZE control, PictureShape shape)
{
    const double unit = control.cx * kUnitPerWidth;
    const int gap = Whole(unit / 2);
    const int topMargin = Whole(kMarginPerHeight * control.cy);
    const SIZE bar{Whole(unit), control.cy - 2 * topMargin};
    const SIZE picture{Whole(kPictureUnits * unit), bar.cy};
    const int leftMargin = (control.cx - picture.cx - gap - bar.cx) / 2;

    ModelLayout layout{
        .PictureRect = gdi::RectAt({leftMargin, topMargin}, picture),
        .BarRect = gdi::RectAt({leftMargin + picture.cx + gap, topMargin}, bar),
        .MarkerHalfSize = Whole(kMarkerHalfPerSide * std::min(picture.cx, picture.cy)),
        .BarMarkerSize = {Whole(kBarMarkerPerWidth * bar.cx), Whole(kBarMarkerPerHeight * bar.cy)},
    };
    // Only the picture's rectangle grows. The bar and the marks keep the sizes worked out above.
    if (shape == PictureShape::Cube && std::abs(picture.cx - picture.cy) == kAvoidedSideDifference)
        ++layout.PictureRect.bottom;
    return layout;
}

RECT MarkerAround(const ModelLayout& layout, POINT centre)
{
    return gdi::Inflated(gdi::RectAt(centre, {}), layout.MarkerHalfSize, layout.MarkerHalfSize);
}

// On a bar from y 6 to 204, the value 50 of 100 lies 99 pixels above the bottom, at y 105.
RECT BarMarkerAt(const ModelLayout& layout, int value, int maximum)
{
    const RECT& bar = layout.BarRect;
    const POINT centre{gdi::Centre(bar).x, bar.bottom - MulDiv(value, gdi::Height(bar), maximum)};
    return gdi::Inflated(gdi::RectAt(centre, {}), layout.BarMarkerSize.cx / 2, layout.BarMarkerSize.cy / 2);
}

// Counts from the top and subtracts, so y 105 on that bar gives 100 - 50 = 50. Clamping before the
// subtraction turns a point above the bar into the maximum and one below it into 0.
int BarValueAt(const RECT& bar, int y, int maximum)
{
    return maximum - std::clamp(MulDiv(y - bar.top, maximum, gdi::Height(bar)), 0, maximum);
}
