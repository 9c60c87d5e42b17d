// Effects that reveal the new picture piece by piece, in an order that looks random but is fixed.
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
