// Effects that lay the new picture in square blocks: as a checkerboard, along a serpentine or in a spiral.
#pragma once

#include "engine/effects/effect_context.h"

int EfxCheckerRowsFromTop(EfxContext& context);
int EfxCheckerRowsFromBottom(EfxContext& context);
int EfxCheckerColumnsFromLeft(EfxContext& context);
int EfxCheckerColumnsFromRight(EfxContext& context);
int EfxCheckerRowsFromTopThenBottom(EfxContext& context);
int EfxCheckerRowsFromBottomThenTop(EfxContext& context);
int EfxCheckerColumnsFromLeftThenRight(EfxContext& context);
int EfxCheckerColumnsFromRightThenLeft(EfxContext& context);

int EfxBlocksSerpentineFromTop(EfxContext& context);
int EfxBlocksSerpentineFromBottom(EfxContext& context);
int EfxBlocksSerpentineFromLeft(EfxContext& context);
int EfxBlocksSerpentineFromRight(EfxContext& context);

int EfxBlocksSpiralInClockwise(EfxContext& context);
int EfxBlocksSpiralOutClockwise(EfxContext& context);
int EfxBlocksSpiralInCounterClockwise(EfxContext& context);
int EfxBlocksSpiralOutCounterClockwise(EfxContext& context);
