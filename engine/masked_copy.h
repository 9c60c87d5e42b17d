// Copies that leave part of the destination as it is.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

// Combines the source with the destination by `rop` where the monochrome mask is black.
int EfxMaskedBlit(HDC dc, int x, int y, int cx, int cy, HDC srcDc, int srcX, int srcY, HDC maskDc, int maskX,
                  int maskY, DWORD rop);

// Combines the source with the destination by `rop` except where it shows the transparent colour, which may
// be a PALETTEINDEX of the source's palette.
int EfxComposeTransparent(HDC dc, int x, int y, int cx, int cy, HDC srcDc, int srcX, int srcY,
                          COLORREF transparentColor, DWORD rop);
