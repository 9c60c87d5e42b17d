/*
 * Splits the rectangle into four quadrants and plays them in rounds, one step of each unfinished
 * quadrant per round. A direction number picks both the lane a quadrant travels and the movement
 * used on it. Step counts are settled before the first round, because the progress object needs
 * their total.
 */
#include "engine/effects/quadrants.h"

#include <algorithm>

namespace {

struct Quadrant {
    Lane Course;
    // Refers to the caller's movement, so a Quadrant must not outlive the call that made it.
    const QuadrantMovement& Movement;
    int Steps;
};

Lane LaneOf(const EfxQuadrantLayout& layout, int index)
{
    // The order of both tables is the numbering of directions, which is not checked here: a value
    // outside 0 to 7 would read past them.
    constexpr Edge kEdges[] = {Edge::Right, Edge::Left, Edge::Bottom, Edge::Top};
    constexpr Corner kCorners[] = {Corner::BottomRight, Corner::TopRight, Corner::BottomLeft,
                                   Corner::TopLeft};

    const RECT area = layout.AreaOf(index);
    const int direction = layout.Direction[index];
    if (direction < kFirstCornerDirection) return {area, kEdges[direction]};
    return {area, kCorners[direction - kFirstCornerDirection]};
}

} // namespace

void EfxSplitQuadrants(const EfxContext& context, int topLeft, int topRight, int bottomLeft, int bottomRight,
                       EfxQuadrantLayout& layout)
{
    // A width of 101 gives 50 and 51, so the halves meet without a gap.
    const int left = context.Width / 2;
    const int right = context.Width - left;
    const int top = context.Height / 2;
    const int bottom = context.Height - top;
    layout = {
        .X = {0, left, 0, left},
        .Y = {0, 0, top, top},
        .Width = {left, right, left, right},
        .Height = {top, top, bottom, bottom},
        .Direction = {topLeft, topRight, bottomLeft, bottomRight},
    };
}

int TakeTurns(const EfxContext& context, const std::array<int, kQuadrantCount>& directions,
              const QuadrantMovement& fromEdge, const QuadrantMovement& fromCorner)
{
    EfxQuadrantLayout layout;
    EfxSplitQuadrants(context, directions[0], directions[1], directions[2], directions[3], layout);
    const auto quadrantAt = [&](int index) {
        const Lane lane = LaneOf(layout, index);
        const QuadrantMovement& movement = directions[index] < kFirstCornerDirection ? fromEdge : fromCorner;
        return Quadrant{lane, movement, movement.Steps(context, lane)};
    };
    const Quadrant quadrants[] = {quadrantAt(0), quadrantAt(1), quadrantAt(2), quadrantAt(3)};

    int steps = 0;
    int rounds = 0;
    // Steps of 5, 5, 3 and 3 make a total of 16 but 5 rounds; in the last two rounds the lower
    // quadrants are passed over without advancing the progress.
    for (const Quadrant& quadrant : quadrants) {
        steps += quadrant.Steps;
        rounds = std::max(rounds, quadrant.Steps);
    }

    StepProgress progress(steps);
    for (int round = 0; round < rounds; ++round) {
        for (const Quadrant& quadrant : quadrants) {
            if (!progress.MayGoOn()) return progress.Result();
            if (round >= quadrant.Steps) continue;
            quadrant.Movement.BeforeReport(context, quadrant.Course, round);
            // The movement's second half is skipped when the advance answers false, and the check
            // at the top of the loop then decides whether to leave.
            if (progress.Advance()) quadrant.Movement.AfterReport(context, quadrant.Course, round);
        }
    }
    return progress.Result();
}
