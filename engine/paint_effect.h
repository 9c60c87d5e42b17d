// The entry of the effects engine: brings a new picture onto a rectangle as a numbered paint effect.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

// Blocks until the last step, reporting progress to the kernel's status callback. Answers RESULT_SUCCESS,
// a failure code, or the answer with which the callback stopped it.
//
// `grain` is the step size in pixels and `delay` the wait after a step in milliseconds. Only the waves read
// `amplitude` and `cycles`. With a `maxPass` above 1, one call draws only the dither cells of its `pass`,
// which counts from 1. A transparent colour and `rop` are applied once, before the first step.
int EfxPaintEffect(HDC dc, int x, int y, int width, int height, HDC srcDc, int srcX, int srcY,
                   int effectStyle, int grain, UINT delay, int amplitude, int cycles, UINT pass, UINT maxPass,
                   BOOL transparent, COLORREF transparentColor, int wandThickness, COLORREF wandColor,
                   DWORD rop);
