// Draws the bare figure of a shape style with the pen, brush and fill mode that the caller has selected.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

// The styles that code has to tell apart. The others are polygons (3000 to 6004), pies (7001 to 7012 and
// 8001 to 8012), stars (from 9000), crosses (from 10000) and arrows (from 11000).
inline constexpr UINT SHAPE_STYLE_SQUARE = 1000;
inline constexpr UINT SHAPE_STYLE_ROUNDED_SQUARE = 1001;
inline constexpr UINT SHAPE_STYLE_RECTANGLE = 2000;
inline constexpr UINT SHAPE_STYLE_ROUNDED_RECTANGLE = 2001;
inline constexpr UINT SHAPE_STYLE_REGION = 6005;
inline constexpr UINT SHAPE_STYLE_CIRCLE = 7000;
inline constexpr UINT SHAPE_STYLE_ELLIPSE = 8000;

// The last five arguments serve SHAPE_STYLE_REGION alone: the region is scaled from `regionBounds` to the
// rectangle grown by the border, and framed unless the border's style or thickness is 0. Only that scaling
// can fail, with RESULT_NO_MEMORY. An unknown style draws nothing.
int EfxDrawShapeFigure(HDC dc, UINT shapeStyle, const RECT* rect, HRGN region, const RECT* regionBounds,
                       COLORREF frameColor, UINT borderStyle, int borderThickness);
