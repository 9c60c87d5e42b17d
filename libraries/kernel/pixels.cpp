// Writing colours into an image.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"

using namespace imaging;

int WINAPI KrnFillColor(KernelBitmap* bitmap, COLORREF color)
{
    Surface* surface = SurfaceOf(bitmap);
    if (!surface) return RESULT_INVALID_BITMAP;
    const PixelValue value = surface->ValueOf(color);
    const RECT whole = surface->Bounds();
    const RectList* region = RegionRectsOf(bitmap);
    // Drawing that GDI still holds back would otherwise land on top of the fill.
    GdiFlush();
    // Without a region the whole image is the one area to fill; a region with no rectangles fills
    // nothing.
    for (const RECT& area : region ? std::span(*region) : std::span(&whole, 1))
        surface->Fill(area, value);
    return RESULT_SUCCESS;
}

int WINAPI KrnStorePixel(KernelBitmap* bitmap, int row, int column, COLORREF color)
{
    Surface* surface = SurfaceOf(bitmap);
    if (!surface) return RESULT_INVALID_BITMAP;
    // The row is y and the column x, so the two change places here.
    if (!gdi::Contains(surface->Bounds(), {column, row})) return RESULT_INVALID_PARAMETER;
    surface->Set(column, row, surface->ValueOf(color));
    return RESULT_SUCCESS;
}
