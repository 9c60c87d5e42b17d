// Everything that decides how a shape looks.
#pragma once

#include "engine/shape_figures.h"

#include <windows.h>

// What fills the gaps that a hatched or patterned fill leaves.
inline constexpr UINT SHAPE_BACK_SEE_THROUGH = 0;
inline constexpr UINT SHAPE_BACK_OPAQUE = 1;
inline constexpr UINT SHAPE_BACK_DITHERED = 2;
inline constexpr UINT SHAPE_BACK_TILED = 3;
inline constexpr UINT SHAPE_BACK_TILED_DITHERED = 4;

// The six hatches are horizontal, vertical, falling, rising, crossed and diagonally crossed lines.
inline constexpr UINT SHAPE_FILL_SOLID = 0;
inline constexpr UINT SHAPE_FILL_HOLLOW = 1;
inline constexpr UINT SHAPE_FILL_FIRST_HATCH = 2;

// Dashes, dots, dash-dot and dash-dot-dot follow.
inline constexpr UINT SHAPE_BORDER_NONE = 0;
inline constexpr UINT SHAPE_BORDER_SOLID = 1;

inline constexpr UINT SHAPE_BEVEL_NONE = 0;
inline constexpr UINT SHAPE_BEVEL_INSET = 1;
inline constexpr UINT SHAPE_BEVEL_RAISED = 2;

struct ShapeBackground {
    UINT Style = SHAPE_BACK_SEE_THROUGH;
    COLORREF Color = 0;
    HDC TileDc = nullptr;
    RECT Tile{};
};

struct ShapeFill {
    UINT Style = SHAPE_FILL_SOLID;
    COLORREF Color = 0;
};

struct ShapeBorder {
    UINT Style = SHAPE_BORDER_NONE;
    int Thickness = 0;
    COLORREF Color = 0;
};

struct ShapeBevel {
    UINT Style = SHAPE_BEVEL_NONE;
    int Thickness = 0;
    COLORREF HiliteColor = 0;
    COLORREF ShadowColor = 0;

    COLORREF TopLeftColor() const { return Style == SHAPE_BEVEL_INSET ? ShadowColor : HiliteColor; }
    COLORREF BottomRightColor() const { return Style == SHAPE_BEVEL_INSET ? HiliteColor : ShadowColor; }
};

struct ShapeShadow {
    POINT Depth{};
    COLORREF Color = 0;
};

struct ShapeSettings {
    UINT Style = SHAPE_STYLE_RECTANGLE;
    RECT Rect{};
    HRGN Region = nullptr;
    ShapeBackground Background;
    ShapeFill Fill;
    ShapeBorder Border;
    ShapeBevel Inner;
    ShapeBevel Outer;
    ShapeShadow Shadow;
};
