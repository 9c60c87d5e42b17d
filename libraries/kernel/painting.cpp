// Showing an image on a device context.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/palettes.h"

#include <algorithm>
#include <array>

using namespace imaging;

namespace {

// Where the parts of an image land when its source rectangle is shown in the destination.
class Projection {
public:
    Projection(const KernelBitmap& bitmap, const RECT& source, const RECT& destination)
        : view_(OrientationOf(bitmap.ViewPerspective)),
          imageSize_(SizeOf(bitmap)),
          from_(view_.Apply(source, imageSize_)),
          to_(destination)
    {
    }

    // Takes a rectangle in stored coordinates, turns it to the way it is shown and only then
    // scales it, because from_ is kept in shown coordinates as well.
    RECT operator()(const RECT& stored) const
    {
        const RECT shown = view_.Apply(stored, imageSize_);
        return {X(shown.left), Y(shown.top), X(shown.right), Y(shown.bottom)};
    }

private:
    LONG X(LONG x) const { return to_.left + Scaled(x, -from_.left, gdi::Width(to_), gdi::Width(from_)); }
    LONG Y(LONG y) const { return to_.top + Scaled(y, -from_.top, gdi::Height(to_), gdi::Height(from_)); }

    // Members are initialised in the order they are declared, so view_ and imageSize_ must stay
    // ahead of from_, which is computed from them.
    Orientation view_;
    SIZE imageSize_;
    RECT from_;
    RECT to_;
};

void ClipTo(HDC dc, const RECT& rect) { IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom); }

int Stretch(HDC dc, const RECT& to, const Surface& surface, const RECT& from, DWORD rop)
{
    const bool dithers = (KrnGetDisplayFlags() & KRN_DISPLAY_DITHER) && gdi::IsPaletteDevice(dc);
    SetStretchBltMode(dc, dithers ? HALFTONE : COLORONCOLOR);
    // GDI is given only the rows wanted: where it counts them from in a top-down DIB depends on the call.
    DibFormat rows = surface.Format();
    // A negative height marks the rows as top-down. Only the wanted rows are described and the
    // pointer starts at the first of them, which is why the source y passed below is 0.
    rows.Header.biHeight = -gdi::Height(from);
    // GDI may still hold batched drawing into this image; it has to land before the pixels are
    // read through a pointer.
    GdiFlush();
    const int copied =
        StretchDIBits(dc, to.left, to.top, gdi::Width(to), gdi::Height(to), from.left, 0, gdi::Width(from),
                      gdi::Height(from), surface.Row(from.top), rows.Info(), DIB_RGB_COLORS, rop);
    // GDI also answers that it copied nothing when all was clipped away.
    return copied != 0 || !RectVisible(dc, &to) ? RESULT_SUCCESS : RESULT_NO_MEMORY;
}

// Only an image that is not shown as it is stored needs a copy.
int Show(HDC dc, const RECT& to, const KernelBitmap& bitmap, const RECT& part, DWORD rop)
{
    // Paint has already made sure that there is a surface.
    const Surface& surface = *SurfaceOf(&bitmap);
    const Orientation view = OrientationOf(bitmap.ViewPerspective);
    if (view == Orientation{} && !ShowsOtherLevels(bitmap)) return Stretch(dc, to, surface, part, rop);

    // The copy holds just the wanted part, already turned, so from here its own bounds are the
    // source rectangle. Changing levels in the copy leaves the stored image as it was.
    Surface shown = surface.Copy(part, view);
    if (ShowsOtherLevels(bitmap)) ReplaceLevels(shown, ShownLevels(bitmap));
    return Stretch(dc, to, shown, shown.Bounds(), rop);
}

