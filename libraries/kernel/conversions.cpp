// Turning an image, and changing its depth.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <utility>

using namespace imaging;

namespace {

constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;

// Changes the image as it is shown; it keeps its view perspective.
int Reorient(KernelBitmap* bitmap, Orientation change)
{
    const Surface* surface = SurfaceOf(bitmap);
    if (!surface) return RESULT_INVALID_BITMAP;
    const Orientation view = OrientationOf(bitmap->ViewPerspective);
    const Orientation stored = view.Then(change).Then(view.Inverse());
    const SIZE size = surface->Size();
    return Guarded(kStatusAnswers, [&] {
        SetSurface(*bitmap, surface->Copy(surface->Bounds(), stored));
        if (auto& region = bitmap->Image->Region) {
            for (RECT& rect : *region)
                rect = stored.Apply(rect, size);
        }
        return RESULT_SUCCESS;
    });
}

// Gives the image new pixels, each of the value valueFor(new surface, former colour).
template <typename ValueFor>
int Recode(KernelBitmap* bitmap, int bitsPerPixel, const ColorTable& palette, ValueFor valueFor)
{
    const Surface* source = SurfaceOf(bitmap);
    if (!source) return RESULT_INVALID_BITMAP;
    return Guarded(kStatusAnswers, [&] {
        const SIZE size = source->Size();
        Surface target(size, bitsPerPixel, palette);
        GdiFlush();
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                target.Set(x, y, valueFor(target, source->ColorFor(source->At(x, y))));
        SetSurface(*bitmap, std::move(target));
        return RESULT_SUCCESS;
    });
}

// By the weights of ITU-R BT.601.
constexpr PixelValue Luma(COLORREF color)
{
    return (299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color) + 500) / 1000;
}

} // namespace

int WINAPI KrnRotateBitmap(KernelBitmap* bitmap, int degrees)
{
    if (degrees % kQuarterTurn != 0) return RESULT_INVALID_PARAMETER;
    Orientation turn;
    for (int left = (degrees % kFullTurn + kFullTurn) % kFullTurn; left > 0; left -= kQuarterTurn)
        turn = turn.Then({.Transposed = true, .MirroredX = true});
    return Reorient(bitmap, turn);
}

int WINAPI KrnFlipBitmap(KernelBitmap* bitmap) { return Reorient(bitmap, {.MirroredY = true}); }

int WINAPI KrnConvertToGray(KernelBitmap* bitmap)
{
    return Recode(bitmap, gdi::kMaxPaletteDepth, GrayPalette(),
                  [](const Surface&, COLORREF color) { return Luma(color); });
}

int WINAPI KrnChangeDepth(KernelBitmap* bitmap, int bitsPerPixel)
{
    const Surface* surface = SurfaceOf(bitmap);
    if (!surface) return RESULT_INVALID_BITMAP;
    if (!Surface::HoldsDepth(bitsPerPixel)) return RESULT_INVALID_PARAMETER;
    if (bitsPerPixel == surface->Depth()) return RESULT_SUCCESS;
    // A palette that still fits is kept, so that no colour changes.
    const bool keepsPalette = surface->HasPalette() && surface->Depth() < bitsPerPixel;
    return Recode(bitmap, bitsPerPixel,
                  keepsPalette ? surface->Format().Colors : GeneralPalette(bitsPerPixel),
                  [](const Surface& target, COLORREF color) { return target.ValueOf(color); });
}
