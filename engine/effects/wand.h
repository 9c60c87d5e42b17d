// The wand: a bar of one colour that runs ahead of a straight wipe.
#pragma once

#include "engine/effects/effect_context.h"

// Fills the context's three wand fields with a picture of its WandColor.
int EfxCreateWand(EfxContext& context, int width, int height);

// Frees what EfxCreateWand made.
int EfxDeleteWand(EfxContext& context);
