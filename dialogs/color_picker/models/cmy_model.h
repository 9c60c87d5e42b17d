// The cube of cyan, magenta and yellow, seen from white.
#pragma once

#include "dialogs/color_picker/models/brightness_cube.h"

class CQXCmyModel final : public CQXBrightnessCube {
public:
    CQXCmyModel(int width, int height, const CQXBitmap* prepared = nullptr);

private:
    CubeComponents Components() const override;
};
