/*
 * Plays the swap by building each frame in memory from a saved copy of the old picture and the
 * source of the new one. EfxSwap picks a direction and an axis by style number, and BuildFrame
 * composes the frame for each step.
 */
#include "engine/effects/swap.h"

#include "engine/effects/part_rect.h"
#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "platform/gdi/work_picture.h"

namespace {

// The old picture moves out over `exit`, and the new one the other way.
void BuildFrame(Edge exit, const EfxContext& context, const EfxPartRect& part, HDC frame, HDC old,
                int progress)
{
    const Lane lane(part.Area(), exit);
    const int length = lane.Length();
    // The pictures part for the first half and close again for the second, when the new one lies
    // in front. With length 100, progress 20 gives shift 20 and seam 80: the old picture's 20 to
    // 100 lands at 0 to 80, and the new one's 60 to 80 at 80 to 100. Progress 70 gives shift 30
    // and seam 30.
    const bool oldInFront = progress <= length / 2;
    const int shift = oldInFront ? progress : length - progress;
    const int seam = oldInFront ? length - shift : shift;

    gdi::Blit(frame, lane.Place({0, seam}), old, gdi::TopLeft(lane.Place({shift, seam + shift})));
    const POINT from = part.InSource(gdi::TopLeft(lane.Place({seam - shift, length - shift})));
    gdi::Blit(frame, lane.Place({seam, length}), context.SrcDc, context.SourceCorner() + from);
}

void EfxSwapStepLeft(const EfxContext& context, const EfxPartRect& part, HDC frame, HDC old, int progress)
{
    BuildFrame(Edge::Left, context, part, frame, old, progress);
}

void EfxSwapStepRight(const EfxContext& context, const EfxPartRect& part, HDC frame, HDC old, int progress)
{
    BuildFrame(Edge::Right, context, part, frame, old, progress);
}

void EfxSwapStepUp(const EfxContext& context, const EfxPartRect& part, HDC frame, HDC old, int progress)
{
    BuildFrame(Edge::Top, context, part, frame, old, progress);
}

void EfxSwapStepDown(const EfxContext& context, const EfxPartRect& part, HDC frame, HDC old, int progress)
{
    BuildFrame(Edge::Bottom, context, part, frame, old, progress);
}

struct SwapStyle {
    void (*Step)(const EfxContext& context, const EfxPartRect& part, HDC frame, HDC old, int progress);
    int EfxContext::*Length;
};

constexpr SwapStyle kStyles[] = {
    {EfxSwapStepLeft, &EfxContext::Width},
    {EfxSwapStepRight, &EfxContext::Width},
    {EfxSwapStepUp, &EfxContext::Height},
    {EfxSwapStepDown, &EfxContext::Height},
};

} // namespace

int EfxSwap(EfxContext& context)
{
    if (!kSwapStyles.Contains(context.EffectStyle)) return RESULT_INVALID_PARAMETER;
    const SwapStyle& style = kStyles[context.EffectStyle - kSwapStyles.First];
    const auto old = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    const auto frame = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!old || !frame) return RESULT_NO_MEMORY;
    // Must come before the first ShowFrame, which overwrites the old picture in the destination.
    CopyOldPicture(context, old->Dc());

    for (int progress = 0; progress < context.*style.Length; progress += context.Grain) {
        style.Step(context, EfxPartRect::At(context.Bounds()), frame->Dc(), old->Dc(), progress);
        ShowFrame(context, frame->Dc());
        EfxDelay(context.Delay);
    }
    // The loop stops short of the full length: 100 with Grain 30 ends at progress 90.
    RevealAll(context);
    return RESULT_SUCCESS;
}
