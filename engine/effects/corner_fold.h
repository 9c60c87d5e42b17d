// What the corner peel and the fold-back share: a fold at 45 degrees that moves in from a corner, with the
// new picture behind it and a triangular flap beyond it. `fold` is how far along each side it has come.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/lane.h"
#include "engine/effects/part_rect.h"
#include "engine/effects/steps.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"

#include <array>

// The two ends of the fold, then the tip.
using Triangle = std::array<POINT, 3>;
using RevealPolygon = std::array<POINT, 5>;

// The outline of the area behind the fold in a part of that size; answers the number of its points.
int EfxPeelRevealPolygon(int width, int height, RevealPolygon& points, Corner corner, int fold);

// The mirror image of that area about the fold, cut off by the part.
void EfxPeelFlapTriangle(int width, int height, Triangle& points, Corner corner, int fold);

// From the part's coordinates to the rectangle's, or back.
void EfxOffsetTriangle(Triangle& points, const EfxPartRect& part, bool add);

// Copies the new picture into the box around all that lies behind the fold, and so over the last flap.
void RevealBehindFold(const EfxContext& context, const EfxPartRect& part, HDC work, Corner corner, int fold);

// Moves the fold of one part on. paintFlap(triangle) is called with the work picture clipped to the flap.
template <typename PaintFlap>
int FoldCorner(const EfxContext& context, const EfxPartRect& part, HDC work, Corner corner, int fold,
               PaintFlap paintFlap)
{
    RevealBehindFold(context, part, work, corner, fold);
    Triangle flap;
    EfxPeelFlapTriangle(part.Width, part.Height, flap, corner, fold);
    EfxOffsetTriangle(flap, part, true);
    const gdi::Region region(CreatePolygonRgn(flap.data(), flap.size(), WINDING));
    if (!region) return RESULT_NO_MEMORY;

    const gdi::SavedState state(work);
    gdi::IntersectClip(work, region.get());
    paintFlap(flap);
    return RESULT_SUCCESS;
}

// Shows a frame for each grain of the way across `part`, until drawFrame(fold) fails, and then the new
// picture.
template <typename DrawFrame>
int PlayFolds(const EfxContext& context, const EfxPartRect& part, HDC work, DrawFrame drawFrame)
{
    int result = RESULT_SUCCESS;
    for (int fold = 0; fold <= part.Width + part.Height; fold += context.Grain) {
        result = drawFrame(fold);
        if (result != RESULT_SUCCESS) break;
        ShowFrame(context, work);
        EfxDelay(context.Delay);
    }
    RevealAll(context);
    return result;
}
