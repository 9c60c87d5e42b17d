// The brushes that share out a picture's pixels among the passes of an ordered dither.
#pragma once

#include <windows.h>

// The raster operation that copies the source where the brush is white and keeps the rest.
inline constexpr DWORD ROP_SOURCE_WHERE_PATTERN = 0x00CA0749;

// A monochrome 8 x 8 brush with the cells of one pass set, or NULL; the caller deletes it. Passes count
// from 0, and together they set every cell once.
HBRUSH EfxMakeDitherBrush(UINT pass, UINT lastPass);
