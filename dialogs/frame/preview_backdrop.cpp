/*
 * Paints what lies behind a preview's sample: a grey fill, then the image fitted into the area's
 * top-left corner with a black-outlined frame around it. Frame and image share one fitted
 * rectangle, so neither paints over the other. The caller gets back a smaller rectangle for its
 * sample.
 */
#include "dialogs/frame/preview_backdrop.h"

#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/frames.h"
#include "platform/gdi/handles.h"

#include <cstdlib>

namespace {

constexpr int kImageInset = 4;
constexpr int kSampleInset = 20;

void DrawFrameAround(HDC dc, const RECT& area, const RECT& hole)
{
    const gdi::SavedState saved(dc);
    SelectObject(dc, GetStockObject(GRAY_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // Clipping keeps the grey brush off the image's place. The clip must end with this call,
    // because the image is painted there next.
    if (!gdi::IsEmpty(hole)) ExcludeClipRect(dc, hole.left, hole.top, hole.right, hole.bottom);
    Rectangle(dc, area.left, area.top, area.right, area.bottom);
}

} // namespace

void DlgFillSolidRect(HDC dc, const RECT& rect, COLORREF color)
{
    gdi::FillSolid(dc, {rect.left, rect.top, rect.right + 1, rect.bottom + 1}, color);
}

RECT DlgFitRectToAspect(const RECT& rect, SIZE aspect)
{
    // The full height is tried first. For a 200 by 100 area and a 400 by 100 image that gives a
    // width of 400, which is too wide, so the width decides and the result is 200 by 50.
    const int height = std::abs(gdi::Height(rect));
    SIZE fitted{MulDiv(height, aspect.cx, aspect.cy), height};
    if (fitted.cx > gdi::Width(rect))
        fitted = {gdi::Width(rect), MulDiv(gdi::Width(rect), aspect.cy, aspect.cx)};
    return gdi::RectAt(gdi::TopLeft(rect), fitted);
}

void DlgDrawFittedImage(HDC dc, const RECT& area, const KernelBitmap& image, PreviewPicture* picture)
{
    const RECT fitted =
        gdi::Inflated(DlgFitRectToAspect(area, krn::ViewSize(image)), -kImageInset, -kImageInset);
    DrawFrameAround(dc, area, fitted);
    // The inset leaves nothing of a very thin image.
    if (gdi::IsEmpty(fitted)) return;

    // The palette is declared first so that it outlives its selection into the context.
    const gdi::Palette palette(KrnMakePaintPalette(dc, &image));
    const gdi::ScopedPalette selection(dc, palette.get(), gdi::PaletteRole::Foreground);
    if (picture)
        picture->Paint(dc, image, fitted);
    else
        KrnPaintToDc(dc, &image, nullptr, nullptr, &fitted, nullptr, SRCCOPY);
}

RECT PaintPreviewBackdrop(HDC dc, const RECT& area, const KernelBitmap* image, PreviewPicture& picture)
{
    DlgFillSolidRect(dc, area, kPreviewGray);
    if (krn::HasPixels(image)) DlgDrawFittedImage(dc, area, *image, &picture);
    return gdi::Inflated(area, -kSampleInset, -kSampleInset);
}
