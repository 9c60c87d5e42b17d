// Paints a string in any of the twelve text styles, turned by any angle, filled with a colour or with a
// picture seen through the letters. The device context gets back every setting that it had.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

// The flag word. Its styles are flat (0), four reliefs of one pixel (1 to 4), a drop shadow (5), an
// extruded shadow (6), that with an outline (7), and the four reliefs at two pixels (8 to 11).
inline constexpr UINT EFX_TEXT_STYLE_MASK = 0x000F;
inline constexpr UINT EFX_TEXT_HORIZONTAL_MASK = 0x00F0;
inline constexpr UINT EFX_TEXT_LEFT = 0x0000;
inline constexpr UINT EFX_TEXT_HCENTER = 0x0010;
inline constexpr UINT EFX_TEXT_RIGHT = 0x0020;
inline constexpr UINT EFX_TEXT_VERTICAL_MASK = 0x0F00;
inline constexpr UINT EFX_TEXT_TOP = 0x0000;
inline constexpr UINT EFX_TEXT_VCENTER = 0x0100;
inline constexpr UINT EFX_TEXT_BOTTOM = 0x0200;
inline constexpr UINT EFX_TEXT_WORD_WRAP = 0x1000;

// The angle is in tenths of a degree, counter-clockwise; only at 0 are words wrapped and alignments checked.
// Without a font the context's own is used. With a `foregroundDc` the letters show its picture instead of
// `color`, the picture's origin lying at the rectangle's top-left corner.
int EfxDrawText(HDC dc, const char* text, const RECT* rect, int angle, UINT flags, int shadowXDepth,
                int shadowYDepth, COLORREF color, COLORREF shadowColor, COLORREF hiliteColor, HFONT font,
                HDC foregroundDc);

int EfxDrawTextUpright(HDC dc, const char* text, const RECT* rect, UINT flags, int shadowXDepth,
                       int shadowYDepth, COLORREF color, COLORREF shadowColor, COLORREF hiliteColor,
                       HFONT font, HDC foregroundDc);
