// Wipes whose blades turn about a pivot like the hands of a clock.
#pragma once

#include "engine/effects/effect_context.h"

// Each starting edge comes in both turning senses. What sets one sweep apart from another is in
// its name alone, since none takes a setting besides the context. That context is passed
// non-const, so a caller should not count on its fields staying as they were.
int EfxRadialSweepLeftClockwise(EfxContext& context);
int EfxRadialSweepLeftCounterClockwise(EfxContext& context);
int EfxRadialSweepRightClockwise(EfxContext& context);
int EfxRadialSweepRightCounterClockwise(EfxContext& context);
int EfxRadialSweepTopClockwise(EfxContext& context);
int EfxRadialSweepTopCounterClockwise(EfxContext& context);
int EfxRadialSweepBottomClockwise(EfxContext& context);
int EfxRadialSweepBottomCounterClockwise(EfxContext& context);

// The edge comes first in the name and the direction of travel second, so the side edges pair with
// up and down, the top and bottom with left and right.
int EfxRadialFanLeftDownToUp(EfxContext& context);
int EfxRadialFanLeftUpToDown(EfxContext& context);
int EfxRadialFanRightDownToUp(EfxContext& context);
int EfxRadialFanRightUpToDown(EfxContext& context);
int EfxRadialFanTopLeftToRight(EfxContext& context);
int EfxRadialFanTopRightToLeft(EfxContext& context);
int EfxRadialFanBottomLeftToRight(EfxContext& context);
int EfxRadialFanBottomRightToLeft(EfxContext& context);

// The first four names give an axis and a turning sense; the other eight give a side and then two
// axes in order.
int EfxRadialTwoBladesHorizontalClockwise(EfxContext& context);
int EfxRadialTwoBladesHorizontalCounterClockwise(EfxContext& context);
int EfxRadialTwoBladesVerticalClockwise(EfxContext& context);
int EfxRadialTwoBladesVerticalCounterClockwise(EfxContext& context);
int EfxRadialTwoBladesLeftVerticalToHorizontal(EfxContext& context);
int EfxRadialTwoBladesLeftHorizontalToVertical(EfxContext& context);
int EfxRadialTwoBladesRightVerticalToHorizontal(EfxContext& context);
int EfxRadialTwoBladesRightHorizontalToVertical(EfxContext& context);
int EfxRadialTwoBladesTopHorizontalToVertical(EfxContext& context);
int EfxRadialTwoBladesTopVerticalToHorizontal(EfxContext& context);
int EfxRadialTwoBladesBottomHorizontalToVertical(EfxContext& context);
int EfxRadialTwoBladesBottomVerticalToHorizontal(EfxContext& context);

// The two differ only in which axis comes first.
int EfxRadialFourBladesHorizontalToVertical(EfxContext& context);
int EfxRadialFourBladesVerticalToHorizontal(EfxContext& context);
