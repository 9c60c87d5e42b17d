/*
 * Reveals the new picture ring by ring: each entry point picks a band order and one of two
 * helpers, which turn the step into a ring number and that into the margin RevealRing takes.
 */
#include "engine/effects/rectangular_wipes.h"

#include "engine/effects/rings.h"
#include "engine/effects/steps.h"

namespace {

// Ring 0 lies on the frame, so a ring's margin is its number times the grain.
int WipeRingsFromEdge(BandOrder order, const EfxContext& context)
{
    const int rings = RingsFromEdge(context);
    return PlaySteps(context, rings,
                     [&](int step) { RevealRing(context, BandAtStep(order, step, rings) * context.Grain); });
}

// Margins shrink from the middle: on 100 by 60 with a grain of 8, ring 0 has margin 30, ring 1 has
// 22, and ring 4 would have -2, which Inset takes as none.
int WipeRingsFromCentre(BandOrder order, const EfxContext& context)
{
    const int rings = RingsFromCentre(context);
    return PlaySteps(context, rings, [&](int step) {
        RevealRing(context, CentreInset(context) - BandAtStep(order, step, rings) * context.Grain);
    });
}

} // namespace

int EfxWipeRectInward(EfxContext& context) { return WipeRingsFromEdge(BandOrder::Rising, context); }

int EfxWipeRectOutward(EfxContext& context) { return WipeRingsFromCentre(BandOrder::Rising, context); }

int EfxWipeRectInterlacedInward(EfxContext& context)
{
    return WipeRingsFromEdge(BandOrder::Interlaced, context);
}

int EfxWipeRectInterlacedOutward(EfxContext& context)
{
    return WipeRingsFromCentre(BandOrder::Interlaced, context);
}

int EfxWipeRectInterlacedInwardThenOutward(EfxContext& context)
{
    return WipeRingsFromEdge(BandOrder::InterlacedAndBack, context);
}

int EfxWipeRectInterlacedOutwardThenInward(EfxContext& context)
{
    return WipeRingsFromCentre(BandOrder::InterlacedAndBack, context);
}
