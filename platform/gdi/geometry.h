// Rectangles, points and sizes as values. A rectangle's far corner is exclusive.
#pragma once

#include <windows.h>

#include <algorithm>
#include <span>

constexpr bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
constexpr bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr POINT operator+(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }
constexpr POINT operator-(POINT a, POINT b) { return {a.x - b.x, a.y - b.y}; }
constexpr POINT operator-(POINT point) { return {-point.x, -point.y}; }

namespace gdi {

constexpr int Width(const RECT& rect) { return rect.right - rect.left; }
constexpr int Height(const RECT& rect) { return rect.bottom - rect.top; }
constexpr int ShorterSide(const RECT& rect) { return std::min(Width(rect), Height(rect)); }
constexpr SIZE SizeOf(const RECT& rect) { return {Width(rect), Height(rect)}; }
constexpr POINT TopLeft(const RECT& rect) { return {rect.left, rect.top}; }
constexpr POINT Centre(const RECT& rect)
{
    return {rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
}
constexpr bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

constexpr bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

constexpr RECT RectOf(SIZE size) { return {0, 0, size.cx, size.cy}; }

constexpr RECT RectAt(POINT corner, SIZE size)
{
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

constexpr RECT Moved(const RECT& rect, POINT by)
{
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

constexpr RECT Inflated(const RECT& rect, int dx, int dy)
{
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT Shrunk(const RECT& rect, int by) { return Inflated(rect, -by, -by); }

constexpr RECT Normalised(const RECT& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

// Rectangles that do not meet give one that IsEmpty, but not one of zeros.
constexpr RECT Intersection(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Of at least one point. The last row and column of points lie on its far edges.
constexpr RECT BoundingBox(std::span<const POINT> points)
{
    RECT box = RectAt(points.front(), {});
    for (const POINT& point : points)
        box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
               std::max(box.bottom, point.y)};
    return box;
}

} // namespace gdi
