/*
 * Translates between colour components and points of a cube drawn flat, with three axes running
 * from its centre. Project goes from components to the points of a box; HitTestFace and
 * ComponentsAt go back from a pressed point, and DraggedComponent from a dragged handle. Both ways
 * rest on AxisLength, which stands for a component's maximum.
 */
#include "dialogs/color_picker/models/cube_geometry.h"

#include "platform/gdi/geometry.h"

#include <algorithm>

CubeGeometry::CubeGeometry(const RECT& picture, const CubeComponents& maxima)
    : origin_(gdi::TopLeft(picture)), maxima_(maxima), CubeCentre(gdi::Centre(picture))
{
    const LONG lowerEnds = picture.top + gdi::Height(picture) * 3 / 4;
    AxisEnd = {{{CubeCentre.x, picture.top}, {picture.left, lowerEnds}, {picture.right, lowerEnds}}};
    for (const int axis : kCubeAxes) {
        AxisLength[axis] = DlgPointDistance(CubeCentre, AxisEnd[axis]);
        Axis[axis] = LineThrough(CubeCentre, DlgLineSlope(AxisEnd[axis], CubeCentre));
    }
}

// Rounding depends on where the origin lies. Handles and corners are worked out from the picture's corner,
// so that they fall on the same pixels of the picture wherever it is shown.
POINT CubeGeometry::HandleAt(int axis, int component) const
{
    // With a maximum of 255 and an axis 100 long, a component of 51 lies 20 from the centre.
    const int distance = static_cast<int>(component * AxisLength[axis] / maxima_[axis]);
    return origin_ +
           DlgPointOnLine(CubeCentre - origin_, AxisEnd[axis] - origin_, distance, AxisLength[axis]);
}

POINT CubeGeometry::CornerOf(CubeFace face, POINT firstHandle, POINT secondHandle) const
{
    // A line through each handle, parallel to the other handle's axis, closes the parallelogram.
    return origin_ + DlgIntersectLines(LineThrough(firstHandle - origin_, Axis[face.Second].Slope),
                                       LineThrough(secondHandle - origin_, Axis[face.First].Slope));
}

POINT CubeGeometry::FarCornerOf(POINT corner12, POINT corner23) const
{
    // Corner12 moves along the right axis and Corner23 along the up axis; they meet at the corner
    // of the box opposite the centre.
    return CornerOf(kRightFace, corner12, corner23);
}

CubeBox CubeGeometry::Project(const CubeComponents& components) const
{
    CubeBox box{.CentrePoint = CubeCentre,
                .Handle1 = HandleAt(kUpAxis, components[kUpAxis]),
                .Handle2 = HandleAt(kLeftAxis, components[kLeftAxis]),
                .Handle3 = HandleAt(kRightAxis, components[kRightAxis])};
    box.Corner12 = CornerOf(kLeftFace, box.Handle1, box.Handle2);
    box.Corner23 = CornerOf(kLowerFace, box.Handle2, box.Handle3);
    box.Corner13 = CornerOf(kRightFace, box.Handle1, box.Handle3);
    box.ColorPoint = FarCornerOf(box.Corner12, box.Corner23);
    return box;
}

std::optional<CubeFace> CubeGeometry::HitTestFace(POINT point) const
{
    const bool onLeft = point.x <= CubeCentre.x;
    const int side = onLeft ? kLeftAxis : kRightAxis;
    const int otherSide = onLeft ? kRightAxis : kLeftAxis;
    const auto isBeyondSide = [&](POINT foot) {
        return onLeft ? foot.x < AxisEnd[side].x : foot.x > AxisEnd[side].x;
    };

    // Dropping the point vertically onto the side axis tells the faces apart: below the foot is
    // the lower face, otherwise the upper one on that side.
    const POINT foot = FootOn(side, point, kUpAxis);
    if (isBeyondSide(foot)) return std::nullopt;
    if (point.y > foot.y) {
        // One test is enough: in the left half the share on the left axis is at least as large as
        // that on the right, and in the right half it is the other way round.
        if (isBeyondSide(FootOn(side, point, otherSide))) return std::nullopt;
        return kLowerFace;
    }
    if (FootOn(kUpAxis, point, side).y < AxisEnd[kUpAxis].y) return std::nullopt;
    return CubeFace{kUpAxis, side};
}

CubeComponents CubeGeometry::ComponentsAt(CubeFace face, POINT point) const
{
    // A foot that was rounded to a pixel may lie just beyond the end of its axis.
    const auto componentOn = [&](int axis, int along) {
        const double distance = DlgPointDistance(FootOn(axis, point, along), CubeCentre);
        // Truncated, not rounded: 25 along an axis of 100 with a maximum of 255 gives 63.
        return std::min(static_cast<int>(distance * maxima_[axis] / AxisLength[axis]), maxima_[axis]);
    };
    CubeComponents components{};
    components[face.First] = componentOn(face.First, face.Second);
    components[face.Second] = componentOn(face.Second, face.First);
    return components;
}

int CubeGeometry::DraggedComponent(int axis, POINT handle, POINT pointer) const
{
    // Just one pointer coordinate counts, y for the up axis and x for the side axes, and it stops
    // at the centre.
    const PerAxis<POINT> wanted = {{{CubeCentre.x, std::min(pointer.y, CubeCentre.y)},
                                    {std::min(pointer.x, CubeCentre.x), handle.y},
                                    {std::max(pointer.x, CubeCentre.x), handle.y}}};
    const double share = DlgPointDistance(wanted[axis], CubeCentre) / AxisLength[axis];
    return share < 1 ? static_cast<int>(share * maxima_[axis]) : maxima_[axis];
}

POINT CubeGeometry::FootOn(int axis, POINT point, int along) const
{
    // The lines have no ends, so a foot may lie beyond the axis; callers must check or clamp.
    return DlgIntersectLines(Axis[axis], LineThrough(point, Axis[along].Slope));
}
