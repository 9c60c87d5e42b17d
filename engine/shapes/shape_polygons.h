// The vertices of the figures that have straight edges, other than the square and the rectangle.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

struct FigureOutline {
    static constexpr int kMostPoints = 64;

    std::array<POINT, kMostPoints> Points{};
    int Count = 0;
};

// Nothing for a style that is not such a figure.
std::optional<FigureOutline> PolygonOutline(UINT shapeStyle, const RECT& rect);
