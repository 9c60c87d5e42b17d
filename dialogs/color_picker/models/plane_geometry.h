// Distances, lines and angles among pixels, whose y grows downwards. Angles turn counter-clockwise from the
// right as they are seen.
#pragma once

#include <windows.h>

inline constexpr double kVerticalSlope = 1000000.0;

struct AxisLine {
    double OriginX;
    double OriginY;
    double Slope;
    double Intercept; // y where x is 0
};

// Halves round away from zero.
int DlgRoundByFirstDecimal(double value);

double DlgPointDistance(POINT a, POINT b);

double DlgLineSlope(POINT a, POINT b);
// OriginY for a vertical line.
double DlgLineIntercept(const AxisLine& line);
AxisLine LineThrough(POINT point, double slope);

// (0, 0) for parallel lines.
POINT DlgIntersectLines(const AxisLine& first, const AxisLine& second);

// Of the line's two points at that distance from `from`, the one that lies within `limit` of both ends: with
// the length of the line for a limit, the one towards `to`.
POINT DlgPointOnLine(POINT from, POINT to, double distance, double limit);

double DlgDegToRad(double degrees);
double DlgRadToDeg(double radians);

// In radians, from -pi to pi; 0 for the centre itself.
double DlgPointAngle(POINT point, POINT centre);

// A direction from a centre, for finding many points along it.
class Ray {
public:
    Ray(POINT centre, double degrees);

    // Fractions are cut towards the centre.
    POINT At(double radius) const
    {
        return {centre_.x + static_cast<int>(cosine_ * radius), centre_.y - static_cast<int>(sine_ * radius)};
    }

private:
    POINT centre_;
    double cosine_;
    double sine_;
};

POINT DlgPolarPoint(double degrees, double radius, POINT centre);
