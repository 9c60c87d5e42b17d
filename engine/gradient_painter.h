// Fills a rectangle with a colour gradient, a solid colour or a hatch. Both painters leave the device
// context as they found it, and paint a bottom-up rectangle downward from its `top`.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

inline constexpr UINT GRADIENT_FIRST_STYLE = 1000;
inline constexpr UINT GRADIENT_MIN_STEPS = 2;
inline constexpr UINT GRADIENT_MAX_STEPS = 256;

inline constexpr UINT PATTERN_SOLID = 0;
inline constexpr UINT PATTERN_NONE = 1;
inline constexpr UINT PATTERN_FIRST_HATCH = 2;

// Paints `steps` flat colours. The styles are linear (1000 to 1015), angular (2000 to 2007), rectangular
// (3000, 3001), elliptical (4000, 4001) and conical (5000 to 5007).
int EfxPaintGradient(HDC dc, const RECT* rect, UINT gradientStyle, COLORREF startColor, COLORREF endColor,
                     UINT steps);

// The six hatches are horizontal, vertical, rising, falling, crossed and diagonally crossed lines of
// `foreColor` on `backColor`. A solid fill is of `backColor`.
int EfxPaintPattern(HDC dc, const RECT* rect, UINT fillStyle, COLORREF backColor, COLORREF foreColor);
