/*
 * Paints a single colour as a framed rectangle. SetColor stores the colour and asks for a redraw,
 * and OnPaint reads it back, so the two share nothing but color_.
 */
#include "dialogs/color_picker/color_swatch.h"

#include "engine/bitmap_object.h"
#include "platform/gdi/frames.h"
#include "platform/gdi/palettes.h"
#include "platform/window/paint_dc.h"

namespace {

// The kernel comes nearer to a colour than a brush of the system's twenty does.
void FillThroughKernel(HDC dc, const RECT& area, COLORREF color)
{
    constexpr int kTrueColorDepth = 24;

    // If the bitmap cannot be made, nothing is drawn and the area keeps its former pixels.
    CQXBitmap picture;
    if (picture.MakeBlank(kTrueColorDepth, gdi::Width(area), gdi::Height(area), KRN_ORDER_BGR, color))
        picture.RenderToDc(dc, nullptr, nullptr, &area, nullptr, FALSE);
}

} // namespace

void ColorSwatch::SetColor(COLORREF color)
{
    color_ = color;
    RedrawNow(false);
}

bool ColorSwatch::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_PAINT>(&ColorSwatch::OnPaint));
}

void ColorSwatch::OnPaint()
{
    const wnd::PaintDc paint(Handle());
    // One pixel is left free on each side for the frame, which is drawn last.
    const RECT inside = gdi::Shrunk(ClientRect(), 1);
    if (gdi::IsPaletteDevice(paint.Dc()))
        FillThroughKernel(paint.Dc(), inside, color_);
    else
        gdi::FillSolid(paint.Dc(), inside, color_);
    gdi::Frame(paint.Dc(), ClientRect(), RGB(0, 0, 0));
}
