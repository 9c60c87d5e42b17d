// The new picture appears a block at a time in a scattered order, the same one at every play.
#pragma once

#include "engine/effects/effect_context.h"

int EfxDissolveRowBarsFromRight(EfxContext& context);
int EfxDissolveRowBarsFromLeft(EfxContext& context);
int EfxDissolveColumnBarsFromBottom(EfxContext& context);
int EfxDissolveColumnBarsFromTop(EfxContext& context);
int EfxDissolveColumnsAndRows(EfxContext& context);
int EfxDissolveCells(EfxContext& context);

int EfxDissolveBandsFromRight(EfxContext& context);
int EfxDissolveBandsFromLeft(EfxContext& context);
int EfxDissolveBandsFromBottom(EfxContext& context);
int EfxDissolveBandsFromTop(EfxContext& context);
