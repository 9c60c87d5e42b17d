/*
 * Keeps an RGB value and a bar in step: a new colour renders the bar again, while a drag along the
 * bar changes only the brightness.
 */
#include "dialogs/color_picker/models/brightness_cube.h"

void CQXBrightnessCube::UpdateBar()
{
    BarColor = ColorAs<HsbColor>(GetColor());
    RenderBrightnessBar(Bar, BarColor);
}

CQXColorModel::Repaint CQXBrightnessCube::TakeColor(const ColorRecord& color)
{
    ColorRef = ColorRefOf(color);
    UpdateBar();
    return {.Bar = true};
}

void CQXBrightnessCube::TakeComponents(const CubeComponents& components)
{
    TakeColor(ColorAt(components));
    // DragPicture reports nothing to repaint, so the bar must be invalidated here.
    Invalidate(Layout.BarRect);
}

void CQXBrightnessCube::DragBar(int value)
{
    BarColor.Brightness = value;
    const COLORREF color = ColorRefOf(BarColor);
    // Neighbouring brightness values can round to one RGB value; then nothing is notified.
    if (color == ColorRef) return;
    ChangeColor([&] {
        ColorRef = color;
        return Repaint{};
    });
}
