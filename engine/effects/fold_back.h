// The old picture is turned over from a corner, and shows mirrored on its own back. No progress is reported.
#pragma once

#include "engine/effects/effect_context.h"

int EfxFoldBackCorner(EfxContext& context);
