// A field of a across and b up, for the lightness that the bar sets. It holds a LabColor.
#pragma once

#include "dialogs/color_picker/models/field_geometry.h"
#include "dialogs/color_picker/models/flat_model.h"

#include <optional>

class CQXLabModel final : public CQXFlatModel {
public:
    CQXLabModel(int width, int height);

    ColorRecord GetColor() const override { return Color; }

private:
    Repaint TakeColor(const ColorRecord& color) override;
    Repaint TakePoint(POINT point) override;
    Repaint TakeBarValue(int value) override;
    POINT MarkerCentre() const override;
    int BarValue() const override { return Color.L; }
    void PressPicture(POINT point) override;

    FieldValues Values() const { return {.Across = Color.A, .Up = Color.B}; }
    void RenderLightnessBar();

    LabColor Color{.L = static_cast<std::uint8_t>(BarMaximum())};
    std::optional<int> renderedLightness_;
};
