// The two styles that are no effect at all.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/steps.h"

inline int EfxNoneInstant(EfxContext& context)
{
    return RunSteps(1, [&](int) { RevealAll(context); });
}

inline int EfxNoneNoOp(EfxContext& /*context*/) { return RESULT_SUCCESS; }
