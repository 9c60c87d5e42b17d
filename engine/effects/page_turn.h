// The new picture opens along a diagonal like a page being turned, while the old one shimmers in the
// colours along the folds. Grain is not used, and no progress is reported.
#pragma once

#include "engine/effects/effect_context.h"

// Besides the usual results it answers 0, for a rectangle without area or pixels that cannot be read.
int EfxPageTurn(EfxContext& context);
