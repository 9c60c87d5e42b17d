/*
 * Builds the new picture from strips or single lines, all placed through a Lane so that one loop
 * serves several directions. A drip shows the same strip of the new picture in many places until
 * it reaches its own. Blinds copy lines straight to their own place, either in all slats at once
 * or with each slat one step behind the one before.
 */
#include "engine/effects/drip_and_blind.h"

#include "engine/effects/steps.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The next strip to settle is repeated over all that is unsettled, beginning at the far end.
int DripTowards(Edge floor, const EfxContext& context)
{
    // The lane starts at the floor, so strip 0 is the one that settles first and the settled part
    // grows away from there.
    const Lane lane(context.Bounds(), floor);
    const int strips = StepsAlong(context, lane);
    return RunSteps(strips, [&](int step) {
        const int settled = step * context.Grain;
        // The last copy, with copy equal to step, lands where the strip belongs in the new
        // picture. Later steps stay clear of it.
        for (int copy = strips - 1; copy >= step; --copy) {
            // The far strip may be short: a length of 100 and a Grain of 30 leave 10 for copy 3.
            // The source is cut to the same length because a reversed lane measures from the other
            // end. Towards the bottom, step 0 then reads from y 90, where a full strip would read
            // from y 70.
            const int length = std::min(context.Grain, lane.Length() - copy * context.Grain);
            ShowNewPicture(context, lane.Place(Band(copy, context.Grain)),
                           gdi::TopLeft(lane.Place({settled, settled + length})));
            EfxDelay(context.Delay);
        }
    });
}

void RevealLine(const EfxContext& context, const Lane& lane, int line)
{
    Reveal(context, lane.Place({line, line + 1}));
}

// Each step adds one line to every slat.
int CloseBlinds(std::initializer_list<Edge> starts, const EfxContext& context)
{
    return RunSteps(context.Grain, [&](int step) {
        for (const Edge start : starts) {
            const Lane lane(context.Bounds(), start);
            for (int line = step; line < lane.Length(); line += context.Grain) {
                RevealLine(context, lane, line);
                EfxDelay(context.Delay);
            }
        }
    });
}

// The slats start one after another, a step apart.
int CloseStaggeredBlind(Edge start, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    const int slats = StepsAlong(context, lane);
    return PlaySteps(context, slats + context.Grain - 1, [&](int step) {
        // In one step a slat draws its line step - slat. The loop runs back from the newest slat
        // and stops at the first one that is already full, since those before it are full too.
        for (int slat = std::min(step, slats - 1); slat >= 0 && step - slat < context.Grain; --slat)
            RevealLine(context, lane, slat * context.Grain + step - slat);
    });
}

} // namespace

int EfxDripDown(EfxContext& context) { return DripTowards(Edge::Bottom, context); }

int EfxDripUp(EfxContext& context) { return DripTowards(Edge::Top, context); }

int EfxDripRight(EfxContext& context) { return DripTowards(Edge::Right, context); }

int EfxDripLeft(EfxContext& context) { return DripTowards(Edge::Left, context); }

int EfxBlindRows(EfxContext& context) { return CloseBlinds({Edge::Top}, context); }

int EfxBlindColumns(EfxContext& context) { return CloseBlinds({Edge::Left}, context); }

int EfxBlindColumnsStaggeredRight(EfxContext& context) { return CloseStaggeredBlind(Edge::Left, context); }

int EfxBlindColumnsStaggeredLeft(EfxContext& context) { return CloseStaggeredBlind(Edge::Right, context); }

int EfxBlindRowsStaggeredDown(EfxContext& context) { return CloseStaggeredBlind(Edge::Top, context); }

int EfxBlindRowsStaggeredUp(EfxContext& context) { return CloseStaggeredBlind(Edge::Bottom, context); }

int EfxBlindRowsAndColumns(EfxContext& context) { return CloseBlinds({Edge::Top, Edge::Left}, context); }
