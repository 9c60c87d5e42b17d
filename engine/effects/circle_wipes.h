// Wipes through circles or ellipses that grow, shrink or travel across the rectangle.
#pragma once

#include "engine/effects/effect_context.h"

// Plays the circle and the ellipse styles, and refuses any other. Even when it is stopped, it ends by
// showing the whole new picture.
int EfxCircleEllipse(EfxContext& context, int reserved);
