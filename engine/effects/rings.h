// Concentric rectangular rings, one grain thick, as the rectangular wipes and the zooms lay them.
#pragma once

#include "engine/effects/bands.h"
#include "engine/effects/effect_context.h"

#include <algorithm>

// The rectangle less a margin on every side; a negative margin counts as none.
inline RECT Inset(const EfxContext& context, int margin)
{
    return gdi::Intersection(gdi::Inflated(context.Bounds(), -margin, -margin), context.Bounds());
}

// The margin that leaves only the middle line, or nothing when the shorter side is even.
inline int CentreInset(const EfxContext& context) { return std::min(context.Width, context.Height) / 2; }

inline int RingsFromEdge(const EfxContext& context)
{
    return BandCount(std::min(context.Width, context.Height), 2 * context.Grain);
}

// The middle line counts as the first.
inline int RingsFromCentre(const EfxContext& context)
{
    return 1 + BandCount(CentreInset(context), context.Grain);
}

inline void RevealRing(const EfxContext& context, int margin)
{
    const RECT outer = Inset(context, margin);
    const RECT inner = Inset(context, margin + context.Grain);
    if (gdi::IsEmpty(inner)) return Reveal(context, outer);
    Reveal(context, {outer.left, outer.top, outer.right, inner.top});
    Reveal(context, {outer.left, inner.bottom, outer.right, outer.bottom});
    Reveal(context, {outer.left, inner.top, inner.left, inner.bottom});
    Reveal(context, {inner.right, inner.top, outer.right, inner.bottom});
}
