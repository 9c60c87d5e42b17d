// A colour wheel: the angle about its centre is the hue, the distance from it the saturation.
#pragma once

#include "libraries/dialog_kit/dialog_kit.h"

#include <windows.h>

struct HueAndSaturation {
    int Hue;
    int Saturation;
};

class WheelGeometry {
public:
    // The largest wheel that fits the rectangle, in the rectangle's coordinates.
    explicit WheelGeometry(const RECT& picture);

    bool Contains(POINT point) const;
    int RadiusOf(int saturation) const;
    POINT PointOf(HueAndSaturation place) const;
    // A point beyond the rim counts as the one on the rim in its direction.
    HueAndSaturation PlaceAt(POINT point) const;

    const POINT Centre;
    const int Radius;
    const int MaxHue = DkGetComponentLimit(DK_LIMIT_HUE_MAX);
    const int MaxSaturation = DkGetComponentLimit(DK_LIMIT_SATURATION_MAX);
};
