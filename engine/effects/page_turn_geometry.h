// The geometry of the page turn: a band that widens about a diagonal, and the two corners that it leaves.
// It is worked in single precision, which decides where some points fall.
#pragma once

#include <windows.h>

#include <array>

enum class Diagonal { Rising, Falling };

struct PagePoint {
    float X;
    float Y;
};

// How far the band's edges move along the horizontal and the vertical sides for each unit of progress.
struct PageScale {
    float X;
    float Y;
};

struct PageFrame {
    // The corner on the left, whose second and third points are the ends of the fold line.
    std::array<POINT, 3> LeftCorner;
    std::array<POINT, 3> RightCorner;
    std::array<POINT, 6> Band;
};

PageScale ScaleOfPage(SIZE size);

PageFrame EfxPageTurnGeometry(SIZE size, int progress, PageScale scale, Diagonal diagonal);

// The far fold is the left corner's fold line mirrored through the centre.
enum class Fold { Left, Far };

// Where the line through the centre and (x, y) meets a fold; false when either line is vertical. Lines
// that are parallel give a point that is infinite or not a number.
bool EfxPageTurnIntersect(POINT centre, const std::array<POINT, 3>& leftCorner, double x, double y, Fold fold,
                          PagePoint& crossing);

// Exchanges the crossings at the angles, in degrees, that point towards the far fold.
void EfxPageTurnOrderPoints(float angle, PagePoint& a, PagePoint& b, Diagonal diagonal);
