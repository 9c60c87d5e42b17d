/*
 * Rolls the new picture out along lanes: the whole rectangle, two opposed halves or four
 * quadrants. At each step the mirrored back of the roll is drawn, the delay passes, and only then
 * does WipeBand lay the band flat, so the wait falls between the two drawings. Whole and halves go
 * through Roll; the quadrants hand the same pieces to TakeTurns.
 */
#include "engine/effects/roll.h"

#include "engine/effects/quadrants.h"
#include "engine/effects/steps.h"
#include "engine/effects/straight_wipes.h"

#include <algorithm>
#include <span>

namespace {

// WandThickness, when set, is the radius itself and escapes the cap. Otherwise a longer side of
// 300 gives 60 / 2 = 30, and one of 640 gives 128, capped to 80, so 40.
int RollRadius(const EfxContext& context)
{
    constexpr int kLargestDiameter = 80;
    if (context.WandThickness != 0) return context.WandThickness;
    return std::min(std::max(context.Width, context.Height) / 5, kLargestDiameter) / 2;
}

// Just ahead of the part that lies flat, the back of the roll shows the next stretch mirrored.
void DrawRoll(const EfxContext& context, const Lane& lane, int step)
{
    const int flat = step * context.Grain;
    const int radius = std::min(RollRadius(context), (lane.Length() - flat) / 2);
    const int fold = flat + radius;
    for (int line = 0; line < radius; ++line)
        ShowNewPicture(context, lane.Place(Band(-1 - line, 1, fold)),
                       gdi::TopLeft(lane.Place(Band(line, 1, fold))));
}

// Waits before it returns, so that a WipeBand that follows does not cover the mirrored lines at
// once.
void DrawRollAndWait(const EfxContext& context, const Lane& lane, int step)
{
    DrawRoll(context, lane, step);
    EfxDelay(context.Delay);
}

// The lanes are equally long and roll together.
int Roll(std::span<const Lane> lanes, const EfxContext& context)
{
    // One wait per step serves all the lanes. The report comes after the bands are flat, so a
    // refusal never leaves the current band mirrored.
    return RunSteps(StepsAlong(context, lanes.front()), [&](int step) {
        for (const Lane& lane : lanes)
            DrawRoll(context, lane, step);
        EfxDelay(context.Delay);
        for (const Lane& lane : lanes)
            WipeBand(context, lane, step);
    });
}

int RollFrom(Edge start, const EfxContext& context)
{
    const Lane whole[] = {{context.Bounds(), start}};
    return Roll(whole, context);
}

int RollHalves(Edge firstStart, const EfxContext& context)
{
    return Roll(Lane(context.Bounds(), firstStart).OpposedHalves(), context);
}

} // namespace

int EfxRollFromLeft(EfxContext& context) { return RollFrom(Edge::Left, context); }

int EfxRollFromRight(EfxContext& context) { return RollFrom(Edge::Right, context); }

int EfxRollFromTop(EfxContext& context) { return RollFrom(Edge::Top, context); }

int EfxRollFromBottom(EfxContext& context) { return RollFrom(Edge::Bottom, context); }

int EfxRollTopFromRightBottomFromLeft(EfxContext& context) { return RollHalves(Edge::Right, context); }

int EfxRollTopFromLeftBottomFromRight(EfxContext& context) { return RollHalves(Edge::Left, context); }

int EfxRollLeftFromBottomRightFromTop(EfxContext& context) { return RollHalves(Edge::Bottom, context); }

int EfxRollLeftFromTopRightFromBottom(EfxContext& context) { return RollHalves(Edge::Top, context); }

int EfxRollQuadrants(EfxContext& context, int /*reserved*/, int topLeft, int topRight, int bottomLeft,
                     int bottomRight)
{
    return TakeTurns(context, {topLeft, topRight, bottomLeft, bottomRight},
                     {StepsAlong, DrawRollAndWait, WipeBand});
}
