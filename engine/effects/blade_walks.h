// The ways that the blades of the radial wipes take along the border of a grid of blocks.
#pragma once

#include <windows.h>

#include <array>

// The outermost columns and rows, counted in blocks from the pivot.
struct BlockGrid {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

// A straight stretch of the border that the tip of one blade visits.
struct Run {
    POINT First;
    POINT Heading;
    int Count;

    POINT BlockAt(int step) const { return {First.x + step * Heading.x, First.y + step * Heading.y}; }
};

// One run for each blade. A blade with a shorter run waits for the others.
using Segment = std::array<Run, 4>;
using Walk = std::array<Segment, 5>;

// One blade about the centre.
Walk ClockwiseFromLeft(const BlockGrid& grid);
Walk CounterClockwiseFromLeft(const BlockGrid& grid);
Walk ClockwiseFromTop(const BlockGrid& grid);
Walk CounterClockwiseFromTop(const BlockGrid& grid);

// One blade about the middle of the left edge, or of the top edge.
Walk FanUpward(const BlockGrid& grid);
Walk FanDownward(const BlockGrid& grid);
Walk FanRightward(const BlockGrid& grid);
Walk FanLeftward(const BlockGrid& grid);

// Two blades about the centre: counter-clockwise from the horizontal, clockwise from the vertical.
Walk PropellerFromHorizontal(const BlockGrid& grid);
Walk PropellerFromVertical(const BlockGrid& grid);

// A pair of blades meeting at the pivot's row or column, as scissors do, or parting from it.
Walk ClosingOnRow(const BlockGrid& grid);
Walk OpeningFromRow(const BlockGrid& grid);
Walk ClosingOnColumn(const BlockGrid& grid);
Walk OpeningFromColumn(const BlockGrid& grid);

// Four blades about the centre.
Walk FourFromRow(const BlockGrid& grid);
Walk FourFromColumn(const BlockGrid& grid);
