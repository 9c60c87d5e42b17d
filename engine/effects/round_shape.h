// The geometry of one circle or ellipse that shrinks to the centre of a rectangle or travels out of it.
#pragma once

#include <windows.h>

enum class Outline { Circle, Ellipse };

// Where a shape goes while it closes. The halves of a pair set out from the middle.
enum class ShapePath {
    Centre,
    Leftward,
    Rightward,
    Upward,
    Downward,
    MiddleToLeft,
    MiddleToRight,
    MiddleToTop,
    MiddleToBottom,
};

// A position on the path is a radius for the centre path, and a coordinate for the others.
class RoundShape {
public:
    // The shape is sized for the rectangle and a margin on the sides that it does not travel towards.
    RoundShape(Outline outline, ShapePath path, SIZE rectangle, int margin);

    bool IsCentred() const { return path_ == ShapePath::Centre; }
    // Where it covers the most of the rectangle, and where it has left it or vanished.
    int CoveringPosition() const;
    int GonePosition() const;
    RECT BoxAt(int position) const;

private:
    bool IsHorizontal() const;
    int FullRadius() const;
    int PathLength() const;
    int Diameter() const;
    RECT CentredBox(int radius) const;

    Outline outline_;
    ShapePath path_;
    RECT working_;
};
