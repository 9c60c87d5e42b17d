// The engine's rectangle operations in the form that fills a caller's record.
#pragma once

#include "platform/gdi/geometry.h"

#include <windows.h>

inline RECT* EfxLoadRect(RECT* rect, int left, int top, int right, int bottom)
{
    *rect = {left, top, right, bottom};
    return rect;
}

inline BOOL EfxRectIsEmpty(const RECT* rect) { return gdi::IsEmpty(*rect); }

// Writes the intersection, also an empty one, and answers whether the two overlap.
inline BOOL EfxRectOverlap(RECT* overlap, const RECT* a, const RECT* b)
{
    *overlap = gdi::Intersection(*a, *b);
    return !EfxRectIsEmpty(overlap);
}
