// A picture of hue and saturation at full brightness, which is painted dimmed to the brightness chosen in the
// bar. Its colour is an HsbColor.
#pragma once

#include "dialogs/color_picker/models/flat_model.h"
#include "dialogs/color_picker/models/wheel_geometry.h"

class CQXDimmedModel : public CQXFlatModel {
public:
    ColorRecord GetColor() const final { return Color; }

protected:
    using CQXFlatModel::CQXFlatModel;

    virtual POINT PointOf(HueAndSaturation place) const = 0;
    virtual HueAndSaturation PlaceAt(POINT point) const = 0;

private:
    Repaint TakeColor(const ColorRecord& color) final;
    Repaint TakePoint(POINT point) final;
    Repaint TakeBarValue(int value) final;
    POINT MarkerCentre() const final { return PointOf({Color.Hue, Color.Saturation}); }
    int BarValue() const final { return Color.Brightness; }

    HsbColor Color{.Brightness = BarMaximum()};
};
