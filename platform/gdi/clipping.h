// Narrowing a device context's clip without losing the caller's.
#pragma once

#include <windows.h>

namespace gdi {

// Intersects the clip with a region in logical coordinates; GDI itself takes clip regions in device
// coordinates. Hold a SavedState to have the former clip back.
void IntersectClip(HDC dc, HRGN region);

} // namespace gdi
