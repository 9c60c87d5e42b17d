// The shapes that the steps of a gradient fill. Each uses the selected brush and no pen, and counts on the
// clip to cut off what passes the area's edge.
#pragma once

#include <windows.h>

struct GradientStep {
    HDC Dc;
    RECT Area;
    bool MirrorX;
    bool MirrorY;
    int Index;
    int Count;
};

// From the left edge, the top edge or the top-left corner to the opposite one.
void FillColumnStep(const GradientStep& step);
void FillRowStep(const GradientStep& step);
void FillDiagonalStep(const GradientStep& step);
void FillAngleStep(const GradientStep& step);

// From both of those at once to the middle.
void FillColumnPairStep(const GradientStep& step);
void FillRowPairStep(const GradientStep& step);
void FillDiagonalPairStep(const GradientStep& step);

// From the border to the centre.
void FillFrameStep(const GradientStep& step);
void FillEllipseStep(const GradientStep& step);

// Both ways round the centre, from one direction to the opposite one.
enum class ConeStart { Left, Right, Top, Bottom, TopLeft, BottomLeft, TopRight, BottomRight };
void FillConeStep(const GradientStep& step, ConeStart start);
