// Drips, which let the new picture run to the far edge and settle there, and blinds, whose slats fill line by
// line.
#pragma once

#include "engine/effects/effect_context.h"

int EfxDripDown(EfxContext& context);
int EfxDripUp(EfxContext& context);
int EfxDripRight(EfxContext& context);
int EfxDripLeft(EfxContext& context);

int EfxBlindRows(EfxContext& context);
int EfxBlindColumns(EfxContext& context);
int EfxBlindColumnsStaggeredRight(EfxContext& context);
int EfxBlindColumnsStaggeredLeft(EfxContext& context);
int EfxBlindRowsStaggeredDown(EfxContext& context);
int EfxBlindRowsStaggeredUp(EfxContext& context);
int EfxBlindRowsAndColumns(EfxContext& context);
