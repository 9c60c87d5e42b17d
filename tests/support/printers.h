// Lets a failed expectation show Windows' geometric types as numbers.
#pragma once

#include "platform/gdi/geometry.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const POINT& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const SIZE& size)
{
    return out << size.cx << " x " << size.cy;
}

inline std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << POINT{rect.left, rect.top} << " to " << POINT{rect.right, rect.bottom};
}
