// The RGB cube with a bar beside it that darkens the colour, keeping its hue and saturation, down to black.
// It holds an RgbColor.
#pragma once

#include "dialogs/color_picker/models/color_cube.h"

#include <windows.h>

class CQXBrightnessCube : public CQXColorCube {
public:
    ColorRecord GetColor() const final { return RgbOf(ColorRef); }

protected:
    static constexpr CubeComponents kLevelMaxima = {255, 255, 255};

    using CQXColorCube::CQXColorCube;

    void UpdateBar();

private:
    Repaint TakeColor(const ColorRecord& color) final;
    void TakeComponents(const CubeComponents& components) final;
    int BarValue() const final { return ColorAs<HsbColor>(GetColor()).Brightness; }
    void DragBar(int value) final;

    COLORREF ColorRef = 0;
    // What the bar was rendered for: a drag through black comes back to this hue and saturation.
    HsbColor BarColor{};
};
