/*
 * Converts between GDI regions and plain rectangles, and does the arithmetic on such rectangles. A
 * region is read by having GetRegionData write its header and rectangles into one vector, and
 * built by handing the same layout to ExtCreateRegion. Complement goes through both and leaves the
 * set arithmetic to GDI. A GDI failure becomes std::bad_alloc, so callers must guard against it or
 * let it pass.
 */
#include "libraries/kernel/rect_list.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace imaging {
namespace {

// An RGNDATA is kept as rectangles, of which the header takes the place of the first two.
constexpr size_t kHeaderRects = 2;
static_assert(sizeof(RGNDATAHEADER) == kHeaderRects * sizeof(RECT));

// GDI's time for one list grows with the square of its length, so long ones are joined from halves.
constexpr size_t kLongestList = 256;

gdi::Region Combined(gdi::Region first, const gdi::Region& second, int mode)
{
    // CombineRgn accepts its target as a source. An empty result is NULLREGION, not ERROR, and
    // does not throw.
    if (CombineRgn(first.get(), first.get(), second.get(), mode) == ERROR) throw std::bad_alloc();
    return first;
}

} // namespace

RectList RectsOf(HRGN region)
{
    const DWORD bytes = GetRegionData(region, 0, nullptr);
    RectList rects(bytes / sizeof(RECT));
    // Even an empty region yields its header, so less than that means that the size query failed.
    if (rects.size() < kHeaderRects ||
        !GetRegionData(region, bytes, reinterpret_cast<RGNDATA*>(rects.data())))
        throw std::bad_alloc();
    rects.erase(rects.begin(), rects.begin() + kHeaderRects);
    return rects;
}

gdi::Region RegionOf(std::span<const RECT> rects)
{
    if (rects.size() > kLongestList) {
        // 257 rectangles become lists of 128 and 129, each short enough for a single call.
        const size_t half = rects.size() / 2;
        return Combined(RegionOf(rects.first(half)), RegionOf(rects.subspan(half)), RGN_OR);
    }
    struct {
        RGNDATAHEADER Header;
        RECT Rects[kLongestList];
    } data{.Header = {.dwSize = sizeof(RGNDATAHEADER), .iType = RDH_RECTANGLES, .nCount = rects.size()}};
    std::ranges::copy(rects, data.Rects);
    data.Header.rcBound = BoundsOf(rects);

    gdi::Region region(ExtCreateRegion(nullptr, sizeof data.Header + rects.size_bytes(),
                                       reinterpret_cast<const RGNDATA*>(&data)));
    if (!region) throw std::bad_alloc();
    return region;
}

RectList Complement(const RectList& rects, const RECT& bounds)
{
    return RectsOf(Combined(RegionOf({&bounds, 1}), RegionOf(rects), RGN_DIFF).get());
}

RECT BoundsOf(std::span<const RECT> rects)
{
    RECT bounds = rects.empty() ? RECT{} : rects.front();
    for (const RECT& rect : rects)
        bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                  std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
    return bounds;
}

LONG Scaled(LONG value, LONG offset, LONG numerator, LONG denominator)
{
    constexpr double kFarthest = 1 << 26;
    // Doubles keep the sum and the product from overflowing a LONG. The denominator must not be 0.
    // (5 + 0) * 1 / 2 is 2.5 and gives 3, since lround takes halves away from zero.
    const double exact = (static_cast<double>(value) + offset) * numerator / denominator;
    return std::lround(std::clamp(exact, -kFarthest, kFarthest));
}

} // namespace imaging
