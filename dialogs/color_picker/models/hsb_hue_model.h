// A field of saturation across and brightness up, for the hue that the bar sets. It holds an HsbColor.
#pragma once

#include "dialogs/color_picker/models/flat_model.h"

#include <optional>

class CQXHsbHueModel final : public CQXFlatModel {
public:
    CQXHsbHueModel(int width, int height);

    ColorRecord GetColor() const override { return Color; }

private:
    Repaint TakeColor(const ColorRecord& color) override;
    Repaint TakePoint(POINT point) override;
    Repaint TakeBarValue(int value) override;
    POINT MarkerCentre() const override;
    int BarValue() const override { return Color.Hue; }

    HsbColor Color{.Hue = BarMaximum()};
    std::optional<int> renderedHue_;
};
