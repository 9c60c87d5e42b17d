// A colour cube as seen with its zero corner nearest: from the middle of the picture one axis points up and
// the other two slant down, one to each side.
#pragma once

#include "dialogs/color_picker/models/plane_geometry.h"

#include <windows.h>

#include <array>
#include <optional>

inline constexpr int kUpAxis = 0;
inline constexpr int kLeftAxis = 1;
inline constexpr int kRightAxis = 2;
inline constexpr int kCubeAxes[] = {kUpAxis, kLeftAxis, kRightAxis};

template <typename T>
using PerAxis = std::array<T, std::size(kCubeAxes)>;

using CubeComponents = PerAxis<int>;

// The face between two axes, on which the third component is 0.
struct CubeFace {
    int First;
    int Second;

    bool operator==(const CubeFace&) const = default;
};

inline constexpr CubeFace kLeftFace{kUpAxis, kLeftAxis};
inline constexpr CubeFace kLowerFace{kLeftAxis, kRightAxis};
inline constexpr CubeFace kRightFace{kUpAxis, kRightAxis};

// The box that a colour spans: a handle on each axis, a corner on each face, and the far corner.
struct CubeBox {
    POINT CentrePoint;
    POINT Handle1;
    POINT Corner12;
    POINT Handle2;
    POINT Corner23;
    POINT ColorPoint;
    POINT Corner13;
    POINT Handle3;
};

class CubeGeometry {
public:
    // Points come and go in the rectangle's coordinates.
    CubeGeometry(const RECT& picture, const CubeComponents& maxima);

    POINT Centre() const { return CubeCentre; }
    const PerAxis<POINT>& AxisEnds() const { return AxisEnd; }
    int Maximum(int axis) const { return maxima_[axis]; }

    POINT HandleAt(int axis, int component) const;
    // The point of a face that lies opposite the centre between two handles.
    POINT CornerOf(CubeFace face, POINT firstHandle, POINT secondHandle) const;
    POINT FarCornerOf(POINT corner12, POINT corner23) const;
    CubeBox Project(const CubeComponents& components) const;

    std::optional<CubeFace> HitTestFace(POINT point) const;
    // Of the colour that a face shows at the point.
    CubeComponents ComponentsAt(CubeFace face, POINT point) const;
    // The upright axis takes the pointer's y. The others take its x, with the y that their handle has now.
    int DraggedComponent(int axis, POINT handle, POINT pointer) const;

private:
    // Where a line from the point, parallel to the axis `along`, meets the other axis.
    POINT FootOn(int axis, POINT point, int along) const;

    POINT origin_;
    CubeComponents maxima_;
    POINT CubeCentre;
    PerAxis<POINT> AxisEnd;
    PerAxis<double> AxisLength{};
    PerAxis<AxisLine> Axis{};
};
