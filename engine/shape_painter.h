// Paints a figure with its fill, border, bevels, shadow and background over the picture on a device context.
#pragma once

#include "engine/shape_settings.h"
#include "libraries/result_codes.h"

#include <windows.h>

// The destination changes in one step, inside the rectangle only, and not at all on failure. The tiled
// background styles need `backgroundDc` and the tile's rectangle on it. `region` is the figure of
// SHAPE_STYLE_REGION, in the coordinates of `rect`.
int EfxDrawShape(HDC dc, UINT shapeStyle, const RECT* rect, COLORREF backColor, HDC backgroundDc,
                 const RECT* backgroundRect, UINT backgroundStyle, COLORREF foreColor, UINT fillStyle,
                 COLORREF borderColor, UINT borderStyle, int borderThickness, COLORREF innerHiliteColor,
                 COLORREF innerShadowColor, UINT innerStyle, int innerThickness, COLORREF outerHiliteColor,
                 COLORREF outerShadowColor, UINT outerStyle, int outerThickness, int shadowXDepth,
                 int shadowYDepth, COLORREF shadowColor, HRGN region);

// The palette that the shape's colours refer to.
HPALETTE EfxShapeDcPalette(HDC dc);
