// The styles in which each quadrant moves in a direction of its own, the four taking turns.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/lane.h"
#include "engine/effects/steps.h"

#include <array>

inline constexpr int kQuadrantCount = 4;

// Directions 0 to 3 start from the right, left, bottom and top edge; 4 to 7 from the bottom-right,
// top-right, bottom-left and top-left corner.
inline constexpr int kFirstEdgeDirection = 0;
inline constexpr int kFirstCornerDirection = 4;

// Each array runs top-left, top-right, bottom-left, bottom-right.
struct EfxQuadrantLayout {
    int X[kQuadrantCount];
    int Y[kQuadrantCount];
    int Width[kQuadrantCount];
    int Height[kQuadrantCount];
    int Direction[kQuadrantCount];

    RECT AreaOf(int index) const { return gdi::RectAt({X[index], Y[index]}, {Width[index], Height[index]}); }
};
static_assert(sizeof(EfxQuadrantLayout) == 80);

// The right and the bottom quadrants take any odd column and row.
void EfxSplitQuadrants(const EfxContext& context, int topLeft, int topRight, int bottomLeft, int bottomRight,
                       EfxQuadrantLayout& layout);

// The four base-4 digits of a style's place in its range, the top-left quadrant's first.
constexpr std::array<int, kQuadrantCount> QuadrantDigits(int place)
{
    return {place / 64 % 4, place / 16 % 4, place / 4 % 4, place % 4};
}

// How a family moves from an edge, or from a corner.
struct QuadrantMovement {
    int (*Steps)(const EfxContext& context, const Lane& lane);
    LaneStep BeforeReport;
    LaneStep AfterReport;
};

// The usual thing to do after a report.
inline void WaitAfterStep(const EfxContext& context, const Lane&, int) { EfxDelay(context.Delay); }

// Each step of a quadrant is a step of the effect. A quadrant that has finished drops out of the round.
int TakeTurns(const EfxContext& context, const std::array<int, kQuadrantCount>& directions,
              const QuadrantMovement& fromEdge, const QuadrantMovement& fromCorner);

inline int TakeTurns(const EfxContext& context, const std::array<int, kQuadrantCount>& directions,
                     const QuadrantMovement& movement)
{
    return TakeTurns(context, directions, movement, movement);
}
