// Solid rectangles and one-pixel frames, drawn with the stock brush so that nothing has to be created.
#pragma once

#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"

#include <windows.h>

namespace gdi {

inline void FillSolid(HDC dc, const RECT& area, COLORREF color)
{
    if (IsEmpty(area)) return;
    const ScopedSetting<COLORREF, SetDCBrushColor> brushColor(dc, color);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Just inside the rectangle. The two corners where the colours meet have the second.
inline void Frame3d(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (IsEmpty(rect)) return;
    FillSolid(dc, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    FillSolid(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillSolid(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

inline void Frame(HDC dc, const RECT& rect, COLORREF color) { Frame3d(dc, rect, color, color); }

} // namespace gdi
