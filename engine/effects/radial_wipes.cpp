/*
 * Wipes the new picture in by drawing lines of blocks from a pivot to blocks that a walk visits in
 * turn. Each style names a walk, a pivot and a mirror, and one shared routine turns the walk into
 * numbered steps. Walks are worked in block offsets from the pivot; the change to pixels and the
 * mirroring come last, just before a blade is drawn.
 */
#include "engine/effects/radial_wipes.h"

#include "engine/effects/blade_walks.h"
#include "engine/effects/block_line.h"
#include "engine/effects/steps.h"

#include <algorithm>

namespace {

// Right and bottom pivots have no entry of their own, because mirroring the left and top ones
// produces them.
enum class Pivot { Centre, LeftEdge, TopEdge };
enum class Mirror { None, Across, UpDown };

POINT PositionOf(Pivot pivot, const EfxContext& context)
{
    // This is the top-left corner of the pivot's block, not its middle: a width of 100 with a
    // grain of 10 gives 45, so the block covers 45 to 54.
    return {pivot == Pivot::LeftEdge ? 0 : (context.Width - context.Grain) / 2,
            pivot == Pivot::TopEdge ? 0 : (context.Height - context.Grain) / 2};
}

BlockGrid GridAround(POINT pivot, const EfxContext& context)
{
    // Offsets count from the pivot's block as 0. The counts to the right and downwards start with
    // that block itself, hence the 1 taken off; those to the left and upwards do not include it.
    return {.Left = -BandCount(pivot.x, context.Grain),
            .Top = -BandCount(pivot.y, context.Grain),
            .Right = BandCount(context.Width - pivot.x, context.Grain) - 1,
            .Bottom = BandCount(context.Height - pivot.y, context.Grain) - 1};
}

POINT Mirrored(POINT block, Mirror mirror, const EfxContext& context)
{
    // The grain is taken off because a block is named by its top-left corner. With a width of 100
    // and a grain of 10, a block at 0 goes to 90 and still ends on the edge.
    return {mirror == Mirror::Across ? context.Width - context.Grain - block.x : block.x,
            mirror == Mirror::UpDown ? context.Height - context.Grain - block.y : block.y};
}

// The runs of a segment advance side by side, so its length is that of its longest run, not their
// sum. The segment must have at least one run.
int StepsOf(const Segment& segment) { return std::ranges::max(segment, {}, &Run::Count).Count; }

int Sweep(Walk (*walkOn)(const BlockGrid&), Pivot pivotAt, Mirror mirror, const EfxContext& context)
{
    // On a grid of one block every blade is a point, which the block line does not draw.
    if (context.Width <= context.Grain && context.Height <= context.Grain)
        return PlaySteps(context, 1, [&](int) { RevealAll(context); });

    const POINT pivot = PositionOf(pivotAt, context);
    const auto drawBlade = [&](POINT block) {
        // The pivot is mirrored along with the tip, as even a central one can shift: a width of
        // 101 with a grain of 10 puts it at 45, and its mirror image at 46.
        const POINT from = Mirrored(pivot, mirror, context);
        const POINT to =
            Mirrored(pivot + POINT{block.x * context.Grain, block.y * context.Grain}, mirror, context);
        EfxDrawBlockLine(context, from.x, from.y, to.x, to.y);
    };

    const Walk walk = walkOn(GridAround(pivot, context));
    int steps = 0;
    for (const Segment& segment : walk)
        steps += StepsOf(segment);

    return PlaySteps(context, steps, [&](int step) {
        // A step carries no memory of the one before, so its segment is found afresh. With
        // segments of 5 and 3 steps, step 6 becomes step 1 of the second. The search has no end
        // check and relies on the step being below the total counted above.
        auto segment = walk.begin();
        for (; step >= StepsOf(*segment); ++segment)
            step -= StepsOf(*segment);
        // A shorter run has no block left for the later steps: beside a run of 5, one of 3 draws
        // nothing at steps 3 and 4.
        for (const Run& run : *segment)
            if (step < run.Count) drawBlade(run.BlockAt(step));
    });
}

} // namespace

int EfxRadialSweepLeftClockwise(EfxContext& context)
{
    return Sweep(ClockwiseFromLeft, Pivot::Centre, Mirror::None, context);
}

int EfxRadialSweepLeftCounterClockwise(EfxContext& context)
{
    return Sweep(CounterClockwiseFromLeft, Pivot::Centre, Mirror::None, context);
}

// Mirroring moves the start from left to right and also reverses the turn, so the clockwise style
// takes the counterclockwise walk.
int EfxRadialSweepRightClockwise(EfxContext& context)
{
    return Sweep(CounterClockwiseFromLeft, Pivot::Centre, Mirror::Across, context);
}

int EfxRadialSweepRightCounterClockwise(EfxContext& context)
{
    return Sweep(ClockwiseFromLeft, Pivot::Centre, Mirror::Across, context);
}

int EfxRadialSweepTopClockwise(EfxContext& context)
{
    return Sweep(ClockwiseFromTop, Pivot::Centre, Mirror::None, context);
}

int EfxRadialSweepTopCounterClockwise(EfxContext& context)
{
    return Sweep(CounterClockwiseFromTop, Pivot::Centre, Mirror::None, context);
}

