// The two mitred corners in which the lit sides of a bevel meet its shaded ones.
#pragma once

#include <windows.h>

// `lit` is the bevelled rectangle moved up and to the left by the bevel's width.
void EfxDrawBevel(HDC dc, const RECT* lit, int width, COLORREF hiliteColor, COLORREF shadowColor, HPEN pen);
