// Lets the user drag a rectangle open with the left button.
#pragma once

#include "platform/window/window_ref.h"

#include <windows.h>

#include <optional>

namespace wnd {

// For WM_LBUTTONDOWN; returns when the button is released. The band may be drawn in any direction from
// `start`, and comes back normalised, in client coordinates. Nothing for a click without a drag, after Esc or
// the right button, or when the mouse is captured for something else.
std::optional<RECT> TrackRubberBand(WindowRef window, POINT start, SIZE minimum);

} // namespace wnd
