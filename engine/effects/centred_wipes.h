// Wipes that come from two sides at once, or spread from the middle.
#pragma once

#include "engine/effects/effect_context.h"

// Declares the entry points of these wipes as free functions with one signature: each takes the
// effect context by reference and answers an int. No other argument is passed, so the context has
// to carry whatever an effect needs to know, and as the reference is not const, an effect may
// change the context its caller holds. The shared signature lets a caller keep them in one table
// of function pointers.
int EfxWipeInterlacedColumnsInward(EfxContext& context);
int EfxWipeInterlacedColumnsOutward(EfxContext& context);
int EfxWipeInterlacedRowsInward(EfxContext& context);
int EfxWipeInterlacedRowsOutward(EfxContext& context);
int EfxWipeInterlacedColumnsInwardThenOutward(EfxContext& context);
int EfxWipeInterlacedColumnsOutwardThenInward(EfxContext& context);
int EfxWipeInterlacedRowsInwardThenOutward(EfxContext& context);
int EfxWipeInterlacedRowsOutwardThenInward(EfxContext& context);

int EfxWipeDiagonalFromTopLeftAndBottomRight(EfxContext& context);
int EfxWipeDiagonalFromBottomLeftAndTopRight(EfxContext& context);
int EfxWipeDiagonalToTopLeftAndBottomRight(EfxContext& context);
int EfxWipeDiagonalToBottomLeftAndTopRight(EfxContext& context);
int EfxWipeDiagonalFromBottomCorners(EfxContext& context);
int EfxWipeDiagonalFromTopCorners(EfxContext& context);
int EfxWipeDiagonalFromRightCorners(EfxContext& context);
int EfxWipeDiagonalFromLeftCorners(EfxContext& context);

int EfxWipeLeftFromTopRightFromBottom(EfxContext& context);
int EfxWipeTopFromLeftBottomFromRight(EfxContext& context);
int EfxWipeCrossOutward(EfxContext& context);
int EfxWipeBandsOutward(EfxContext& context);
int EfxWipeBandsInward(EfxContext& context);
