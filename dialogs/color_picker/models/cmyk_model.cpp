/*
 * Holds four inks, three on the cube's axes and black on the bar. Dragging a handle keeps black,
 * whereas a press on a face takes its colour from InkSpace, where black is 0.
 */
#include "dialogs/color_picker/models/cmyk_model.h"

namespace {

const wnd::WindowClass kClass = ModelClass("CMYK ClassName");

CmykColor Inks(const CubeComponents& at, int black)
{
    return {.Cyan = at[kUpAxis], .Magenta = at[kLeftAxis], .Yellow = at[kRightAxis], .Black = black};
}

CubeSpace InkSpace()
{
    return {.Maxima = {DkGetComponentLimit(DK_LIMIT_CYAN_MAX), DkGetComponentLimit(DK_LIMIT_MAGENTA_MAX),
                       DkGetComponentLimit(DK_LIMIT_YELLOW_MAX)},
            .ColorAt = [](const CubeComponents& at) { return ColorRecord(Inks(at, 0)); },
            .IsOffered = DkHasCmykModel() != FALSE};
}

} // namespace

CQXCmykModel::CQXCmykModel(int width, int height, const CQXBitmap* prepared)
    : CQXColorCube(width, height,
                   {.Class = kClass, .Shape = PictureShape::Cube, .BarLimit = DK_LIMIT_BLACK_MAX}, InkSpace(),
                   prepared)
{
    // The bar shows black without other inks, so it does not depend on the colour and is rendered
    // just once; TakeColor therefore asks for no repaint.
    RenderBar(Bar, BarMaximum(), [](int black) { return Inks({}, black); });
}

CQXColorModel::Repaint CQXCmykModel::TakeColor(const ColorRecord& color)
{
    Color = ColorAs<CmykColor>(color);
    return {};
}

void CQXCmykModel::TakeComponents(const CubeComponents& components) { Color = Inks(components, Color.Black); }

void CQXCmykModel::DragBar(int value)
{
    // SetColor notifies even for an unchanged colour, so equal values are stopped first.
    if (value != Color.Black) SetColor(Inks(Components(), value));
}
