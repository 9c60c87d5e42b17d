// Strips of frames, one picture for each family of paint effects.
#pragma once

#include <string>

// `folder` ends with a slash.
void DrawEffectStrips(const std::string& folder);
