// Effects that stretch a picture anew at every step, in the stretch mode of the caller's context.
#pragma once

#include "engine/effects/effect_context.h"

int EfxRotateFromLeft(EfxContext& context);
int EfxRotateFromRight(EfxContext& context);
int EfxRotateFromTop(EfxContext& context);
int EfxRotateFromBottom(EfxContext& context);

int EfxZoomShrinkOldToCenter(EfxContext& context);
int EfxZoomGrowNewFromCenter(EfxContext& context);

int EfxRotateQuadrants(EfxContext& context, int reserved, int topLeft, int topRight, int bottomLeft,
                       int bottomRight);
