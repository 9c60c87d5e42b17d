/*
 * Plays wipes that work on opposite sides of the picture in the same step. A Lane turns the chosen
 * edge or corner into a direction, so one helper serves columns and rows alike, and Reversed and
 * Flipped give it the mirror image. PlaySteps runs a lambda for each step number, and BandAtStep
 * turns that number into a band where the order is not a plain rising one. The Efx functions at
 * the end only pick the helper and its edge, corner or order.
 */
#include "engine/effects/centred_wipes.h"

#include "engine/effects/steps.h"
#include "engine/effects/straight_wipes.h"

#include <algorithm>

namespace {

// Reveals a band of the near half and its mirror image in the far one.
void RevealMirrored(const EfxContext& context, const Lane& lane, Span band)
{
    Reveal(context, lane.NearHalf().Place(band));
    Reveal(context, lane.Reversed().NearHalf().Place(band));
}

// Counts bands over the near half alone, because each step also draws the mirror image. Five bands
// come as 0, 2, 4, 1, 3 in Interlaced order, and as 0, 2, 4, 3, 1 in InterlacedAndBack.
int WipeInward(Edge start, BandOrder order, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int bands = StepsAlong(context, lane.NearHalf());
    return PlaySteps(context, bands, [&](int step) {
        RevealMirrored(context, lane, Band(BandAtStep(order, step, bands), context.Grain));
    });
}

// Here the middle band is made of half a grain and its mirror image.
int WipeOutwardThenInward(Edge start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    // With a near half of 50 and a grain of 10 this is 45, and there are 6 bands: distance 0
    // begins at 45, distance 5 at -5, and they come as 0, 2, 4, 5, 3, 1. A half no longer than
    // half a grain gives 0, and so one band.
    const int middleBand = std::max(lane.NearHalf().Length() - (context.Grain + 1) / 2, 0);
    const int bands = 1 + BandCount(middleBand, context.Grain);
    return PlaySteps(context, bands, [&](int step) {
        const int distance = BandAtStep(BandOrder::InterlacedAndBack, step, bands);
        RevealMirrored(context, lane, Band(-distance, context.Grain, middleBand));
    });
}

// One band in the middle of a lane, and pairs of bands at growing distances from it.
class CentredBands {
public:
    CentredBands(const EfxContext& context, const Lane& lane)
        : context_(context), lane_(lane), middleBand_(std::max(lane.Length() - context.Grain, 0) / 2)
    {
    }

    // Counts from the start of the middle band to the far end, which is never the shorter side, so
    // the near side is covered too. A length of 100 with a grain of 10 puts the middle band at 45
    // and gives 6 distances, the last at 95 and -5.
    int Distances() const { return BandCount(lane_.Length() - middleBand_, context_.Grain); }

    void RevealAt(int distance) const
    {
        Reveal(context_, lane_.Place(Band(distance, context_.Grain, middleBand_)));
        // At distance 0 both bands are the same one, so it is drawn once.
        if (distance > 0) Reveal(context_, lane_.Place(Band(-distance, context_.Grain, middleBand_)));
    }

private:
    const EfxContext& context_;
    Lane lane_;
    int middleBand_;
};

int WipeInterlacedOutward(Edge start, const EfxContext& context)
{
    const CentredBands bands(context, {context.Bounds(), start});
    return PlaySteps(context, bands.Distances(), [&](int step) {
        bands.RevealAt(BandAtStep(BandOrder::Interlaced, step, bands.Distances()));
    });
}

int WipeCross(const EfxContext& context)
{
    const CentredBands columns(context, {context.Bounds(), Edge::Left});
    const CentredBands rows(context, {context.Bounds(), Edge::Top});
    // The longer axis sets the number of steps, and the shorter one is given bands beyond its ends
    // once it has finished.
    return PlaySteps(context, std::max(columns.Distances(), rows.Distances()), [&](int step) {
        columns.RevealAt(step);
        rows.RevealAt(step);
    });
}

int WipeFromOppositeCorners(Corner start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    // Divides by two grains because a staircase comes from each corner and they meet halfway: 300
    // x 200 with a grain of 10 takes 25 steps.
    return PlaySteps(context, BandCount(context.Width + context.Height, 2 * context.Grain), [&](int step) {
        WipeDiagonal(context, lane, step);
        WipeDiagonal(context, lane.Reversed().Flipped(), step);
    });
}

// The staircases are aligned to the diagonal between the corners, not to the corners.
int WipeToOppositeCorners(Corner end, const EfxContext& context)
{
    const Lane lane(context.Bounds(), end);
    // Step 0 lies against the diagonal, and later steps draw back to the corners. At 300 x 200
    // with a grain of 10 this is 250, and step 0 takes 240 to 250 in row 0 and 230 to 240 in row
    // 1.
    const int middle = (context.Width + context.Height + 1) / 2;
    return PlaySteps(context, BandCount(middle, context.Grain), [&](int step) {
        for (int row = 0; row < BandCount(context.Height, context.Grain); ++row) {
            const Span along = Band(-1 - step - row, context.Grain, middle);
            if (along.End <= 0) break;
            Reveal(context, lane.Place(along, Band(row, context.Grain)));
            Reveal(context, lane.Reversed().Flipped().Place(along, Band(row, context.Grain)));
        }
    });
}

int WipeFromCornersOf(Edge side, const EfxContext& context)
{
    const bool horizontal = side == Edge::Top || side == Edge::Bottom;
    const Lane alongSide(context.Bounds(), horizontal ? Edge::Left : Edge::Top);
    const Lane lane = side == Edge::Bottom || side == Edge::Right ? alongSide.Flipped() : alongSide;
    return PlaySteps(context, DiagonalCount(context, lane.NearHalf()), [&](int step) {
        WipeDiagonal(context, lane.NearHalf(), step);
        WipeDiagonal(context, lane.Reversed().NearHalf(), step);
    });
}

// The top quarter, the middle half and the bottom quarter of the rectangle.
struct Strips {
    // Quarters round down, so the outer strips can differ: a height of 103 gives strips of 25, 52
    // and 26. OuterSteps therefore takes the larger count.
    explicit Strips(const EfxContext& context)
        : Middle({0, context.Height / 4, context.Width, 3 * context.Height / 4}, Edge::Left),
          Top({0, 0, context.Width, Middle.Area().top}, Edge::Top),
          Bottom({0, Middle.Area().bottom, context.Width, context.Height}, Edge::Bottom),
          OuterSteps(std::max(StepsAlong(context, Top), StepsAlong(context, Bottom)))
    {
    }

