// The cube of cyan, magenta and yellow, beside a bar for black. Its colour is a CmykColor.
#pragma once

#include "dialogs/color_picker/models/color_cube.h"

class CQXCmykModel final : public CQXColorCube {
public:
    CQXCmykModel(int width, int height, const CQXBitmap* prepared = nullptr);

    ColorRecord GetColor() const override { return Color; }

private:
    Repaint TakeColor(const ColorRecord& color) override;
    CubeComponents Components() const override { return {Color.Cyan, Color.Magenta, Color.Yellow}; }
    void TakeComponents(const CubeComponents& components) override;
    int BarValue() const override { return Color.Black; }
    void DragBar(int value) override;

    CmykColor Color{};
};
