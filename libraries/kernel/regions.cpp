// The region of an image: the part that is filled, and painted on request.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <utility>

using namespace imaging;

namespace {

bool IsCombineMode(UINT mode) { return mode == KRN_REGION_SET || mode == KRN_REGION_SET_INVERSE; }

// No transform stands for the image's own coordinates.
std::optional<EfxRegionTransform> Checked(const EfxRegionTransform* transform, const KernelBitmap& bitmap)
{
    // With no transform the perspective is the bitmap's own, so no turn lies between the caller's
    // view and the image.
    if (!transform) return EfxRegionTransform{.ViewPerspective = bitmap.ViewPerspective};
    // Scaled divides by both denominators, so a zero has to be turned away here, before any
    // rectangle is mapped.
    const bool valid = IsPerspective(transform->ViewPerspective) && transform->XScaleDenominator != 0 &&
                       transform->YScaleDenominator != 0;
    return valid ? std::optional(*transform) : std::nullopt;
}

RECT Transformed(const RECT& rect, const EfxRegionTransform& by)
{
    // Each edge is scaled on its own, so rectangles that share an edge still share it afterwards
    // and do not overlap. At a scale of 1/2, the spans 0 to 5 and 5 to 10 become 0 to 3 and 3 to
    // 5.
    const auto x = [&](LONG at) { return Scaled(at, by.XOffset, by.XScaleNumerator, by.XScaleDenominator); };
    const auto y = [&](LONG at) { return Scaled(at, by.YOffset, by.YScaleNumerator, by.YScaleDenominator); };
    // A negative scale swaps left with right or top with bottom, so the edges are put back in
    // order.
    return gdi::Normalised({x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)});
}

// Offset and scale come first, then the turn into the bitmap's perspective. ReadRegion works in
// the opposite order: it turns first, then offsets and scales.
RectList IntoImage(const RectList& rects, const KernelBitmap& bitmap, const EfxRegionTransform& transform)
{
    const Orientation inward = BetweenPerspectives(transform.ViewPerspective, bitmap.ViewPerspective);
    // The image's size as the caller's perspective sees it. Clipping happens before the turn, so
    // it has to use this size and not the bitmap's own.
    const SIZE outerSize = inward.Apply(SizeOf(bitmap));
    return Mapped(rects, [&](const RECT& rect) {
        // A rectangle wholly outside the image is empty after the clipping, and Mapped then drops
        // it.
        return inward.Apply(gdi::Intersection(Transformed(rect, transform), gdi::RectOf(outerSize)),
                            outerSize);
    });
}

// Has `use` make the caller's answer from the image's region, in the caller's coordinates.
template <typename Answer, typename Use>
int ReadRegion(const KernelBitmap* bitmap, const EfxRegionTransform* transform, Answer* answer, Use use)
{
    // A bitmap without a region gets the same answer as an invalid one; KrnHasRegion tells whether
    // there are rectangles to read.
    const RectList* rects = RegionRectsOf(bitmap);
    if (!rects) return RESULT_INVALID_BITMAP;
    const auto checked = Checked(transform, *bitmap);
    if (!checked || !answer) return RESULT_INVALID_PARAMETER;
    const Orientation outward = BetweenPerspectives(bitmap->ViewPerspective, checked->ViewPerspective);
    // The answer is written only once `use` has returned, so the caller's variable keeps its old
    // value when an exception ends the work.
    return Guarded(kStatusAnswers, [&] {
        *answer = use(Mapped(*rects, [&](const RECT& rect) {
            return Transformed(outward.Apply(rect, SizeOf(*bitmap)), *checked);
        }));
        return RESULT_SUCCESS;
    });
}

// The runs, row by row, of the pixels whose values `belongs` accepts.
template <typename Belongs>
RectList RunsOf(const Surface& surface, Belongs belongs)
{
    // GDI may still hold batched drawing for the section, and its bits are read directly below.
    GdiFlush();
    RectList runs;
    const SIZE size = surface.Size();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const int start = x;
            // Stops at the first pixel that is not accepted, which the outer loop then steps over.
            // In a row 6 wide with pixels 2 to 4 accepted, the run is {2, y, 5, y + 1} and the
            // search ends with x at 6. Runs are one row high and never overlap, as a RectList
            // requires.
            while (x < size.cx && belongs(surface.At(x, y)))
                ++x;
            if (x > start) runs.push_back({start, y, x, y + 1});
        }
    }
    return runs;
}

