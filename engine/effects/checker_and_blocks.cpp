/*
 * Turns a step number into the square blocks that are revealed next, for three families of
 * patterns. The exported functions only choose an edge or a corner and hand it on with the context
 * to the checker, serpentine or spiral code. That code does its sums for one orientation and
 * leaves it to a Lane to turn the result, so another direction needs no new arithmetic.
 */
#include "engine/effects/checker_and_blocks.h"

#include "engine/effects/steps.h"

#include <algorithm>

namespace {

enum class SecondPass { SameWay, Back };

// In each band the first pass lays the cells that are even or odd as the band's own number is, and
// the second pass lays the others, so the two together fill the area without laying a cell twice.
int Checker(Edge start, SecondPass secondPass, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int bands = StepsAlong(context, lane);
    return PlaySteps(context, 2 * bands, [&](int step) {
        const int pass = step / bands;
        // With 4 bands, step 5 belongs to pass 1. It lays band 1 if both passes run the same way,
        // and band 8 - 1 - 5 = 2 on the way back, which starts at band 3, where the first pass
        // ended.
        const int band = pass == 1 && secondPass == SecondPass::Back ? 2 * bands - 1 - step : step % bands;
        for (int cell = (band + pass) % 2; cell < BandCount(lane.Breadth(), context.Grain); cell += 2)
            Reveal(context, lane.Place(Band(band, context.Grain), Band(cell, context.Grain)));
    });
}

int Serpentine(Edge start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int blocksPerBand = BandCount(lane.Breadth(), context.Grain);
    return PlaySteps(context, StepsAlong(context, lane) * blocksPerBand, [&](int step) {
        const int band = step / blocksPerBand;
        // Odd bands use the same numbers in the flipped lane, which makes the path turn at the end
        // of each band: with 5 blocks to a band, step 7 is block 2 of band 1, counted from the far
        // end.
        const Lane run = band % 2 == 0 ? lane : lane.Flipped();
        Reveal(context, run.Place(Band(band, context.Grain), Band(step % blocksPerBand, context.Grain)));
    });
}

// Lays the sides of a spiral that is worked out as if it began at the top left and ran clockwise.
class SpiralSides {
public:
    SpiralSides(const EfxContext& context, Corner start) : context_(context), view_(context.Bounds(), start)
    {
    }

