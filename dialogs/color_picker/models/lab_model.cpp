/*
 * Holds a LabColor, with a and b chosen in the field and lightness in the bar. The two pictures
 * depend on each other's values: the field is rendered for one lightness, and the bar for one pair
 * of a and b. Each change therefore renders the part that shows the other components.
 */
#include "dialogs/color_picker/models/lab_model.h"

#include "dialogs/color_picker/models/model_pictures.h"
#include "platform/gdi/geometry.h"

#include <cstdint>

namespace {

const wnd::WindowClass kClass = ModelClass("LAB ClassName");

FieldAxes Axes() { return {.Across = KitRange(DK_LIMIT_LAB_A_MAX), .Up = KitRange(DK_LIMIT_LAB_B_MAX)}; }

// The components are narrowed to eight bits, lightness unsigned but a and b signed, since they go
// below 0.
LabColor ColorAt(int lightness, FieldValues values)
{
    return {.L = static_cast<std::uint8_t>(lightness),
            .A = static_cast<std::int8_t>(values.Across),
            .B = static_cast<std::int8_t>(values.Up)};
}

} // namespace

CQXLabModel::CQXLabModel(int width, int height)
    : CQXFlatModel(width, height, {.Class = kClass, .BarLimit = DK_LIMIT_LAB_L_MAX})
{
}

CQXColorModel::Repaint CQXLabModel::TakeColor(const ColorRecord& color)
{
    Color = ColorAs<LabColor>(color);
    // The bar reads a and b from Color, so the colour must be stored first.
    RenderLightnessBar();
    return {.Picture = TakeBarValue(Color.L).Picture, .Bar = true};
}

CQXColorModel::Repaint CQXLabModel::TakePoint(POINT point)
{
    Color = ColorAt(Color.L, FieldValuesAt(Layout.PictureRect, Axes(), point));
    RenderLightnessBar();
    return {.Bar = true};
}

CQXColorModel::Repaint CQXLabModel::TakeBarValue(int value)
{
    // The colour is updated even when the field already shows this lightness and the rendering is
    // skipped.
    Color = ColorAt(value, Values());
    if (renderedLightness_ == value) return {};
    RenderField(Picture, Axes(), [value](FieldValues values) { return ColorAt(value, values); });
    renderedLightness_ = value;
    return {.Picture = true};
}

POINT CQXLabModel::MarkerCentre() const { return FieldPointOf(Layout.PictureRect, Axes(), Values()); }

void CQXLabModel::PressPicture(POINT point)
{
    if (gdi::Contains(Layout.PictureRect, point)) DragPicture(point);
}

void CQXLabModel::RenderLightnessBar()
{
    RenderBar(Bar, BarMaximum(), [this](int lightness) { return ColorAt(lightness, Values()); });
}
