// The old picture is peeled off from a corner like a sheet of paper with a white back: as a whole, in
// halves or in quadrants. No progress is reported.
#pragma once

#include "engine/effects/effect_context.h"

int EfxPeelCorner(EfxContext& context);
