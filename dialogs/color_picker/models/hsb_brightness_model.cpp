/*
 * Lays hue across and saturation up over the picture's rectangle, and converts both ways between a
 * colour's place and its pixel. The picture is rendered at full brightness, since the base class
 * dims it when painting.
 */
#include "dialogs/color_picker/models/hsb_brightness_model.h"

#include "dialogs/color_picker/models/model_pictures.h"

namespace {

const wnd::WindowClass kClass = ModelClass("HSB Brightness ClassName");

FieldAxes Axes() { return {.Across = KitRange(DK_LIMIT_HUE_MAX), .Up = KitRange(DK_LIMIT_SATURATION_MAX)}; }

} // namespace

CQXHsbBrightnessModel::CQXHsbBrightnessModel(int width, int height, const CQXBitmap* prepared)
    : CQXDimmedModel(width, height, {.Class = kClass}, prepared)
{
    // A picture handed in is used as it is, and without the kit's model none is rendered.
    if (HasPreparedPicture() || !DkHasHsbBrightnessModel()) return;
    // The maximum is copied into the callback, while the picture is reached through the model.
    RenderPictureLater([this, full = BarMaximum()] {
        RenderField(Picture, Axes(), [full](FieldValues values) {
            return HsbColor{.Hue = values.Across, .Saturation = values.Up, .Brightness = full};
        });
    });
}

POINT CQXHsbBrightnessModel::PointOf(HueAndSaturation place) const
{
    return FieldPointOf(Layout.PictureRect, Axes(), {.Across = place.Hue, .Up = place.Saturation});
}

HueAndSaturation CQXHsbBrightnessModel::PlaceAt(POINT point) const
{
    const FieldValues values = FieldValuesAt(Layout.PictureRect, Axes(), point);
    return {.Hue = values.Across, .Saturation = values.Up};
}
