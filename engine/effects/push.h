// Effects in which the new picture pushes the old one out of the rectangle.
#pragma once

#include "engine/effects/effect_context.h"

int EfxPushFromRight(EfxContext& context);
int EfxPushFromLeft(EfxContext& context);
int EfxPushFromBottom(EfxContext& context);
int EfxPushFromTop(EfxContext& context);

int EfxPushTopFromRightBottomFromLeft(EfxContext& context);
int EfxPushTopFromLeftBottomFromRight(EfxContext& context);
int EfxPushLeftFromBottomRightFromTop(EfxContext& context);
int EfxPushLeftFromTopRightFromBottom(EfxContext& context);

int EfxPushQuadrants(EfxContext& context, int reserved, int topLeft, int topRight, int bottomLeft,
                     int bottomRight);
