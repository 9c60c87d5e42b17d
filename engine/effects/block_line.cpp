/*
 * Steps along the line's longer axis one grain at a time, carrying the slope's remainder in whole
 * numbers, and reveals each level stretch of blocks through a lane.
 */
#include "engine/effects/block_line.h"

#include "engine/effects/lane.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

struct LanePoint {
    int Along;
    int Across;
};

// Neighbouring blocks that lie level with each other are copied as one.
void RevealBlocks(const EfxContext& context, const Lane& lane, LanePoint from, LanePoint to)
{
    if (to.Along < from.Along) std::swap(from, to);
    const int grain = context.Grain;
    const int length = to.Along - from.Along;
    const int side = to.Across < from.Across ? -1 : 1;
    const std::int64_t rise = std::int64_t{std::abs(to.Across - from.Across)} * grain;
    // From (0, 0) to (40, 10) with a grain of 10, rise is 100, so each block shifts by 2 and
    // carries 20 of 40 over, which puts the blocks at 0, 2, 5, 7 and 10.
    const int risePerBlock = rise / length;
    const int remainderPerBlock = rise % length;

    LanePoint run = from;
    int error = 0;
    for (int next = from.Along + grain; run.Along <= to.Along; next += grain) {
        int shift = risePerBlock;
        error += remainderPerBlock;
        if (error >= length) {
            error -= length;
            ++shift;
        }
        if (shift == 0 && next <= to.Along) continue;
        Reveal(context, lane.Place({run.Along, next}, {run.Across, run.Across + grain}));
        run = {next, run.Across + side * shift};
    }
}

} // namespace

int EfxDrawBlockLine(const EfxContext& context, int x0, int y0, int x1, int y1)
{
    // Taking the longer axis, and skipping equal ends, keeps the length that RevealBlocks divides
    // by above 0.
    if (std::abs(x1 - x0) < std::abs(y1 - y0))
        RevealBlocks(context, {context.Bounds(), Edge::Top}, {y0, x0}, {y1, x1});
    else if (x0 != x1)
        RevealBlocks(context, {context.Bounds(), Edge::Left}, {x0, y0}, {x1, y1});
    return RESULT_SUCCESS;
}
