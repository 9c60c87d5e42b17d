/*
 * Gives the brightness cube its red, green and blue reading: RgbAt turns a place in the cube into
 * a colour, and Components turns the current colour into its three parts.
 */
#include "dialogs/color_picker/models/rgb_model.h"

namespace {

const wnd::WindowClass kClass = ModelClass("RGB ClassName");

ColorRecord RgbAt(const CubeComponents& at)
{
    return RgbColor{.Red = at[kUpAxis], .Green = at[kLeftAxis], .Blue = at[kRightAxis]};
}

} // namespace

CQXRgbModel::CQXRgbModel(int width, int height, const CQXBitmap* prepared)
    : CQXBrightnessCube(
          width, height, {.Class = kClass, .Shape = PictureShape::Cube, .Fill = RGB(255, 255, 255)},
          {.Maxima = kLevelMaxima, .ColorAt = RgbAt, .IsOffered = DkHasRgbModel() != FALSE}, prepared)
{
}

CubeComponents CQXRgbModel::Components() const
{
    const auto color = ColorAs<RgbColor>(GetColor());
    return {color.Red, color.Green, color.Blue};
}

void CQXRgbModel::PaintParts(HDC dc)
{
    // The bar is brought up to date before the base class paints.
    UpdateBar();
    CQXBrightnessCube::PaintParts(dc);
}
