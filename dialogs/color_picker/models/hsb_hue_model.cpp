/*
 * Renders a field of saturation and brightness for the current hue, and a bar of hues. The bar is
 * rendered once, in the constructor. The field depends on the hue alone, so it is rendered again
 * only when a colour or the bar brings another hue.
 */
#include "dialogs/color_picker/models/hsb_hue_model.h"

#include "dialogs/color_picker/models/model_pictures.h"

namespace {

const wnd::WindowClass kClass = ModelClass("HSB Hue ClassName");

FieldAxes Axes()
{
    return {.Across = KitRange(DK_LIMIT_SATURATION_MAX), .Up = KitRange(DK_LIMIT_BRIGHTNESS_MAX)};
}

HsbColor ColorAt(int hue, FieldValues values)
{
    return {.Hue = hue, .Saturation = values.Across, .Brightness = values.Up};
}

} // namespace

CQXHsbHueModel::CQXHsbHueModel(int width, int height)
    : CQXFlatModel(width, height, {.Class = kClass, .BarLimit = DK_LIMIT_HUE_MAX})
{
    const FieldValues purest{Axes().Across.Maximum, Axes().Up.Maximum};
    RenderBar(Bar, BarMaximum(), [purest](int hue) { return ColorAt(hue, purest); });
}

CQXColorModel::Repaint CQXHsbHueModel::TakeColor(const ColorRecord& color)
{
    Color = ColorAs<HsbColor>(color);
    return TakeBarValue(Color.Hue);
}

// The hue stays, so neither the field nor the bar has to be rendered again.
CQXColorModel::Repaint CQXHsbHueModel::TakePoint(POINT point)
{
    Color = ColorAt(Color.Hue, FieldValuesAt(Layout.PictureRect, Axes(), point));
    return {};
}

CQXColorModel::Repaint CQXHsbHueModel::TakeBarValue(int value)
{
    Color.Hue = value;
    // Nothing is remembered before the first rendering, so the first value to arrive gets past
    // this test.
    if (renderedHue_ == value) return {};
    RenderField(Picture, Axes(), [value](FieldValues values) { return ColorAt(value, values); });
    renderedHue_ = value;
    return {.Picture = true};
}

POINT CQXHsbHueModel::MarkerCentre() const
{
    return FieldPointOf(Layout.PictureRect, Axes(), {.Across = Color.Saturation, .Up = Color.Brightness});
}
