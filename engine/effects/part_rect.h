// A part of the rectangle that is animated on its own.
#pragma once

#include "platform/gdi/geometry.h"

#include <windows.h>

struct EfxPartRect {
    int X;
    int Y;
    int Width;
    int Height;
    int SourceX; // where the part lies in the new picture
    int SourceY;

    static constexpr EfxPartRect At(const RECT& area)
    {
        return {area.left, area.top, gdi::Width(area), gdi::Height(area), area.left, area.top};
    }

    constexpr RECT Area() const { return gdi::RectAt({X, Y}, {Width, Height}); }

    // Where a point of the rectangle lies in the new picture.
    constexpr POINT InSource(POINT point) const { return point + POINT{SourceX - X, SourceY - Y}; }
};
static_assert(sizeof(EfxPartRect) == 24);