    // Block by block from one end of the side, with a wait after each.
    void Lay(const RECT& side, Edge from) const
    {
        // A side without area costs no wait. Both spirals rely on this when one dimension is used
        // up before the other.
        if (gdi::IsEmpty(side)) return;
        const Lane lane(side, from);
        for (int index = 0; index < StepsAlong(context_, lane); ++index) {
            const RECT block = lane.Place(Band(index, context_.Grain));
            // Up to here the block is in top-left terms; view_ turns it to the real start corner,
            // and takes the x range first and the y range second.
            Reveal(context_, view_.Place({block.left, block.right}, {block.top, block.bottom}));
            EfxDelay(context_.Delay);
        }
    }

private:
    // Held by reference, so the context must outlive this object.
    const EfxContext& context_;
    Lane view_;
};

// Takes a band off an edge of the area, and gives that band.
RECT CutOff(RECT& area, Edge edge, int grain)
{
    const Lane lane(area, edge);
    // The last band may be thinner than the grain: a length of 10 at a grain of 16 gives a band of
    // 10 and leaves the area empty.
    const int depth = std::min(grain, lane.Length());
    area = lane.Place({depth, lane.Length()});
    return lane.Place({0, depth});
}

int SpiralIn(Corner start, const EfxContext& context)
{
    const SpiralSides sides(context, start);
    RECT open = context.Bounds();
    // A ring takes one grain off the left and one off the right, so the width is counted in double
    // grains.
    return RunSteps(BandCount(context.Width, 2 * context.Grain), [&](int) {
        // Each cut shrinks the open area before the next is made, so no corner is laid twice. In
        // 100 by 60 at a grain of 16, the top takes rows 0 to 16, the right side then starts at
        // row 16, and the bottom ends at column 84.
        sides.Lay(CutOff(open, Edge::Top, context.Grain), Edge::Left);
        sides.Lay(CutOff(open, Edge::Right, context.Grain), Edge::Top);
        sides.Lay(CutOff(open, Edge::Bottom, context.Grain), Edge::Right);
        sides.Lay(CutOff(open, Edge::Left, context.Grain), Edge::Bottom);
    });
}

int SpiralOut(Corner start, const EfxContext& context)
{
    const SpiralSides sides(context, start);
    const int grain = context.Grain;
    // The same margin on all sides leaves a middle strip about one grain thick: 100 by 60 at a
    // grain of 16 gives a margin of 22 and a strip from (22, 22) to (78, 38).
    const int margin = std::max(std::min(context.Width, context.Height) - grain, 0) / 2;
    RECT laid{margin, margin, context.Width - margin, std::min(margin + grain, context.Height)};
    // A ring's own top band is laid only by the ring after it, hence the one more. In a tall area
    // the way down from the strip is the longer one and decides.
    const int rings = std::max(BandCount(margin, grain) + 1, BandCount(context.Height - laid.bottom, grain));
    return RunSteps(rings, [&](int) {
        const RECT grown = gdi::Intersection(gdi::Inflated(laid, grain, grain), context.Bounds());
        sides.Lay({laid.left, laid.top, laid.right, std::min(laid.top + grain, laid.bottom)}, Edge::Left);
        sides.Lay({laid.right, laid.top, grown.right, laid.bottom}, Edge::Top);
        sides.Lay({laid.left, laid.bottom, grown.right, grown.bottom}, Edge::Right);
        sides.Lay({grown.left, laid.top, laid.left, grown.bottom}, Edge::Bottom);
        // The new top side is the first that the next ring lays.
        laid = grown;
    });
}

} // namespace

int EfxCheckerRowsFromTop(EfxContext& context) { return Checker(Edge::Top, SecondPass::SameWay, context); }

int EfxCheckerRowsFromBottom(EfxContext& context)
{
    return Checker(Edge::Bottom, SecondPass::SameWay, context);
}

int EfxCheckerColumnsFromLeft(EfxContext& context)
{
    return Checker(Edge::Left, SecondPass::SameWay, context);
}

int EfxCheckerColumnsFromRight(EfxContext& context)
{
    return Checker(Edge::Right, SecondPass::SameWay, context);
}

int EfxCheckerRowsFromTopThenBottom(EfxContext& context)
{
    return Checker(Edge::Top, SecondPass::Back, context);
}

int EfxCheckerRowsFromBottomThenTop(EfxContext& context)
{
    return Checker(Edge::Bottom, SecondPass::Back, context);
}

int EfxCheckerColumnsFromLeftThenRight(EfxContext& context)
{
    return Checker(Edge::Left, SecondPass::Back, context);
}

int EfxCheckerColumnsFromRightThenLeft(EfxContext& context)
{
    return Checker(Edge::Right, SecondPass::Back, context);
}

int EfxBlocksSerpentineFromTop(EfxContext& context) { return Serpentine(Edge::Top, context); }

int EfxBlocksSerpentineFromBottom(EfxContext& context) { return Serpentine(Edge::Bottom, context); }

int EfxBlocksSerpentineFromLeft(EfxContext& context) { return Serpentine(Edge::Left, context); }

int EfxBlocksSerpentineFromRight(EfxContext& context) { return Serpentine(Edge::Right, context); }

int EfxBlocksSpiralInClockwise(EfxContext& context) { return SpiralIn(Corner::TopLeft, context); }

int EfxBlocksSpiralOutClockwise(EfxContext& context) { return SpiralOut(Corner::TopLeft, context); }

// Seen from the top right, the clockwise sides are mirrored left to right, which reverses the
// turn.
int EfxBlocksSpiralInCounterClockwise(EfxContext& context) { return SpiralIn(Corner::TopRight, context); }

int EfxBlocksSpiralOutCounterClockwise(EfxContext& context) { return SpiralOut(Corner::BottomLeft, context); }