void SetRegion(KernelBitmap& bitmap, RectList rects)
{
    // A bitmap without an image gets an empty one to carry the region, and the flag marks that it
    // holds nothing else. The bitmap owns it through a raw pointer, hence the release().
    if (!ImageOf(&bitmap)) {
        bitmap.Image = std::make_unique<KernelImage>().release();
        bitmap.Flags |= KRN_BITMAP_REGION_ONLY;
    }
    bitmap.Image->Region = std::move(rects);
}

} // namespace

BOOL WINAPI KrnHasRegion(const KernelBitmap* bitmap) { return RegionRectsOf(bitmap) != nullptr; }

// Replaces the region with the pixels that show the colour, or with all others for
// KRN_REGION_SET_INVERSE. If entries 3 and 7 of a palette are both white, asking for white selects
// the pixels of both. An RGB colour that the palette lacks selects nothing, or in the inverse mode
// every pixel.
int WINAPI KrnRegionFromColor(KernelBitmap* bitmap, COLORREF color, UINT combineMode)
{
    const Surface* surface = SurfaceOf(bitmap);
    if (!surface) return RESULT_INVALID_BITMAP;
    if (!IsCombineMode(combineMode)) return RESULT_INVALID_PARAMETER;

    // Colours are compared, not values: a palette may hold one twice, or only something near it.
    const COLORREF wanted =
        color & PALETTEINDEX(0) ? surface->ColorFor(surface->ValueOf(color)) : color & RGB(255, 255, 255);
    // Comparing the test's outcome with this flag inverts the selection without a second pass or a
    // call to Complement.
    const bool matching = combineMode == KRN_REGION_SET;
    return Guarded(kStatusAnswers, [&] {
        SetRegion(*bitmap, RunsOf(*surface, [=](PixelValue value) {
            return (surface->ColorFor(value) == wanted) == matching;
        }));
        return RESULT_SUCCESS;
    });
}

int WINAPI KrnSetRegionFromHandle(KernelBitmap* bitmap, const EfxRegionTransform* transform, HRGN region,
                                  UINT combineMode)
{
    if (!IsRecord(bitmap)) return RESULT_INVALID_BITMAP;
    const auto checked = Checked(transform, *bitmap);
    if (!checked || !IsCombineMode(combineMode)) return RESULT_INVALID_PARAMETER;
    // A null handle removes the region and leaves the image in place. The transform and the mode
    // have been checked by now, so they must be valid even for a removal.
    if (!region) {
        if (KernelImage* image = ImageOf(bitmap)) image->Region.reset();
        return RESULT_SUCCESS;
    }
    if (GetObjectType(region) != OBJ_REGION) return RESULT_INVALID_PARAMETER;

    return Guarded(kStatusAnswers, [&] {
        // The caller's region is only read, so the handle stays the caller's to delete.
        RectList rects = IntoImage(RectsOf(region), *bitmap, *checked);
        // The complement is taken after the mapping, as its bounds are in the image's own
        // coordinates.
        if (combineMode == KRN_REGION_SET_INVERSE) rects = Complement(rects, gdi::RectOf(SizeOf(*bitmap)));
        SetRegion(*bitmap, std::move(rects));
        return RESULT_SUCCESS;
    });
}

int WINAPI KrnGetRegionHandle(const KernelBitmap* bitmap, const EfxRegionTransform* transform, HRGN* region)
{
    // release() passes ownership to the caller, who has to delete the region.
    return ReadRegion(bitmap, transform, region,
                      [](const RectList& rects) { return RegionOf(rects).release(); });
}

int WINAPI KrnGetRegionBounds(const KernelBitmap* bitmap, const EfxRegionTransform* transform, RECT* bounds)
{
    return ReadRegion(bitmap, transform, bounds, BoundsOf);
}
