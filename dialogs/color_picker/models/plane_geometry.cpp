/*
 * Supplies the plane geometry of the models: rounding, lines by slope and intercept, their
 * crossings, points at a distance along a line, and polar points. A vertical line carries
 * kVerticalSlope as a marker, which the functions must test for before they calculate with a
 * slope. Angles run anticlockwise from the right, although y grows downwards.
 */
#include "dialogs/color_picker/models/plane_geometry.h"

#include "platform/gdi/geometry.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Which pixel a polar point falls on depends on these very digits.
constexpr double kPi = 3.14159265358;
constexpr double kHalfTurnsPerDegree = 0.005555555555555556;
constexpr double kHalfTurn = 180;

POINT Rounded(double x, double y) { return {DlgRoundByFirstDecimal(x), DlgRoundByFirstDecimal(y)}; }

POINT PointAtX(const AxisLine& line, double x) { return Rounded(x, line.Slope * x + line.Intercept); }

// The upper point first; on a line that is not vertical, the right one.
std::pair<POINT, POINT> PointsAtDistance(POINT from, POINT to, double distance)
{
    if (from.x == to.x) {
        const POINT down{0, static_cast<int>(std::abs(distance))};
        return {from - down, from + down};
    }
    const AxisLine line = LineThrough(from, DlgLineSlope(from, to));
    const double x = from.x;
    // With a slope of m, a run of r along x covers r * sqrt(m * m + 1) of the line. From (10, 10)
    // to (14, 13) the slope is 0.75, so a distance of 5 gives 25 / 1.5625 = 16, a root of 8, and
    // the points (14, 13) and (6, 7).
    const double runSquared = distance * distance / (line.Slope * line.Slope + 1);
    const double root = std::sqrt(4 * x * x - 4 * (x * x - runSquared));
    const auto pointAt = [&](double at) {
        return POINT{static_cast<int>(at), static_cast<int>(line.Slope * at + line.Intercept)};
    };
    return {pointAt((2 * x + root) / 2), pointAt((2 * x - root) / 2)};
}

} // namespace

int DlgRoundByFirstDecimal(double value)
{
    const int whole = static_cast<int>(value);
    const int tenths = static_cast<int>(10 * value - 10.0 * whole);
    if (std::abs(tenths) < 5) return whole;
    return tenths > 0 ? whole + 1 : whole - 1;
}

double DlgPointDistance(POINT a, POINT b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

double DlgLineSlope(POINT a, POINT b)
{
    return a.x == b.x ? kVerticalSlope : static_cast<double>(b.y - a.y) / (b.x - a.x);
}

// A vertical line has no single crossing with the y axis, so its origin's y stands in.
double DlgLineIntercept(const AxisLine& line)
{
    return line.Slope == kVerticalSlope ? line.OriginY : line.OriginY - line.OriginX * line.Slope;
}

AxisLine LineThrough(POINT point, double slope)
{
    AxisLine line{static_cast<double>(point.x), static_cast<double>(point.y), slope};
    // The intercept is worked out from the other fields, which must be set by then.
    line.Intercept = DlgLineIntercept(line);
    return line;
}

POINT DlgIntersectLines(const AxisLine& first, const AxisLine& second)
{
    // Parallel lines give (0, 0), which a caller cannot tell from a real crossing there. Two
    // vertical lines end here too, so at most one is left for the tests below.
    if (first.Slope == second.Slope) return {};
    if (first.Slope == kVerticalSlope) return PointAtX(second, first.OriginX);
    if (second.Slope == kVerticalSlope) return PointAtX(first, second.OriginX);

    const double y =
        (first.Intercept * second.Slope - first.Slope * second.Intercept) / (second.Slope - first.Slope);
    // A horizontal line has that y everywhere, so it cannot tell the x.
    const AxisLine& sloping = first.Slope != 0 ? first : second;
    return Rounded((y - sloping.Intercept) / sloping.Slope, y);
}

// Of the two points at that distance from the start, takes the first if it lies within the limit
// of both ends. Otherwise the second is returned without a test of its own.
POINT DlgPointOnLine(POINT from, POINT to, double distance, double limit)
{
    // Worked out from the intercept, the start may come out a hair short and be cut to the row above.
    if (distance == 0) return from;
    const auto [first, second] = PointsAtDistance(from, to, distance);
    return DlgPointDistance(first, from) <= limit && DlgPointDistance(first, to) <= limit ? first : second;
}

double DlgDegToRad(double degrees) { return degrees * kHalfTurnsPerDegree * kPi; }

double DlgRadToDeg(double radians) { return radians / kPi * kHalfTurn; }

// The y difference is taken upwards, so a point above the centre has a positive angle and one
// below it a negative one, in radians from -pi to pi.
double DlgPointAngle(POINT point, POINT centre)
{
    return point == centre ? 0 : std::atan2(centre.y - point.y, point.x - centre.x);
}

// Sine and cosine are worked out once here, so that many radii at one angle, as along a spoke of
// the wheel, don't repeat them.
Ray::Ray(POINT centre, double degrees)
    : centre_(centre), cosine_(std::cos(DlgDegToRad(degrees))), sine_(std::sin(DlgDegToRad(degrees)))
{
}

POINT DlgPolarPoint(double degrees, double radius, POINT centre) { return Ray(centre, degrees).At(radius); }