// Source rectangles are in stored coordinates, destination ones in those of the device context. A
// null source means the whole image, and a null clip or region sets no limit. Having nothing to
// show counts as success.
int Paint(HDC dc, const KernelBitmap* bitmap, const RectList* region, const RECT* source,
          const RECT* sourceClip, const RECT* destination, const RECT* destinationClip, DWORD rop)
{
    const Surface* surface = SurfaceOf(bitmap);
    if (!surface) return RESULT_INVALID_BITMAP;
    if (!dc || !destination) return RESULT_INVALID_PARAMETER;

    const RECT from = source ? gdi::Normalised(*source) : surface->Bounds();
    // The projection is built from the full source, not from this part, so a source that reaches
    // past the image keeps its scale: columns 0 to 200 of an image 100 wide fill only the left
    // half of the destination.
    const RECT part = gdi::Intersection(from, surface->Bounds());
    const RECT visiblePart = sourceClip ? gdi::Intersection(part, gdi::Normalised(*sourceClip)) : part;
    if (gdi::IsEmpty(visiblePart)) return RESULT_SUCCESS;

    const Projection project(*bitmap, from, gdi::Normalised(*destination));
    RECT visible = project(visiblePart);
    if (destinationClip) visible = gdi::Intersection(visible, gdi::Normalised(*destinationClip));
    if (gdi::IsEmpty(visible)) return RESULT_SUCCESS;

    return Guarded(kStatusAnswers, [&] {
        // Must come before the clip region and the stretch mode are changed.
        const gdi::SavedState state(dc);
        ClipTo(dc, visible);
        // The region is kept in stored coordinates, so it goes through the same projection as the
        // pixels.
        if (region) gdi::IntersectClip(dc, RegionOf(Mapped(*region, project)).get());
        // All of the part is stretched and the clip cuts it down. Stretching only the visible
        // piece would round its edges anew, and pixels could shift with the clip.
        return Show(dc, project(part), *bitmap, part, rop);
    });
}

// Takes at most kMaxPaletteSize entries. The caller owns the palette that comes back, and gets
// null if making it fails.
HPALETTE PaletteOf(std::span<const RGBQUAD> entries)
{
    std::array<COLORREF, gdi::kMaxPaletteSize> colors{};
    std::ranges::transform(entries, colors.begin(), [](RGBQUAD entry) { return ColorOf(entry); });
    HPALETTE palette = nullptr;
    Guarded(kStatusAnswers, [&] {
        palette = gdi::PaletteOf(std::span(colors).first(entries.size())).release();
        return RESULT_SUCCESS;
    });
    return palette;
}

} // namespace

HPALETTE WINAPI KrnMakePaintPalette(HDC dc, const KernelBitmap* bitmap)
{
    const Surface* surface = SurfaceOf(bitmap);
    if (!surface || !dc) return nullptr;
    // An image without a palette needs one only where the device itself works with a palette.
    if (!surface->HasPalette())
        return gdi::IsPaletteDevice(dc) ? PaletteOf(GeneralPalette(gdi::kMaxPaletteDepth)) : nullptr;

    // A copy, so that the image keeps its own colours. The levels are replaced as in Show, to make
    // the palette match what is painted.
    ColorTable colors = surface->Format().Colors;
    ReplaceLevels(colors, ShownLevels(*bitmap));
    return PaletteOf(std::span(colors).first(surface->Palette().size()));
}

int WINAPI KrnPaintToDc(HDC dc, const KernelBitmap* bitmap, const RECT* source, const RECT* sourceClip,
                        const RECT* destination, const RECT* destinationClip, DWORD rop)
{
    return Paint(dc, bitmap, nullptr, source, sourceClip, destination, destinationClip, rop);
}

int WINAPI KrnPaintThroughRegion(HDC dc, const KernelBitmap* bitmap, const RECT* source,
                                 const RECT* sourceClip, const RECT* destination, const RECT* destinationClip,
                                 DWORD rop)
{
    // Differs from KrnPaintToDc only in also clipping to the region kept with the image.
    return Paint(dc, bitmap, RegionRectsOf(bitmap), source, sourceClip, destination, destinationClip, rop);
}
