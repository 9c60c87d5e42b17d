/*
 * Uncovers the new picture in bands or blocks that advance from an edge or a corner. A public
 * function names the start, a helper turns it into a Lane, and PlayFrom or PlaySteps drives a
 * painter with the step number. Painters work in lane terms, distance from the start and position
 * across, so the same one serves every direction. The four plain edge wipes may also carry a wand,
 * whose handles live in the context while the wipe plays.
 */
#include "engine/effects/straight_wipes.h"

#include "engine/effects/quadrants.h"
#include "engine/effects/steps.h"
#include "engine/effects/wand.h"
#include "platform/scope_exit.h"

#include <algorithm>

namespace {

// The wand is drawn after the band and starts where the band ends. No step has to erase it: the
// next band and the wand drawn beyond that cover the old one, even when it is thicker than Grain.
// With Grain 10 and thickness 25, a wand at 30 to 55 gives way to a band at 30 to 40 and a wand at
// 40 to 65.
void WipeBandBehindWand(const EfxContext& context, const Lane& lane, int step)
{
    WipeBand(context, lane, step);
    const int front = Band(step, context.Grain).End;
    const RECT wand = lane.Place({front, front + std::min(context.WandThickness, lane.Length())});
    gdi::Blit(context.Dc, gdi::Moved(wand, context.Corner()), context.WandDc, {}, context.Rop);
}

int WipeFrom(Edge start, EfxContext& context)
{
    if (context.WandThickness == 0) return PlayFrom(start, WipeBand, context);

    const bool upright = start == Edge::Left || start == Edge::Right;
    const int made = upright ? EfxCreateWand(context, context.WandThickness, context.Height)
                             : EfxCreateWand(context, context.Width, context.WandThickness);
    if (made != RESULT_SUCCESS) return made;
    // Set up only once the wand exists, as a failed creation puts nothing in the context to free.
    // It runs after PlayFrom, whatever that answers.
    const ScopeExit deleteWand([&] { EfxDeleteWand(context); });
    return PlayFrom(start, WipeBandBehindWand, context);
}

int WipeDiagonallyFrom(Corner start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    return PlaySteps(context, DiagonalCount(context, lane),
                     [&](int step) { WipeDiagonal(context, lane, step); });
}

int WipeInterlaced(Edge start, BandOrder order, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int bands = StepsAlong(context, lane);
    return PlaySteps(context, bands,
                     [&](int step) { WipeBand(context, lane, BandAtStep(order, step, bands)); });
}

// The lane is cut lengthwise into stripes; this reveals one block in every second of them.
void WipeEveryOtherStripe(const EfxContext& context, const Lane& lane, int firstStripe, int block)
{
    for (int stripe = firstStripe; stripe < BandCount(lane.Breadth(), context.Grain); stripe += 2)
        Reveal(context, lane.Place(Band(block, context.Grain), Band(stripe, context.Grain)));
}

// Both edges must lie on one axis, since the even lane's block count serves both passes. With 8
// blocks there are 16 steps: step 3 reveals block 3 of stripes 0, 2, 4 and so on, step 11 reveals
// block 3 of stripes 1, 3, 5.
int WipeStripesInTurn(Edge evenStart, Edge oddStart, const EfxContext& context)
{
    const Lane even(context.Bounds(), evenStart);
    const Lane odd(context.Bounds(), oddStart);
    const int blocks = StepsAlong(context, even);
    return PlaySteps(context, 2 * blocks, [&](int step) {
        WipeEveryOtherStripe(context, step < blocks ? even : odd, step / blocks, step % blocks);
    });
}

// Both sets advance in the same step, the odd stripes from the far end, so the two fronts pass
// each other halfway.
void WipeOpposedStripes(const EfxContext& context, const Lane& lane, int step)
{
    WipeEveryOtherStripe(context, lane, 0, step);
    WipeEveryOtherStripe(context, lane.Reversed(), 1, step);
}

} // namespace

void WipeBand(const EfxContext& context, const Lane& lane, int band)
{
    Reveal(context, lane.Place(Band(band, context.Grain)));
}

void WipeDiagonal(const EfxContext& context, const Lane& lane, int diagonal)
{
    // A block's band along the lane and its stripe across add up to `diagonal`: 3 gives (3,0),
    // (2,1), (1,2), (0,3). The cap keeps stripes within the breadth, while late diagonals can
    // still name blocks past the lane's length.
    const int stripes = std::min(diagonal + 1, BandCount(lane.Breadth(), context.Grain));
    for (int stripe = 0; stripe < stripes; ++stripe)
        Reveal(context, lane.Place(Band(diagonal - stripe, context.Grain), Band(stripe, context.Grain)));
}

