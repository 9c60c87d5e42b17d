/*
 * Copies the new picture to the destination in pieces taken in shuffled order. Dissolve draws one
 * piece number from a Shuffle for each step and hands it to a function that turns the number into
 * a rectangle: a cell, the next cell of a bar, or a whole column or row. DissolveBands goes
 * through its bands in order instead, and shuffles the cells inside each one. The picture is
 * complete only if the shuffle yields each number once, as bars count how often they are drawn.
 */
#include "engine/effects/dissolves.h"

#include "engine/effects/shuffle.h"
#include "engine/effects/steps.h"
#include "libraries/kernel/owners.h"

namespace {

// One step for each piece, and no wait after the last.
template <typename RevealPiece>
int Dissolve(const EfxContext& context, int pieces, RevealPiece revealPiece)
{
    Shuffle shuffle(pieces);
    const auto wait = [&](int step) {
        if (step + 1 < pieces) EfxDelay(context.Delay);
    };
    return RunSteps(
        pieces, [&](int) { revealPiece(shuffle.Next()); }, wait);
}

// The cells of an area, numbered row by row from its top-left corner.
class Cells {
public:
    Cells(const EfxContext& context, const RECT& area)
        : context_(context),
          corner_(gdi::TopLeft(area)),
          columns_(BandCount(gdi::Width(area), context.Grain)),
          rows_(BandCount(gdi::Height(area), context.Grain))
    {
    }

    int Count() const { return columns_ * rows_; }

    // A cell may reach beyond the area, but not beyond the rectangle.
    void RevealAt(int cell) const
    {
        const int grain = context_.Grain;
        // With 5 columns and a Grain of 8, cell 7 is in column 2 of row 1, so its offset is {16,
        // 8}.
        const POINT offset{cell % columns_ * grain, cell / columns_ * grain};
        Reveal(context_, gdi::Intersection(gdi::RectAt(corner_ + offset, {grain, grain}), context_.Bounds()));
    }

private:
    // Held by reference, so the cells must not outlive the context.
    const EfxContext& context_;
    POINT corner_;
    int columns_;
    int rows_;
};

int DissolveCells(const EfxContext& context)
{
    const Cells cells(context, context.Bounds());
    return Dissolve(context, cells.Count(), [&](int cell) { cells.RevealAt(cell); });
}

// A piece only chooses the bar; every bar grows cell by cell from the starting edge.
int DissolveBars(Edge start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int bars = BandCount(lane.Breadth(), context.Grain);
    const int cellsPerBar = StepsAlong(context, lane);
    // Holds for each bar how many cells it shows already. That is also the number of its next
    // cell, so the counts have to start from 0.
    const auto grown = krn::AllocateBlock<int>(bars);
    if (!grown) return RESULT_NO_MEMORY;
    return Dissolve(context, bars * cellsPerBar, [&](int piece) {
        // With 10 cells per bar, pieces 20 to 29 all mean bar 2. The bar comes up 10 times, in
        // whatever order, and is then full.
        const int bar = piece / cellsPerBar;
        Reveal(context, lane.Place(Band(grown[bar]++, context.Grain), Band(bar, context.Grain)));
    });
}

int DissolveColumnsAndRows(const EfxContext& context)
{
    const Lane columns(context.Bounds(), Edge::Left);
    const Lane rows(context.Bounds(), Edge::Top);
    const int columnCount = StepsAlong(context, columns);
    // Columns and rows share one range of numbers. With 10 columns, pieces 0 to 9 are columns and
    // piece 12 is row 2.
    return Dissolve(context, columnCount + StepsAlong(context, rows), [&](int piece) {
        Reveal(context, piece < columnCount ? columns.Place(Band(piece, context.Grain))
                                            : rows.Place(Band(piece - columnCount, context.Grain)));
    });
}

// Bands four cells deep dissolve one after the other. Every cell is waited for, but only bands are reported.
int DissolveBands(Edge start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int depth = 4 * context.Grain;
    return PlaySteps(context, BandCount(lane.Length(), depth), [&](int band) {
        // Bands counted from the right or the bottom leave the shallow remainder at the left or
        // the top. Its cells can then reach into the band revealed before it, which shows the same
        // pixels of the new picture there.
        const Cells cells(context, lane.Place(Band(band, depth)));
        // Made anew for each band, as the last one is trimmed to the picture and may hold fewer
        // cells.
        Shuffle shuffle(cells.Count());
        for (int played = 0; played < cells.Count(); ++played) {
            // A band of n cells waits n - 1 times here, between its cells and not before the
            // first.
            if (played > 0) EfxDelay(context.Delay);
            cells.RevealAt(shuffle.Next());
        }
    });
}

} // namespace

int EfxDissolveRowBarsFromRight(EfxContext& context) { return DissolveBars(Edge::Right, context); }

int EfxDissolveRowBarsFromLeft(EfxContext& context) { return DissolveBars(Edge::Left, context); }

int EfxDissolveColumnBarsFromBottom(EfxContext& context) { return DissolveBars(Edge::Bottom, context); }

int EfxDissolveColumnBarsFromTop(EfxContext& context) { return DissolveBars(Edge::Top, context); }

int EfxDissolveColumnsAndRows(EfxContext& context) { return DissolveColumnsAndRows(context); }

int EfxDissolveCells(EfxContext& context) { return DissolveCells(context); }

int EfxDissolveBandsFromRight(EfxContext& context) { return DissolveBands(Edge::Right, context); }

int EfxDissolveBandsFromLeft(EfxContext& context) { return DissolveBands(Edge::Left, context); }

int EfxDissolveBandsFromBottom(EfxContext& context) { return DissolveBands(Edge::Bottom, context); }

int EfxDissolveBandsFromTop(EfxContext& context) { return DissolveBands(Edge::Top, context); }
