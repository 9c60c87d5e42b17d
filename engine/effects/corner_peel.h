// The old picture is peeled off from a corner like a sheet of paper with a white back: as a whole, in
// halves or in quadrants. No progress is reported.
#pragma once

#include "engine/effects/corner_fold.h"
#include "engine/effects/effect_context.h"

int EfxPeelCorner(EfxContext& context);

// Paints a flap white, with greys that lighten away from the fold. The context must be clipped to the flap,
// and its clip is not the same afterwards.
void EfxPeelDrawFlap(HDC dc, const Triangle& flap, Corner corner);
