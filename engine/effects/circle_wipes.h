// Wipes whose edge is round: a circle or an ellipse that opens out, closes in or moves over the picture.
#pragma once

#include "engine/effects/effect_context.h"

// Plays the circle and the ellipse styles, and refuses any other. Even when it is stopped, it ends by
// showing the whole new picture.
int EfxCircleEllipse(EfxContext& context, int reserved);
