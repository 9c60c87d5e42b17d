// Fades to the new picture, straight or by way of an intermediate one. Grain and Rop are not used, and no
// progress is reported.
#pragma once

#include "engine/effects/effect_context.h"

// RESULT_FEATURE_UNAVAILABLE on a system without AlphaBlend.
int EfxCrossFade(EfxContext& context);

// Draws the new picture into `intermediate`: for the last style in shades of WandColor, else as it is.
int EfxCrossFadeIntermediate(const EfxContext& context, HDC intermediate);

// A straight curve between the levels that two colours have in one channel.
int EfxCrossFadeTintCurve(int* curve, UINT length, COLORREF start, COLORREF end, UINT channel);
