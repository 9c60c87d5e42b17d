/*
 * Plays its effects by stretching: a rotation squeezes the whole new picture into a growing strip,
 * the growing zoom squeezes it into a growing rectangle, and the shrinking zoom squeezes what the
 * target already shows into a smaller one. All of them end in Stretch, which adds the context's
 * corner to the destination only, so its callers move the source rectangle themselves.
 */
#include "engine/effects/rotate_and_zoom.h"

#include "engine/effects/quadrants.h"
#include "engine/effects/rings.h"
#include "engine/effects/steps.h"

namespace {

// `from` is in the source's own coordinates.
void Stretch(const EfxContext& context, const RECT& area, HDC source, const RECT& from)
{
    if (gdi::IsEmpty(area)) return;
    StretchBlt(context.Dc, context.X + area.left, context.Y + area.top, gdi::Width(area), gdi::Height(area),
               source, from.left, from.top, gdi::Width(from), gdi::Height(from), context.Rop);
}

void SqueezeNewPicture(const EfxContext& context, const RECT& part, const RECT& into)
{
    Stretch(context, into, context.SrcDc, gdi::Moved(part, context.SourceCorner()));
}

// Like a panel that turns into view about a hinge on the starting edge.
void Rotate(const EfxContext& context, const Lane& lane, int step)
{
    // With a lane 100 long and a grain of 10, step 2 squeezes all 100 lines into the first 30.
    SqueezeNewPicture(context, lane.Area(), lane.Place({0, Band(step, context.Grain).End}));
}

void RotateAndWait(const EfxContext& context, const Lane& lane, int step)
{
    Rotate(context, lane, step);
    EfxDelay(context.Delay);
}

// Stands in for the wait after a step, because RotateAndWait has already waited.
void DoNothing(const EfxContext&, const Lane&, int) {}

int ShrinkOldPicture(const EfxContext& context)
{
    return PlaySteps(context, RingsFromEdge(context), [&](int step) {
        const Span margin = Band(step, context.Grain);
        // Source and destination are the same context, so each step shrinks the result of the one
        // before. This must precede RevealRing, or the ring of the new picture would be shrunk
        // along with the old one.
        Stretch(context, Inset(context, margin.End), context.Dc,
                gdi::Moved(Inset(context, margin.Begin), context.Corner()));
        RevealRing(context, margin.Begin);
    });
}

int GrowNewPicture(const EfxContext& context)
{
    return PlaySteps(context, RingsFromCentre(context), [&](int step) {
        // With a shorter side of 60 and a grain of 8, step 0 has margin 30, which leaves an empty
        // area that Stretch skips; a margin of -2 at step 4 counts as none and fills the bounds.
        const int margin = CentreInset(context) - step * context.Grain;
        SqueezeNewPicture(context, context.Bounds(), Inset(context, margin));
    });
}

} // namespace

int EfxRotateFromLeft(EfxContext& context) { return PlayFrom(Edge::Left, Rotate, context); }

int EfxRotateFromRight(EfxContext& context) { return PlayFrom(Edge::Right, Rotate, context); }

int EfxRotateFromTop(EfxContext& context) { return PlayFrom(Edge::Top, Rotate, context); }

int EfxRotateFromBottom(EfxContext& context) { return PlayFrom(Edge::Bottom, Rotate, context); }

int EfxZoomShrinkOldToCenter(EfxContext& context) { return ShrinkOldPicture(context); }

int EfxZoomGrowNewFromCenter(EfxContext& context) { return GrowNewPicture(context); }

int EfxRotateQuadrants(EfxContext& context, int /*reserved*/, int topLeft, int topRight, int bottomLeft,
                       int bottomRight)
{
    return TakeTurns(context, {topLeft, topRight, bottomLeft, bottomRight},
                     {StepsAlong, RotateAndWait, DoNothing});
}
