/*
 * Slides the old picture along a lane with a scroll and fills the strip that this frees with the
 * next piece of the new picture. The same step serves whole rectangles, opposed halves and
 * quadrants, which differ in the lanes they hand to it.
 */
#include "engine/effects/push.h"

#include "engine/effects/quadrants.h"
#include "engine/effects/steps.h"

#include <algorithm>

namespace {

// A complex region is refused even if its box covers the area, since the box hides the holes.
bool IsWhollyVisible(HDC dc, const RECT& area)
{
    RECT visible;
    return GetClipBox(dc, &visible) == SIMPLEREGION && gdi::Intersection(visible, area) == area;
}

void Push(const EfxContext& context, const Lane& lane, int step)
{
    // What is still to come in before this step. A length of 100 with a grain of 30 gives 100, 70,
    // 40 and 10, so the last step moves 10.
    const int outside = lane.Length() - step * context.Grain;
    const int distance = std::min(context.Grain, outside);
    const POINT shift = lane.PointAt(distance, 0) - lane.PointAt(0, 0);
    const RECT onDc = gdi::Moved(lane.Area(), context.Corner());
    ScrollDC(context.Dc, shift.x, shift.y, &onDc, &onDc, nullptr, nullptr);
    // The new picture enters with its far end first: in that example step 0 shows its stretch from
    // 70 to 100 in the strip from 0 to 30, and later scrolls carry it across.
    ShowNewPicture(context, lane.Place({0, distance}),
                   gdi::TopLeft(lane.Place({outside - distance, outside})));

    // Pixels are lost where they have to cross a part that is clipped away.
    if (distance == outside && !IsWhollyVisible(context.Dc, onDc)) Reveal(context, lane.Area());
}

} // namespace

int EfxPushFromRight(EfxContext& context) { return PlayFrom(Edge::Right, Push, context); }

int EfxPushFromLeft(EfxContext& context) { return PlayFrom(Edge::Left, Push, context); }

int EfxPushFromBottom(EfxContext& context) { return PlayFrom(Edge::Bottom, Push, context); }

int EfxPushFromTop(EfxContext& context) { return PlayFrom(Edge::Top, Push, context); }

int EfxPushTopFromRightBottomFromLeft(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Right, Push, context);
}

int EfxPushTopFromLeftBottomFromRight(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Left, Push, context);
}

int EfxPushLeftFromBottomRightFromTop(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Bottom, Push, context);
}

int EfxPushLeftFromTopRightFromBottom(EfxContext& context)
{
    return PlayInOpposedHalves(Edge::Top, Push, context);
}

int EfxPushQuadrants(EfxContext& context, int /*reserved*/, int topLeft, int topRight, int bottomLeft,
                     int bottomRight)
{
    return TakeTurns(context, {topLeft, topRight, bottomLeft, bottomRight},
                     {StepsAlong, Push, WaitAfterStep});
}
