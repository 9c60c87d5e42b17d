/*
 * Lists the border blocks that the blades of each radial wipe point at, in the order of their
 * visit. Only some walks are written out; the others run one of these through Transposed. Runs in
 * one segment advance together, and the next segment begins one block past the corner where the
 * last one ended, so that a blade does not visit the corner twice. Segments and runs missing from
 * a list are zeroed, and their Count of 0 makes them empty.
 */
#include "engine/effects/blade_walks.h"

#include <algorithm>
#include <utility>

namespace {

// Both ends belong to a run. One that starts beyond its end is empty.
Run Down(int column, int from, int to) { return {{column, from}, {0, 1}, std::max(to - from + 1, 0)}; }
Run Up(int column, int from, int to) { return {{column, from}, {0, -1}, std::max(from - to + 1, 0)}; }
Run Rightward(int row, int from, int to) { return {{from, row}, {1, 0}, std::max(to - from + 1, 0)}; }
Run Leftward(int row, int from, int to) { return {{from, row}, {-1, 0}, std::max(from - to + 1, 0)}; }

// A walk with rows and columns exchanged, which also turns it the other way round.
Walk Transposed(Walk (*walkOn)(const BlockGrid&), const BlockGrid& grid)
{
    // The grid goes in exchanged as well, so a run written for the left column, here at grid.Top,
    // ends up on the top row.
    Walk walk = walkOn({grid.Top, grid.Left, grid.Bottom, grid.Right});
    for (Segment& segment : walk) {
        for (Run& run : segment) {
            std::swap(run.First.x, run.First.y);
            std::swap(run.Heading.x, run.Heading.y);
        }
    }
    return walk;
}

} // namespace

// The last run stops at row 1 because the first took row 0. On a grid from -2 to 2 both ways the
// runs hold 3, 4, 4, 4 and 1 blocks, the 16 of the border.
Walk ClockwiseFromLeft(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Up(left, 0, top)},
        {Rightward(top, left + 1, right)},
        {Down(right, top + 1, bottom)},
        {Leftward(bottom, right - 1, left)},
        {Up(left, bottom - 1, 1)},
    }};
}

Walk CounterClockwiseFromLeft(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Down(left, 0, bottom)},
        {Rightward(bottom, left + 1, right)},
        {Up(right, bottom - 1, top)},
        {Leftward(top, right - 1, left)},
        {Down(left, top + 1, -1)},
    }};
}

Walk ClockwiseFromTop(const BlockGrid& grid) { return Transposed(CounterClockwiseFromLeft, grid); }

Walk CounterClockwiseFromTop(const BlockGrid& grid) { return Transposed(ClockwiseFromLeft, grid); }

// Leaves out the left column between its corners, as the pivot lies on that edge.
Walk FanUpward(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Rightward(bottom, left, right)},
        {Up(right, bottom - 1, top)},
        {Leftward(top, right - 1, left)},
    }};
}

Walk FanDownward(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Rightward(top, left, right)},
        {Down(right, top + 1, bottom)},
        {Leftward(bottom, right - 1, left)},
    }};
}

Walk FanRightward(const BlockGrid& grid) { return Transposed(FanDownward, grid); }

Walk FanLeftward(const BlockGrid& grid) { return Transposed(FanUpward, grid); }

// Each blade stops one row short of where the other began, which keeps it from going over the
// other's blocks.
Walk PropellerFromHorizontal(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Down(left, 0, bottom), Up(right, 0, top)},
        {Rightward(bottom, left + 1, right), Leftward(top, right - 1, left)},
        {Up(right, bottom - 1, 1), Down(left, top + 1, -1)},
    }};
}

Walk PropellerFromVertical(const BlockGrid& grid) { return Transposed(PropellerFromHorizontal, grid); }

// Row 0 belongs to the lower blade alone, so the blades meet there without both drawing it.
Walk ClosingOnRow(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Rightward(top, left, right), Rightward(bottom, left, right)},
        {Down(right, top + 1, -1), Up(right, bottom - 1, 0)},
    }};
}

Walk OpeningFromRow(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Up(right, 0, top), Down(right, 1, bottom)},
        {Leftward(top, right - 1, left), Leftward(bottom, right - 1, left)},
    }};
}

Walk ClosingOnColumn(const BlockGrid& grid) { return Transposed(ClosingOnRow, grid); }

Walk OpeningFromColumn(const BlockGrid& grid) { return Transposed(OpeningFromRow, grid); }

// On the top and bottom rows, column 0 falls to the blades from the right.
Walk FourFromRow(const BlockGrid& grid)
{
    const auto [left, top, right, bottom] = grid;
    return {{
        {Up(left, 0, top), Up(right, 0, top), Down(left, 0, bottom), Down(right, 0, bottom)},
        {Rightward(top, left + 1, -1), Rightward(bottom, left + 1, -1), Leftward(top, right - 1, 0),
         Leftward(bottom, right - 1, 0)},
    }};
}

Walk FourFromColumn(const BlockGrid& grid) { return Transposed(FourFromRow, grid); }
