// The new picture comes in as if rolled out from a cylinder that travels across the old one.
#pragma once

#include "engine/effects/effect_context.h"

int EfxRollFromLeft(EfxContext& context);
int EfxRollFromRight(EfxContext& context);
int EfxRollFromTop(EfxContext& context);
int EfxRollFromBottom(EfxContext& context);

int EfxRollTopFromRightBottomFromLeft(EfxContext& context);
int EfxRollTopFromLeftBottomFromRight(EfxContext& context);
int EfxRollLeftFromBottomRightFromTop(EfxContext& context);
int EfxRollLeftFromTopRightFromBottom(EfxContext& context);

int EfxRollQuadrants(EfxContext& context, int reserved, int topLeft, int topRight, int bottomLeft,
                     int bottomRight);
