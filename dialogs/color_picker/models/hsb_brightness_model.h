// Hue by saturation in a rectangular field, beside a brightness bar.
#pragma once

#include "dialogs/color_picker/models/dimmed_model.h"

class CQXHsbBrightnessModel final : public CQXDimmedModel {
public:
    CQXHsbBrightnessModel(int width, int height, const CQXBitmap* prepared = nullptr);

private:
    POINT PointOf(HueAndSaturation place) const override;
    HueAndSaturation PlaceAt(POINT point) const override;
};
