// Effects in which the new picture slides in over the old one.
#pragma once

#include "engine/effects/effect_context.h"

int EfxSlideInFromRight(EfxContext& context);
int EfxSlideInFromLeft(EfxContext& context);
int EfxSlideInFromBottom(EfxContext& context);
int EfxSlideInFromTop(EfxContext& context);

// The picture enters at the named corner, and both sides reach full size on the same step.
int EfxSlideInFromTopLeft(EfxContext& context);
int EfxSlideInFromTopRight(EfxContext& context);
int EfxSlideInFromBottomLeft(EfxContext& context);
int EfxSlideInFromBottomRight(EfxContext& context);

// Stripes are one grain thick; the first enters from the left or the top, the next from the
// opposite side.
int EfxSlideInRowsFromLeftAndRight(EfxContext& context);
int EfxSlideInColumnsFromTopAndBottom(EfxContext& context);

int EfxSlideInTopFromRightBottomFromLeft(EfxContext& context);
int EfxSlideInTopFromLeftBottomFromRight(EfxContext& context);
int EfxSlideInLeftFromBottomRightFromTop(EfxContext& context);
int EfxSlideInLeftFromTopRightFromBottom(EfxContext& context);

// The value of `reserved` is ignored; the other four go to their quadrants.
int EfxSlideInQuadrants(EfxContext& context, int reserved, int topLeft, int topRight, int bottomLeft,
                        int bottomRight);
