// The blade of the radial wipes: a line of square blocks of the new picture.
#pragma once

#include "engine/effects/effect_context.h"

// The ends are the top-left corners of two blocks. A line with equal ends draws nothing.
int EfxDrawBlockLine(const EfxContext& context, int x0, int y0, int x1, int y1);