    // Declared ahead of the rest because members are initialised in this order: Top and Bottom
    // read Middle's area, and OuterSteps reads both of them.
    Lane Middle;
    Lane Top;
    Lane Bottom;
    int OuterSteps;
};

// Takes the middle strip first, then the outer ones, whose reversed lanes start at the edges they
// share with it.
int WipeStripsOutward(const EfxContext& context)
{
    const Strips strips(context);
    const CentredBands middle(context, strips.Middle);
    return PlaySteps(context, middle.Distances() + strips.OuterSteps, [&](int step) {
        if (step < middle.Distances()) return middle.RevealAt(step);
        WipeBand(context, strips.Top.Reversed(), step - middle.Distances());
        WipeBand(context, strips.Bottom.Reversed(), step - middle.Distances());
    });
}

int WipeStripsInward(const EfxContext& context)
{
    const Strips strips(context);
    // A height of 1 puts both edges of the middle strip at 0, and such an empty strip gets no
    // steps.
    const int middleSteps = strips.Middle.Breadth() > 0 ? StepsAlong(context, strips.Middle.NearHalf()) : 0;
    return PlaySteps(context, strips.OuterSteps + middleSteps, [&](int step) {
        if (step >= strips.OuterSteps)
            return RevealMirrored(context, strips.Middle, Band(step - strips.OuterSteps, context.Grain));
        WipeBand(context, strips.Top, step);
        WipeBand(context, strips.Bottom, step);
    });
}

} // namespace

int EfxWipeInterlacedColumnsInward(EfxContext& context)
{
    return WipeInward(Edge::Left, BandOrder::Interlaced, context);
}

int EfxWipeInterlacedColumnsOutward(EfxContext& context)
{
    return WipeInterlacedOutward(Edge::Left, context);
}

int EfxWipeInterlacedRowsInward(EfxContext& context)
{
    return WipeInward(Edge::Top, BandOrder::Interlaced, context);
}

int EfxWipeInterlacedRowsOutward(EfxContext& context) { return WipeInterlacedOutward(Edge::Top, context); }

int EfxWipeInterlacedColumnsInwardThenOutward(EfxContext& context)
{
    return WipeInward(Edge::Left, BandOrder::InterlacedAndBack, context);
}

int EfxWipeInterlacedColumnsOutwardThenInward(EfxContext& context)
{
    return WipeOutwardThenInward(Edge::Left, context);
}

int EfxWipeInterlacedRowsInwardThenOutward(EfxContext& context)
{
    return WipeInward(Edge::Top, BandOrder::InterlacedAndBack, context);
}

int EfxWipeInterlacedRowsOutwardThenInward(EfxContext& context)
{
    return WipeOutwardThenInward(Edge::Top, context);
}

int EfxWipeDiagonalFromTopLeftAndBottomRight(EfxContext& context)
{
    return WipeFromOppositeCorners(Corner::TopLeft, context);
}

int EfxWipeDiagonalFromBottomLeftAndTopRight(EfxContext& context)
{
    return WipeFromOppositeCorners(Corner::BottomLeft, context);
}

// The corner says where one staircase ends; the helper adds the opposite one.
int EfxWipeDiagonalToTopLeftAndBottomRight(EfxContext& context)
{
    return WipeToOppositeCorners(Corner::TopLeft, context);
}

int EfxWipeDiagonalToBottomLeftAndTopRight(EfxContext& context)
{
    return WipeToOppositeCorners(Corner::BottomLeft, context);
}

int EfxWipeDiagonalFromBottomCorners(EfxContext& context) { return WipeFromCornersOf(Edge::Bottom, context); }

int EfxWipeDiagonalFromTopCorners(EfxContext& context) { return WipeFromCornersOf(Edge::Top, context); }

int EfxWipeDiagonalFromRightCorners(EfxContext& context) { return WipeFromCornersOf(Edge::Right, context); }

int EfxWipeDiagonalFromLeftCorners(EfxContext& context) { return WipeFromCornersOf(Edge::Left, context); }

int EfxWipeLeftFromTopRightFromBottom(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Top, WipeBand, context);
}

int EfxWipeTopFromLeftBottomFromRight(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Left, WipeBand, context);
}

int EfxWipeCrossOutward(EfxContext& context) { return WipeCross(context); }

int EfxWipeBandsOutward(EfxContext& context) { return WipeStripsOutward(context); }

int EfxWipeBandsInward(EfxContext& context) { return WipeStripsInward(context); }
