/*
 * Slides the new picture in by copying, at each step, a larger piece of it to the starting edge or
 * corner. The piece always includes the part of the picture farthest from the start, so that the
 * whole seems to move. Straight slides, halves and stripes share SlideStripe, while corners use
 * SlideDiagonally with its own step count. No state passes between steps: each piece is worked out
 * from the step number and covers the one before.
 */
#include "engine/effects/slide.h"

#include "engine/effects/quadrants.h"
#include "engine/effects/steps.h"

#include <algorithm>
#include <cstdint>

namespace {

// Slides in the part of the lane that lies within `across`.
void SlideStripe(const EfxContext& context, const Lane& lane, Span across, int step)
{
    // The last band may overshoot: a lane of 100 with a grain of 30 gives the ends 30, 60, 90 and
    // 120, and the last is cut to 100.
    const int shown = std::min(Band(step, context.Grain).End, lane.Length());
    const RECT leadingPart = lane.Place({lane.Length() - shown, lane.Length()}, across);
    ShowNewPicture(context, lane.Place({0, shown}, across), gdi::TopLeft(leadingPart));
}

void Slide(const EfxContext& context, const Lane& lane, int step)
{
    SlideStripe(context, lane, {0, lane.Breadth()}, step);
}

void SlideOpposedStripes(const EfxContext& context, const Lane& lane, int step)
{
    // Even stripes enter from the lane's own start and odd ones from the opposite end, all by the
    // same distance at a given step.
    for (int stripe = 0; stripe < BandCount(lane.Breadth(), context.Grain); ++stripe)
        SlideStripe(context, stripe % 2 == 0 ? lane : lane.Reversed(), Band(stripe, context.Grain), step);
}

int LongerSide(const Lane& lane) { return std::max(lane.Length(), lane.Breadth()); }

int DiagonalSteps(const EfxContext& context, const Lane& lane)
{
    // An empty lane must get no steps, because SlideDiagonally divides by the longer side.
    return gdi::IsEmpty(lane.Area()) ? 0 : BandCount(LongerSide(lane), context.Grain);
}

// The longer side advances by a grain and the shorter one in proportion.
void SlideDiagonally(const EfxContext& context, const Lane& lane, int step)
{
    // On a lane 200 long and 100 broad with a grain of 30, step 0 shows a piece of 30 by 15. The
    // cap makes the last step show exactly 200 by 100, and 64 bits hold the products below.
    const std::int64_t travelled = std::min(Band(step, context.Grain).End, LongerSide(lane));
    const int along = travelled * lane.Length() / LongerSide(lane);
    const int across = travelled * lane.Breadth() / LongerSide(lane);
    // Turned both ways, the lane measures from the opposite corner, which is the part of the
    // picture that enters first.
    const RECT leadingPart = lane.Reversed().Flipped().Place({0, along}, {0, across});
    ShowNewPicture(context, lane.Place({0, along}, {0, across}), gdi::TopLeft(leadingPart));
}

int SlideFromCorner(Corner start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    return PlaySteps(context, DiagonalSteps(context, lane),
                     [&](int step) { SlideDiagonally(context, lane, step); });
}

} // namespace

int EfxSlideInFromRight(EfxContext& context) { return PlayFrom(Edge::Right, Slide, context); }

int EfxSlideInFromLeft(EfxContext& context) { return PlayFrom(Edge::Left, Slide, context); }

int EfxSlideInFromBottom(EfxContext& context) { return PlayFrom(Edge::Bottom, Slide, context); }

int EfxSlideInFromTop(EfxContext& context) { return PlayFrom(Edge::Top, Slide, context); }

int EfxSlideInFromTopLeft(EfxContext& context) { return SlideFromCorner(Corner::TopLeft, context); }

int EfxSlideInFromTopRight(EfxContext& context) { return SlideFromCorner(Corner::TopRight, context); }

int EfxSlideInFromBottomLeft(EfxContext& context) { return SlideFromCorner(Corner::BottomLeft, context); }

int EfxSlideInFromBottomRight(EfxContext& context) { return SlideFromCorner(Corner::BottomRight, context); }

int EfxSlideInRowsFromLeftAndRight(EfxContext& context)
{
    return PlayFrom(Edge::Left, SlideOpposedStripes, context);
}

int EfxSlideInColumnsFromTopAndBottom(EfxContext& context)
{
    return PlayFrom(Edge::Top, SlideOpposedStripes, context);
}

int EfxSlideInTopFromRightBottomFromLeft(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Right, Slide, context);
}

int EfxSlideInTopFromLeftBottomFromRight(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Left, Slide, context);
}

int EfxSlideInLeftFromBottomRightFromTop(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Bottom, Slide, context);
}

int EfxSlideInLeftFromTopRightFromBottom(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Top, Slide, context);
}

int EfxSlideInQuadrants(EfxContext& context, int /*reserved*/, int topLeft, int topRight, int bottomLeft,
                        int bottomRight)
{
    // Each movement must keep its own step count. With StepsAlong, a diagonal slide on a lane 100
    // long and 200 broad would stop halfway, since it travels along the longer side.
    return TakeTurns(context, {topLeft, topRight, bottomLeft, bottomRight},
                     {StepsAlong, Slide, WaitAfterStep}, {DiagonalSteps, SlideDiagonally, WaitAfterStep});
}
