// Regions as plain rectangles, which cost no GDI call to make, move or fill.
#pragma once

#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <windows.h>

#include <span>
#include <vector>

namespace imaging {

// None is empty and none overlaps another.
using RectList = std::vector<RECT>;

// Each throws when GDI refuses.
RectList RectsOf(HRGN region);
gdi::Region RegionOf(std::span<const RECT> rects);
RectList Complement(const RectList& rects, const RECT& bounds);

// All zero for no rectangles.
RECT BoundsOf(std::span<const RECT> rects);

// What `map` makes of each rectangle, without those that it leaves empty.
template <typename Map>
RectList Mapped(const RectList& rects, Map map)
{
    RectList result;
    result.reserve(rects.size());
    for (const RECT& rect : rects)
        if (const RECT mapped = map(rect); !gdi::IsEmpty(mapped)) result.push_back(mapped);
    return result;
}

// (value + offset) * numerator / denominator, rounded and held within the coordinates that GDI takes.
LONG Scaled(LONG value, LONG offset, LONG numerator, LONG denominator);

} // namespace imaging
