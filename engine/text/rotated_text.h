// Lines of text at an angle, which the system's formatted text output cannot lay out.
#pragma once

#include <windows.h>

// A copy of the font, or without one of the context's, turned by `*angle` tenths of a degree; that then
// receives the new font's own angle. The caller owns the font, which is NULL on failure.
HFONT EfxCreateAngledFont(HDC dc, HFONT font, int* angle);

// Aligns the lines as an upright block by the EFX_TEXT flags, turns the block about its centre by the angle
// of the selected font, moves it by (dx, dy) and clips it to the rectangle. Only a carriage return starts a
// new line: what follows a lone line feed is drawn over the same line.
void EfxDrawRotatedTextLines(HDC dc, int dx, int dy, const RECT* rect, const char* text, UINT flags);
