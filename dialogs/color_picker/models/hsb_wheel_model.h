// Hue and saturation on a wheel, beside a brightness bar.
#pragma once

#include "dialogs/color_picker/models/dimmed_model.h"
#include "dialogs/color_picker/models/wheel_geometry.h"

// Places hue and saturation on a wheel by handing both conversions to a WheelGeometry. That is
// built from the picture's rectangle in Layout, a base class member and so constructed before it.
class CQXHsbWheelModel final : public CQXDimmedModel {
public:
    CQXHsbWheelModel(int width, int height, const CQXBitmap* prepared = nullptr);

private:
    POINT PointOf(HueAndSaturation place) const override { return wheel_.PointOf(place); }
    HueAndSaturation PlaceAt(POINT point) const override { return wheel_.PlaceAt(point); }
    void PressPicture(POINT point) override;

    const WheelGeometry wheel_{Layout.PictureRect};
};
