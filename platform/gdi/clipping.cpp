#include "platform/gdi/clipping.h"

namespace gdi {

void IntersectClip(HDC dc, HRGN region)
{
    POINT origin{};
    LPtoDP(dc, &origin, 1);
    OffsetRgn(region, origin.x, origin.y);
    ExtSelectClipRgn(dc, region, RGN_AND);
    OffsetRgn(region, -origin.x, -origin.y);
}

} // namespace gdi
