// The two pictures slide apart like cards and come back with the new one in front. No progress is reported.
#pragma once

#include "engine/effects/effect_context.h"

int EfxSwap(EfxContext& context);
