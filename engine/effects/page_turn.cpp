#include "engine/effects/page_turn.h"

#include "engine/effects/half_blend.h"
#include "engine/effects/page_turn_fan.h"
#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/work_picture.h"

#include <algorithm>

namespace {

constexpr int kProgressPerFrame = 10;

struct Page {
    HDC Work;
    const HalfBlend& Blend;
};

void PaintBand(const EfxContext& context, HDC work, HRGN band)
{
    const gdi::SavedState state(work);
    gdi::IntersectClip(work, band);
    CopyNewPicture(context, work, context.Bounds());
}

int Turn(Diagonal diagonal, const EfxContext& context, const Page& page)
{
    const Fan fan(context, diagonal, page.Work);
    const PageScale scale = ScaleOfPage(context.Size());
    for (int progress = 0; progress < std::min(context.Width, context.Height);
         progress += kProgressPerFrame) {
        const PageFrame frame = EfxPageTurnGeometry(context.Size(), progress, scale, diagonal);
        const gdi::Region band(CreatePolygonRgn(frame.Band.data(), frame.Band.size(), WINDING));
        if (!band) break;
        if (frame.LeftCorner[1].x == context.Width / 2) continue;

        if (fan.PaintAndMix(frame, page.Work, page.Blend) == 0) return 0;
        PaintBand(context, page.Work, band.get());
        ShowFrame(context, page.Work);
        EfxDelay(context.Delay);
    }
    return RESULT_SUCCESS;
}

int EfxPageTurnRisingDiagonal(const EfxContext& context, const Page& page)
{
    return Turn(Diagonal::Rising, context, page);
}

int EfxPageTurnFallingDiagonal(const EfxContext& context, const Page& page)
{
    return Turn(Diagonal::Falling, context, page);
}

} // namespace

int EfxPageTurn(EfxContext& context)
{
    if (gdi::IsEmpty(context.Bounds())) return 0;
    const auto work = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!work) return RESULT_NO_MEMORY;
    auto blend = HalfBlend::Make(context.Size());
    if (!blend) return RESULT_NO_MEMORY;

    CopyOldPicture(context, work->Dc());
    if (const int read = blend->Save(work->Dc()); read != RESULT_SUCCESS) return read;

    const Page page{work->Dc(), *blend};
    const int result = context.EffectStyle == kPageTurnStyles.First
                           ? EfxPageTurnRisingDiagonal(context, page)
                           : EfxPageTurnFallingDiagonal(context, page);
    RevealAll(context);
    return result;
}
