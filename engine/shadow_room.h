// The room that a shadow takes from the rectangle it has to stay in.
#pragma once

#include <windows.h>

#include <algorithm>

// No picture is this large, and sums of a few such lengths cannot overflow.
inline constexpr LONG kLongestDepth = 1 << 20;

constexpr POINT ClampedDepth(POINT depth)
{
    return {std::clamp(depth.x, -kLongestDepth, kLongestDepth),
            std::clamp(depth.y, -kLongestDepth, kLongestDepth)};
}

// What is left for a thing whose copy, moved by `offset`, must lie in the rectangle too.
constexpr RECT LeavingRoomFor(RECT rect, POINT offset)
{
    (offset.x < 0 ? rect.left : rect.right) -= offset.x;
    (offset.y < 0 ? rect.top : rect.bottom) -= offset.y;
    return rect;
}
