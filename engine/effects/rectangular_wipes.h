// Wipes that reveal the new picture in concentric rectangular rings.
#pragma once

#include "engine/effects/effect_context.h"

int EfxWipeRectInward(EfxContext& context);
int EfxWipeRectOutward(EfxContext& context);
int EfxWipeRectInterlacedInward(EfxContext& context);
int EfxWipeRectInterlacedOutward(EfxContext& context);
int EfxWipeRectInterlacedInwardThenOutward(EfxContext& context);
int EfxWipeRectInterlacedOutwardThenInward(EfxContext& context);
