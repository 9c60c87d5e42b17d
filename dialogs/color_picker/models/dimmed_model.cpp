/*
 * Takes a colour, a picture point or a bar value into one HsbColor. A new brightness costs no
 * rendering of the picture, only another paint brightness, while a new colour or point has the bar
 * rendered again from its hue and saturation.
 */
#include "dialogs/color_picker/models/dimmed_model.h"

#include "dialogs/color_picker/models/model_pictures.h"

namespace {

// The paint brightness counts in thousandths, down from 0.
int PaintBrightnessFor(int percent) { return MulDiv(percent, 1000, 100) - 1000; }

} // namespace

CQXColorModel::Repaint CQXDimmedModel::TakeColor(const ColorRecord& color)
{
    Color = ColorAs<HsbColor>(color);
    RenderBrightnessBar(Bar, Color);
    TakeBarValue(Color.Brightness);
    return {.Picture = true, .Bar = true};
}

CQXColorModel::Repaint CQXDimmedModel::TakePoint(POINT point)
{
    const HueAndSaturation place = PlaceAt(point);
    Color.Hue = place.Hue;
    Color.Saturation = place.Saturation;
    RenderBrightnessBar(Bar, Color);
    Invalidate(Layout.BarRect);
    return {};
}

// A value of 40 gives a paint brightness of 400 - 1000 = -600, and 100 gives 0.
CQXColorModel::Repaint CQXDimmedModel::TakeBarValue(int value)
{
    Color.Brightness = value;
    Picture.SetPaintBrightness(PaintBrightnessFor(value));
    return {.Picture = true};
}
