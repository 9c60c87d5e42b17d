// Wipes whose edge is a rectangle around the centre, growing out to the frame or closing in on the middle.
#pragma once

#include "engine/effects/effect_context.h"

int EfxWipeRectInward(EfxContext& context);
int EfxWipeRectOutward(EfxContext& context);
int EfxWipeRectInterlacedInward(EfxContext& context);
int EfxWipeRectInterlacedOutward(EfxContext& context);
int EfxWipeRectInterlacedInwardThenOutward(EfxContext& context);
int EfxWipeRectInterlacedOutwardThenInward(EfxContext& context);
