/*
 * Fits cyan, magenta and yellow to the three axes of the brightness cube, converting from the RGB
 * value that the base holds.
 */
#include "dialogs/color_picker/models/cmy_model.h"

namespace {

const wnd::WindowClass kClass = ModelClass("CMY ClassName");

// Must stay the inverse of Components, or a dragged handle would change another ink.
ColorRecord CmyAt(const CubeComponents& at)
{
    return CmyColor{.Cyan = at[kUpAxis], .Magenta = at[kLeftAxis], .Yellow = at[kRightAxis]};
}

} // namespace

CQXCmyModel::CQXCmyModel(int width, int height, const CQXBitmap* prepared)
    : CQXBrightnessCube(width, height, {.Class = kClass, .Shape = PictureShape::Cube},
                        {.Maxima = kLevelMaxima, .ColorAt = CmyAt, .IsOffered = DkHasCmyModel() != FALSE},
                        prepared)
{
}

CubeComponents CQXCmyModel::Components() const
{
    const auto color = ColorAs<CmyColor>(GetColor());
    return {color.Cyan, color.Magenta, color.Yellow};
}
