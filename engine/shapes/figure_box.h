// The box in which a figure keeps its proportions, and places in it that do not depend on its size.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>

// The denominator of the proportions that are not simple fractions.
inline constexpr int kFractionUnit = 32767;

struct Fraction {
    int Numerator;
    int Denominator;

    constexpr int Of(std::int64_t length) const { return static_cast<int>(length * Numerator / Denominator); }
};

enum class FigureBox { Whole, Square, LyingTriangle, UprightTriangle, Pentagon };

// The largest box of that kind that fits, centred in the rectangle.
RECT BoxIn(const RECT& rect, FigureBox kind);

enum class SideShare {
    Half,
    Quarter,
    Eighth,
    ThreeEighths,
    OctagonCut,
    PentagonShoulder,
    PentagonFoot,
    Count
};

// A place along one axis of a box, or a distance: an edge, some pixels, and so many of each share of the
// side. Every share is truncated on its own, so two quarters are not always a half.
struct BoxMeasure {
    bool FarEdge = false;
    std::int8_t Pixels = 0;
    std::array<std::int8_t, static_cast<std::size_t>(SideShare::Count)> Shares{};
};

constexpr BoxMeasure MeasureOf(SideShare share)
{
    BoxMeasure distance;
    distance.Shares[static_cast<std::size_t>(share)] = 1;
    return distance;
}

constexpr BoxMeasure operator*(int times, BoxMeasure distance)
{
    for (std::int8_t& count : distance.Shares)
        count *= times;
    return distance;
}

constexpr BoxMeasure operator+(BoxMeasure place, const BoxMeasure& distance)
{
    for (std::size_t share = 0; share < place.Shares.size(); ++share)
        place.Shares[share] += distance.Shares[share];
    return place;
}

constexpr BoxMeasure operator-(const BoxMeasure& place, const BoxMeasure& distance)
{
    return place + -1 * distance;
}

POINT PointIn(const RECT& box, const BoxMeasure& x, const BoxMeasure& y);
