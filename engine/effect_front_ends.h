// Plays a paint effect for callers that hold a kernel bitmap or a fill rather than a source device context.
// The arguments from `effectStyle` on, and the result, are those of EfxPaintEffect.
#pragma once

#include "libraries/kernel/kernel.h"

#include <windows.h>

// Stretches `srcRect` of the bitmap, or all of it, into `dstRect`, and plays the part that the optional
// clips and the context's own leave visible. A transparent PALETTEINDEX is one of the bitmap's palette.
// Leaves the context's stretch mode at COLORONCOLOR.
int EfxPaintBitmapEffect(HDC dc, const KernelBitmap* bitmap, const RECT* srcRect, const RECT* srcClipRect,
                         const RECT* dstRect, const RECT* dstClipRect, int effectStyle, int grain, UINT delay,
                         int amplitude, int cycles, UINT pass, UINT maxPass, BOOL transparent,
                         COLORREF transparentColor, int wandThickness, COLORREF wandColor, DWORD rop);

// The same over all of the bitmap, with the picture taken from `shown` where it holds what the bitmap shows
// stretched into `dstRect`, at that size and shown as stored. The palette and the meaning of the transparent
// colour stay the bitmap's.
int EfxPaintShownBitmapEffect(HDC dc, const KernelBitmap* bitmap, const KernelBitmap* shown,
                              const RECT* dstRect, int effectStyle, int grain, UINT delay, int amplitude,
                              int cycles, UINT pass, UINT maxPass, BOOL transparent,
                              COLORREF transparentColor, int wandThickness, COLORREF wandColor, DWORD rop);

// The fill is solid `backColor` (0), a hatch (1 to 6) or a gradient style from `backColor` to `foreColor`.
int EfxPaintTransitionFill(HDC dc, const RECT& area, UINT fillStyle, COLORREF backColor, COLORREF foreColor,
                           UINT steps);

// Brings such a fill on as the new picture.
int EfxPaintTransition(HDC dc, UINT fillStyle, COLORREF backColor, COLORREF foreColor, UINT steps,
                       const RECT* rect, int effectStyle, int grain, UINT delay, int amplitude, int cycles,
                       UINT pass, UINT maxPass, BOOL transparent, COLORREF transparentColor,
                       int wandThickness, COLORREF wandColor, DWORD rop);
