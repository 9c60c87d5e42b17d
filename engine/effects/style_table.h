// Which effect plays which style number.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/style_numbers.h"

// The plain copy for a number that names no effect. The waves are not found here, since they take a record
// of their own besides the context.
Effect EffectOfStyle(int style);
