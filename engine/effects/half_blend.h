// Mixing a picture half and half with saved pixels, through rows of 24 bits per pixel from the top down.
// Each function answers RESULT_SUCCESS, RESULT_NO_MEMORY, or 0 when GDI did not transfer the rows.
#pragma once

#include <windows.h>

#include <span>

// How many bytes the rows of a picture take.
UINT RowBytesOf(SIZE size);

int EfxReadDcBits(HDC dc, SIZE size, std::span<BYTE> rows);
int EfxWriteDcBits(HDC dc, SIZE size, std::span<const BYTE> rows);

// `workRows` is room to work in.
int EfxBlendHalf(HDC dc, SIZE size, std::span<BYTE> workRows, std::span<const BYTE> savedRows);
