// GDI's block transfers, taking rectangles and points.
#pragma once

#include "platform/gdi/geometry.h"

#include <windows.h>

namespace gdi {

// Copies what has its top-left corner at `from` on the source into `area`. An empty area copies nothing,
// where GDI would take reversed corners as a mirrored rectangle.
inline void Blit(HDC dc, const RECT& area, HDC source, POINT from, DWORD rop = SRCCOPY)
{
    if (!IsEmpty(area))
        BitBlt(dc, area.left, area.top, Width(area), Height(area), source, from.x, from.y, rop);
}

// Fills an area with the selected brush, or by another operation that needs no source.
inline void PatternBlit(HDC dc, const RECT& area, DWORD rop = PATCOPY)
{
    if (!IsEmpty(area)) PatBlt(dc, area.left, area.top, Width(area), Height(area), rop);
}

} // namespace gdi
