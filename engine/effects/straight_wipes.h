// Wipes that reveal the new picture along a straight front, in bands or in blocks.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/lane.h"

int EfxWipeLeftToRight(EfxContext& context);
int EfxWipeRightToLeft(EfxContext& context);
int EfxWipeTopToBottom(EfxContext& context);
int EfxWipeBottomToTop(EfxContext& context);

int EfxWipeDiagonalFromTopLeft(EfxContext& context);
int EfxWipeDiagonalFromBottomLeft(EfxContext& context);
int EfxWipeDiagonalFromTopRight(EfxContext& context);
int EfxWipeDiagonalFromBottomRight(EfxContext& context);

int EfxWipeAlternateRowsFromLeft(EfxContext& context);
int EfxWipeAlternateColumnsFromTop(EfxContext& context);
int EfxWipeAlternateRowsFromLeftThenRight(EfxContext& context);
int EfxWipeAlternateColumnsFromTopThenBottom(EfxContext& context);

int EfxWipeInterlacedColumnsFromLeft(EfxContext& context);
int EfxWipeInterlacedColumnsFromRight(EfxContext& context);
int EfxWipeInterlacedRowsFromTop(EfxContext& context);
int EfxWipeInterlacedRowsFromBottom(EfxContext& context);
int EfxWipeInterlacedColumnsFromLeftThenRight(EfxContext& context);
int EfxWipeInterlacedColumnsFromRightThenLeft(EfxContext& context);
int EfxWipeInterlacedRowsFromTopThenBottom(EfxContext& context);
int EfxWipeInterlacedRowsFromBottomThenTop(EfxContext& context);

int EfxWipeRowsFromLeftAndRight(EfxContext& context);
int EfxWipeColumnsFromTopAndBottom(EfxContext& context);

int EfxWipeQuadrants(EfxContext& context, int reserved, int topLeft, int topRight, int bottomLeft,
                     int bottomRight);

// The two movements themselves, on which the centred wipes build too: a band at a time from an edge, and a
// staircase of blocks from a corner.
void WipeBand(const EfxContext& context, const Lane& lane, int band);
void WipeDiagonal(const EfxContext& context, const Lane& lane, int diagonal);
// The last of them may lie beyond the far corner.
int DiagonalCount(const EfxContext& context, const Lane& lane);
