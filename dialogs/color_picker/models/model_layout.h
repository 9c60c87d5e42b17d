// Where a colour model has its picture, its bar and their marks, in client pixels.
#pragma once

#include <windows.h>

enum class PictureShape { Field, Wheel, Cube };

struct ModelLayout {
    RECT PictureRect;
    RECT BarRect;
    int MarkerHalfSize;
    SIZE BarMarkerSize;
};

ModelLayout ComputeLayout(SIZE control, PictureShape shape);

RECT MarkerAround(const ModelLayout& layout, POINT centre);

// A bar runs from its maximum at the top down to 0. A point beyond an end counts as that end.
RECT BarMarkerAt(const ModelLayout& layout, int value, int maximum);
int BarValueAt(const RECT& bar, int y, int maximum);

// The lowest values are marked on the far edges of a part, so a press counts there too.
constexpr RECT WithFarEdges(const RECT& part)
{
    return {part.left, part.top, part.right + 1, part.bottom + 1};
}
