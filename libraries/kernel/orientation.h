// The eight ways to lay a picture down. Flips and quarter turns are among them, as are the view perspectives.
#pragma once

#include "libraries/kernel/kernel.h"
#include "platform/gdi/geometry.h"

#include <windows.h>

namespace imaging {

// Rows become columns first; the result is then mirrored.
struct Orientation {
    bool Transposed = false;
    bool MirroredX = false;
    bool MirroredY = false;

    constexpr bool operator==(const Orientation&) const = default;

    constexpr Orientation Inverse() const
    {
        return Transposed ? Orientation{.Transposed = true, .MirroredX = MirroredY, .MirroredY = MirroredX}
                          : *this;
    }

    constexpr Orientation Then(Orientation next) const
    {
        return {.Transposed = Transposed != next.Transposed,
                .MirroredX = (next.Transposed ? MirroredY : MirroredX) != next.MirroredX,
                .MirroredY = (next.Transposed ? MirroredX : MirroredY) != next.MirroredY};
    }

    constexpr SIZE Apply(SIZE picture) const { return Transposed ? SIZE{picture.cy, picture.cx} : picture; }

    // Where a pixel or a rectangle of a picture of the given size comes to lie.
    constexpr POINT Apply(POINT pixel, SIZE picture) const
    {
        const SIZE size = Apply(picture);
        if (Transposed) pixel = {pixel.y, pixel.x};
        return {MirroredX ? size.cx - 1 - pixel.x : pixel.x, MirroredY ? size.cy - 1 - pixel.y : pixel.y};
    }

    constexpr RECT Apply(RECT rect, SIZE picture) const
    {
        const SIZE size = Apply(picture);
        if (Transposed) rect = {rect.top, rect.left, rect.bottom, rect.right};
        if (MirroredX) rect = {size.cx - rect.right, rect.top, size.cx - rect.left, rect.bottom};
        if (MirroredY) rect = {rect.left, size.cy - rect.bottom, rect.right, size.cy - rect.top};
        return rect;
    }
};

constexpr bool IsPerspective(int value)
{
    return value >= KRN_VIEW_TOP_LEFT && value <= KRN_VIEW_LEFT_BOTTOM;
}

// What takes an image from the way it is stored to the way it is shown.
constexpr Orientation OrientationOf(int viewPerspective)
{
    switch (viewPerspective) {
    case KRN_VIEW_TOP_RIGHT: return {.MirroredX = true};
    case KRN_VIEW_BOTTOM_RIGHT: return {.MirroredX = true, .MirroredY = true};
    case KRN_VIEW_BOTTOM_LEFT: return {.MirroredY = true};
    case KRN_VIEW_LEFT_TOP: return {.Transposed = true};
    case KRN_VIEW_RIGHT_TOP: return {.Transposed = true, .MirroredX = true};
    case KRN_VIEW_RIGHT_BOTTOM: return {.Transposed = true, .MirroredX = true, .MirroredY = true};
    case KRN_VIEW_LEFT_BOTTOM: return {.Transposed = true, .MirroredY = true};
    default: return {};
    }
}

// What takes an image stored in one perspective to the same image stored in another.
constexpr Orientation BetweenPerspectives(int from, int to)
{
    return from == to ? Orientation{} : OrientationOf(from).Then(OrientationOf(to).Inverse());
}

} // namespace imaging
