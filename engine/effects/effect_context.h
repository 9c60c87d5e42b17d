// What every effect is given, and the copies that it makes with it. Effects work in coordinates relative to
// the destination rectangle, which are also those of the new picture and of their work pictures.
#pragma once

#include "libraries/result_codes.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/geometry.h"

#include <windows.h>

struct EfxContext {
    HDC Dc;
    int X;
    int Y;
    int Width;
    int Height;
    HDC SrcDc;
    int SrcX;
    int SrcY;
    int EffectStyle;
    int Grain;
    DWORD Rop;
    UINT Delay;
    int WandThickness;
    COLORREF WandColor;
    HDC WandDc;
    HBITMAP WandBitmap;
    HGDIOBJ WandOldBitmap;

    POINT Corner() const { return {X, Y}; }
    POINT SourceCorner() const { return {SrcX, SrcY}; }
    SIZE Size() const { return {Width, Height}; }
    RECT Bounds() const { return {0, 0, Width, Height}; }
};
static_assert(sizeof(EfxContext) == 17 * 4);

// Answers RESULT_SUCCESS, a failure code, or the status callback's refusal.
using Effect = int (*)(EfxContext& context);

// Copies into `area` the new picture's piece of the same size whose corner lies at `from` in it.
inline void ShowNewPicture(const EfxContext& context, const RECT& area, POINT from)
{
    gdi::Blit(context.Dc, gdi::Moved(area, context.Corner()), context.SrcDc, context.SourceCorner() + from,
              context.Rop);
}

// Copies `area` of the new picture to the same place in the destination.
inline void Reveal(const EfxContext& context, const RECT& area)
{
    ShowNewPicture(context, area, gdi::TopLeft(area));
}

inline void RevealAll(const EfxContext& context) { Reveal(context, context.Bounds()); }

// Shows a whole work picture.
inline void ShowFrame(const EfxContext& context, HDC frame)
{
    gdi::Blit(context.Dc, gdi::RectAt(context.Corner(), context.Size()), frame, {}, context.Rop);
}

// Fills a work picture with what the destination shows now.
inline void CopyOldPicture(const EfxContext& context, HDC work)
{
    gdi::Blit(work, context.Bounds(), context.Dc, context.Corner());
}

// Copies an area of the new picture to the same place in a work picture.
inline void CopyNewPicture(const EfxContext& context, HDC work, const RECT& area)
{
    gdi::Blit(work, area, context.SrcDc, context.SourceCorner() + gdi::TopLeft(area));
}
