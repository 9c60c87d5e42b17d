/*
 * Converts between points of a picture and pairs of hue and saturation; as both ways cut to whole
 * numbers, a round trip may be slightly off.
 */
#include "dialogs/color_picker/models/wheel_geometry.h"

#include "dialogs/color_picker/models/plane_geometry.h"
#include "platform/gdi/geometry.h"

#include <algorithm>

WheelGeometry::WheelGeometry(const RECT& picture)
    : Centre(gdi::Centre(picture)), Radius(gdi::ShorterSide(picture) / 2)
{
}

bool WheelGeometry::Contains(POINT point) const { return DlgPointDistance(point, Centre) <= Radius; }

// Multiplying first keeps the fraction: with Radius 80 and MaxSaturation 100, 50 gives 40, where
// dividing first would give 0.
int WheelGeometry::RadiusOf(int saturation) const { return Radius * saturation / MaxSaturation; }

POINT WheelGeometry::PointOf(HueAndSaturation place) const
{
    return DlgPolarPoint(place.Hue, RadiusOf(place.Saturation), Centre);
}

HueAndSaturation WheelGeometry::PlaceAt(POINT point) const
{
    // Angles below the centre are negative: with a MaxHue of 360, -90 becomes 270.
    const int degrees = static_cast<int>(DlgRadToDeg(DlgPointAngle(point, Centre)));
    const double distance = DlgPointDistance(point, Centre);
    return {.Hue = degrees < 0 ? degrees + MaxHue : std::min(degrees, MaxHue),
            .Saturation =
                distance < Radius ? static_cast<int>(MaxSaturation * distance / Radius) : MaxSaturation};
}
