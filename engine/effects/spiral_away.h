// The old picture leaves along a widening spiral, and the new one shows behind it.
#pragma once

#include "engine/effects/effect_context.h"

// Clamps the context's Grain.
int EfxSpiralAway(EfxContext& context, int reserved);
