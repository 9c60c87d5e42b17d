/*
 * Has the wheel rendered later unless a picture was handed in or the kit has no such model, and
 * lets only a press on the wheel start a change.
 */
#include "dialogs/color_picker/models/hsb_wheel_model.h"

#include "dialogs/color_picker/models/model_pictures.h"

namespace {

const wnd::WindowClass kClass = ModelClass("HSB Wheel ClassName");

} // namespace

CQXHsbWheelModel::CQXHsbWheelModel(int width, int height, const CQXBitmap* prepared)
    : CQXDimmedModel(width, height, {.Class = kClass, .Shape = PictureShape::Wheel}, prepared)
{
    if (!HasPreparedPicture() && DkHasHsbWheelModel()) RenderPictureLater([this] { RenderWheel(Picture); });
}

void CQXHsbWheelModel::PressPicture(POINT point)
{
    if (wheel_.Contains(point)) DragPicture(point);
}
