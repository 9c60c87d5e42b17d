// The cube of red, green and blue, seen from black.
#pragma once

#include "dialogs/color_picker/models/brightness_cube.h"

class CQXRgbModel final : public CQXBrightnessCube {
public:
    CQXRgbModel(int width, int height, const CQXBitmap* prepared = nullptr);

private:
    CubeComponents Components() const override;
    void PaintParts(HDC dc) override;
};