int DiagonalCount(const EfxContext& context, const Lane& lane)
{
    // For a lane of 40 by 20 and Grain 10 this gives 6, though the far corner block (3,1) already
    // falls on diagonal 4.
    return BandCount(lane.Length() + lane.Breadth(), context.Grain);
}

int EfxWipeLeftToRight(EfxContext& context) { return WipeFrom(Edge::Left, context); }

int EfxWipeRightToLeft(EfxContext& context) { return WipeFrom(Edge::Right, context); }

int EfxWipeTopToBottom(EfxContext& context) { return WipeFrom(Edge::Top, context); }

int EfxWipeBottomToTop(EfxContext& context) { return WipeFrom(Edge::Bottom, context); }

int EfxWipeDiagonalFromTopLeft(EfxContext& context) { return WipeDiagonallyFrom(Corner::TopLeft, context); }

int EfxWipeDiagonalFromBottomLeft(EfxContext& context)
{
    return WipeDiagonallyFrom(Corner::BottomLeft, context);
}

int EfxWipeDiagonalFromTopRight(EfxContext& context) { return WipeDiagonallyFrom(Corner::TopRight, context); }

int EfxWipeDiagonalFromBottomRight(EfxContext& context)
{
    return WipeDiagonallyFrom(Corner::BottomRight, context);
}

int EfxWipeAlternateRowsFromLeft(EfxContext& context)
{
    return WipeStripesInTurn(Edge::Left, Edge::Left, context);
}

int EfxWipeAlternateColumnsFromTop(EfxContext& context)
{
    return WipeStripesInTurn(Edge::Top, Edge::Top, context);
}

int EfxWipeAlternateRowsFromLeftThenRight(EfxContext& context)
{
    return WipeStripesInTurn(Edge::Left, Edge::Right, context);
}

int EfxWipeAlternateColumnsFromTopThenBottom(EfxContext& context)
{
    return WipeStripesInTurn(Edge::Top, Edge::Bottom, context);
}

int EfxWipeInterlacedColumnsFromLeft(EfxContext& context)
{
    return WipeInterlaced(Edge::Left, BandOrder::Interlaced, context);
}

int EfxWipeInterlacedColumnsFromRight(EfxContext& context)
{
    return WipeInterlaced(Edge::Right, BandOrder::Interlaced, context);
}

int EfxWipeInterlacedRowsFromTop(EfxContext& context)
{
    return WipeInterlaced(Edge::Top, BandOrder::Interlaced, context);
}

int EfxWipeInterlacedRowsFromBottom(EfxContext& context)
{
    return WipeInterlaced(Edge::Bottom, BandOrder::Interlaced, context);
}

int EfxWipeInterlacedColumnsFromLeftThenRight(EfxContext& context)
{
    return WipeInterlaced(Edge::Left, BandOrder::InterlacedAndBack, context);
}

int EfxWipeInterlacedColumnsFromRightThenLeft(EfxContext& context)
{
    return WipeInterlaced(Edge::Right, BandOrder::InterlacedAndBack, context);
}

int EfxWipeInterlacedRowsFromTopThenBottom(EfxContext& context)
{
    return WipeInterlaced(Edge::Top, BandOrder::InterlacedAndBack, context);
}

int EfxWipeInterlacedRowsFromBottomThenTop(EfxContext& context)
{
    return WipeInterlaced(Edge::Bottom, BandOrder::InterlacedAndBack, context);
}

int EfxWipeRowsFromLeftAndRight(EfxContext& context)
{
    return PlayFrom(Edge::Left, WipeOpposedStripes, context);
}

int EfxWipeColumnsFromTopAndBottom(EfxContext& context)
{
    return PlayFrom(Edge::Top, WipeOpposedStripes, context);
}

int EfxWipeQuadrants(EfxContext& context, int /*reserved*/, int topLeft, int topRight, int bottomLeft,
                     int bottomRight)
{
    // Each quadrant brings its own direction: those from an edge play the first trio, those from a
    // corner the second.
    return TakeTurns(context, {topLeft, topRight, bottomLeft, bottomRight},
                     {StepsAlong, WipeBand, WaitAfterStep}, {DiagonalCount, WipeDiagonal, WaitAfterStep});
}