// The turn is reversed here too, by the mirror that swaps top and bottom.
int EfxRadialSweepBottomClockwise(EfxContext& context)
{
    return Sweep(CounterClockwiseFromTop, Pivot::Centre, Mirror::UpDown, context);
}

int EfxRadialSweepBottomCounterClockwise(EfxContext& context)
{
    return Sweep(ClockwiseFromTop, Pivot::Centre, Mirror::UpDown, context);
}

int EfxRadialFanLeftDownToUp(EfxContext& context)
{
    return Sweep(FanUpward, Pivot::LeftEdge, Mirror::None, context);
}

int EfxRadialFanLeftUpToDown(EfxContext& context)
{
    return Sweep(FanDownward, Pivot::LeftEdge, Mirror::None, context);
}

// Unlike the full sweeps, this keeps the walk of its left-hand twin: a mirror across moves the
// pivot to the right edge but leaves up and down alone.
int EfxRadialFanRightDownToUp(EfxContext& context)
{
    return Sweep(FanUpward, Pivot::LeftEdge, Mirror::Across, context);
}

int EfxRadialFanRightUpToDown(EfxContext& context)
{
    return Sweep(FanDownward, Pivot::LeftEdge, Mirror::Across, context);
}

int EfxRadialFanTopLeftToRight(EfxContext& context)
{
    return Sweep(FanRightward, Pivot::TopEdge, Mirror::None, context);
}

int EfxRadialFanTopRightToLeft(EfxContext& context)
{
    return Sweep(FanLeftward, Pivot::TopEdge, Mirror::None, context);
}

// Swapping top and bottom leaves left and right alone, so the walk is again that of the twin at
// the top.
int EfxRadialFanBottomLeftToRight(EfxContext& context)
{
    return Sweep(FanRightward, Pivot::TopEdge, Mirror::UpDown, context);
}

int EfxRadialFanBottomRightToLeft(EfxContext& context)
{
    return Sweep(FanLeftward, Pivot::TopEdge, Mirror::UpDown, context);
}

// The mirror serves just to reverse the turn, since a horizontal line through the centre falls
// back on its own row. This walk turns counterclockwise unmirrored, while the one from the
// vertical turns clockwise, so the mirrored style differs between the two pairs.
int EfxRadialTwoBladesHorizontalClockwise(EfxContext& context)
{
    return Sweep(PropellerFromHorizontal, Pivot::Centre, Mirror::Across, context);
}

int EfxRadialTwoBladesHorizontalCounterClockwise(EfxContext& context)
{
    return Sweep(PropellerFromHorizontal, Pivot::Centre, Mirror::None, context);
}

int EfxRadialTwoBladesVerticalClockwise(EfxContext& context)
{
    return Sweep(PropellerFromVertical, Pivot::Centre, Mirror::None, context);
}

int EfxRadialTwoBladesVerticalCounterClockwise(EfxContext& context)
{
    return Sweep(PropellerFromVertical, Pivot::Centre, Mirror::UpDown, context);
}

int EfxRadialTwoBladesLeftVerticalToHorizontal(EfxContext& context)
{
    return Sweep(ClosingOnRow, Pivot::LeftEdge, Mirror::None, context);
}

int EfxRadialTwoBladesLeftHorizontalToVertical(EfxContext& context)
{
    return Sweep(OpeningFromRow, Pivot::LeftEdge, Mirror::None, context);
}

// The row through the pivot stays a row under this mirror, so closing on it still ends
// horizontally.
int EfxRadialTwoBladesRightVerticalToHorizontal(EfxContext& context)
{
    return Sweep(ClosingOnRow, Pivot::LeftEdge, Mirror::Across, context);
}

int EfxRadialTwoBladesRightHorizontalToVertical(EfxContext& context)
{
    return Sweep(OpeningFromRow, Pivot::LeftEdge, Mirror::Across, context);
}

int EfxRadialTwoBladesTopHorizontalToVertical(EfxContext& context)
{
    return Sweep(ClosingOnColumn, Pivot::TopEdge, Mirror::None, context);
}

int EfxRadialTwoBladesTopVerticalToHorizontal(EfxContext& context)
{
    return Sweep(OpeningFromColumn, Pivot::TopEdge, Mirror::None, context);
}

int EfxRadialTwoBladesBottomHorizontalToVertical(EfxContext& context)
{
    return Sweep(ClosingOnColumn, Pivot::TopEdge, Mirror::UpDown, context);
}

int EfxRadialTwoBladesBottomVerticalToHorizontal(EfxContext& context)
{
    return Sweep(OpeningFromColumn, Pivot::TopEdge, Mirror::UpDown, context);
}

// These two need separate walks: either mirror maps a central row to a row and a column to a
// column, so neither could turn one style into the other.
int EfxRadialFourBladesHorizontalToVertical(EfxContext& context)
{
    return Sweep(FourFromRow, Pivot::Centre, Mirror::None, context);
}

int EfxRadialFourBladesVerticalToHorizontal(EfxContext& context)
{
    return Sweep(FourFromColumn, Pivot::Centre, Mirror::None, context);
}
