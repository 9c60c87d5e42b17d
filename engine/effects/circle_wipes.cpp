/*
 * Reveals the new picture ring by ring, each ring being the difference between two neighbouring
 * positions of a round region. The style number picks a row of a table, and from that row one or
 * two travelling shapes are made for each of two phases. A shape's visit builds its region,
 * compares it with the one before, reveals what lies between through a clip, and steps on. One
 * progress count runs through both phases, so all shapes must be made and their steps added up
 * before the first one moves.
 */
#include "engine/effects/circle_wipes.h"

#include "engine/effects/line_walk.h"
#include "engine/effects/round_shape.h"
#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// A closing shape carries the old picture away; an opening one brings the new picture in.
enum class Motion { Closing, Opening };
// An interlaced style lays every other ring in a first phase, and those between in a second.
enum class Lacing { Plain, Interlaced, InterlacedAndBack };
enum class Phase { First, Second };

// Describes the first phase; a second phase that runs back turns the motion round. With a partner
// path, two shapes take turns within each phase.
struct RoundStyle {
    Motion FirstMotion;
    Lacing Rings;
    ShapePath Path;
    std::optional<ShapePath> PartnerPath;
};

using enum Motion;
using enum Lacing;
using enum ShapePath;

// By the style's place among the circles, or among the ellipses.
constexpr RoundStyle kStyles[] = {
    {Closing, Plain, Centre},
    {Opening, Plain, Centre},
    {Closing, Plain, Leftward},
    {Opening, Plain, Leftward},
    {Closing, Plain, Rightward},
    {Opening, Plain, Rightward},
    {Closing, Plain, Upward},
    {Opening, Plain, Upward},
    {Closing, Plain, Downward},
    {Opening, Plain, Downward},
    {Closing, Interlaced, Centre},
    {Opening, Interlaced, Centre},
    {Closing, InterlacedAndBack, Centre},
    {Opening, InterlacedAndBack, Centre},
    {Closing, Interlaced, Leftward},
    {Opening, Interlaced, Leftward},
    {Closing, InterlacedAndBack, Leftward},
    {Opening, InterlacedAndBack, Leftward},
    {Closing, Interlaced, Rightward},
    {Opening, Interlaced, Rightward},
    {Closing, InterlacedAndBack, Rightward},
    {Opening, InterlacedAndBack, Rightward},
    {Closing, Interlaced, Upward},
    {Opening, Interlaced, Upward},
    {Closing, InterlacedAndBack, Upward},
    {Opening, InterlacedAndBack, Upward},
    {Closing, Interlaced, Downward},
    {Opening, Interlaced, Downward},
    {Closing, InterlacedAndBack, Downward},
    {Opening, InterlacedAndBack, Downward},
    {Opening, Interlaced, Leftward, Rightward},
    {Opening, Interlaced, Upward, Downward},
    {Opening, Plain, MiddleToLeft, MiddleToRight},
    {Closing, Plain, MiddleToLeft, MiddleToRight},
    {Opening, Plain, MiddleToTop, MiddleToBottom},
    {Closing, Plain, MiddleToTop, MiddleToBottom},
};
// The index is the style number less the first of its range, so the order of the rows matters, and
// a row added or removed must go with a change of the range.
static_assert(std::size(kStyles) == kCircleStyles.Last - kCircleStyles.First + 1);

// One shape on its way through one phase.
class Traveller {
public:
    Traveller(const EfxContext& context, const RoundShape& shape, const RoundStyle& style, Phase phase)
        : context_(context),
          shape_(shape),
          motion_(style.FirstMotion),
          interlaced_(style.Rings != Plain),
          phase_(phase)
    {
        // A closing shape starts where it covers everything and ends where it is gone; an opening
        // one goes the other way.
        const int start = motion_ == Closing ? shape.CoveringPosition() : shape.GonePosition();
        const int end = motion_ == Closing ? shape.GonePosition() : shape.CoveringPosition();
        if (phase == Phase::First) {
            SetOut(start, end, LINE_WALK_SET_UP);
        } else if (style.Rings == Interlaced) {
            // This walk begins one step in, so the visit count begins at 1 as well. That keeps
            // visit numbers equal to ring numbers, and the odd ones are those the first phase
            // passed over.
            SetOut(start, end, LINE_WALK_ONE_STEP);
            visits_ = 1;
        } else {
            // The first call only finds the last odd step of the way out, and the second starts
            // the way back from there. If that is step 7, visit 0 stands at 7 and lays nothing,
            // and visit 1 at 6 lays the ring between 6 and 7, which the first phase left out.
            SetOut(start, end, LINE_WALK_LAST_ODD_STEP);
            SetOut(walk_.CurrentX, start, LINE_WALK_SET_UP);
            motion_ = motion_ == Closing ? Opening : Closing;
        }
    }

    // Counts the visits still to come before the one that arrives, so it gives the full number
    // only before the first visit.
    int StepsLeft() const { return BandCount(std::max(walk_.Remaining, 0), context_.Grain); }
    bool HasArrived() const { return arrived_; }

    // Reveals what the shape has just covered or left, and moves it on unless it is at its end.
    void Visit()
    {
        // A step may overshoot the end, so the final box is taken at X1 and not at the current
        // position.
        arrived_ = walk_.Remaining <= 0;
        const RECT box = gdi::Moved(shape_.BoxAt(arrived_ ? walk_.X1 : walk_.CurrentX), context_.Corner());
        gdi::Region current(CreateEllipticRgnIndirect(&box));
        // The first phase lays on even visits, the second on odd ones. The region is built on the
        // other visits too, because the next ring is measured from it.
        const bool isMyTurn = !interlaced_ || (visits_ % 2 == 0) == (phase_ == Phase::First);
        if (current && isMyTurn) RevealThrough(SweptBy(current.get()));
        // Has to follow the reveal, since the swept area may be held in the region that is
        // replaced here.
        previous_ = std::move(current);
        ++visits_;
        walk_.Step();
    }

private:
    void SetOut(int from, int to, int mode)
    {
        walk_ = {.X0 = from, .X1 = to, .StepLength = context_.Grain};
        EfxStepAlongLine(walk_, mode);
    }

    // Uses the previous region up.
    HRGN SweptBy(HRGN current)
    {
        const HRGN previous = previous_.get();
        // On the first visit there is nothing to compare with: an opening shape shows all of
        // itself, a closing one has left nothing yet.
        if (!previous) return motion_ == Opening ? current : nullptr;
        if (motion_ == Opening)
            CombineRgn(previous, current, previous, RGN_DIFF);
        else if (!arrived_ || !shape_.IsCentred())
            CombineRgn(previous, previous, current, RGN_DIFF);
        // A centred closing shape that has arrived skips the subtraction, so all that was left of
        // it is revealed at once.
        return previous;
    }

    void RevealThrough(HRGN area) const
    {
        if (!area) return;
        // The saved state takes the clip off again. Without it each ring would be cut by the ones
        // before, and as rings do not overlap, nothing more would show.
        const gdi::SavedState state(context_.Dc);
        gdi::IntersectClip(context_.Dc, area);
        RevealAll(context_);
    }

    const EfxContext& context_;
    RoundShape shape_;
    Motion motion_;
    bool interlaced_;
    Phase phase_;
    EfxLineWalk walk_{};
    int visits_ = 0;
    bool arrived_ = false;
    gdi::Region previous_;
};

// The shapes of one phase, which take turns.
using Party = std::array<std::optional<Traveller>, 2>;

Party PartyOf(const EfxContext& context, Outline outline, const RoundStyle& style, Phase phase)
{
    const auto onPath = [&](std::optional<ShapePath> path) -> std::optional<Traveller> {
        // A plain style has no second phase, so its second party stays empty and adds no steps.
        if (!path || (phase == Phase::Second && style.Rings == Plain)) return std::nullopt;
        const int margin = *path == Centre && style.Rings == Plain ? 0 : context.Grain;
        return Traveller(context, {outline, *path, context.Size(), margin}, style, phase);
    };
    return {onPath(style.Path), onPath(style.PartnerPath)};
}

int StepsOf(const Party& party)
{
    return (party[0] ? party[0]->StepsLeft() : 0) + (party[1] ? party[1]->StepsLeft() : 0);
}

// A shape's last visit is no step: it is neither reported nor waited for.
void PlayPhase(const EfxContext& context, Party& party, StepProgress& progress)
{
    // The turn passes on even when a place is empty, so once one shape has arrived the other goes
    // on alone, with no wait for the missing one.
    for (int turn = 0; (party[0] || party[1]) && progress.MayGoOn(); turn = 1 - turn) {
        std::optional<Traveller>& traveller = party[turn];
        if (!traveller) continue;
        traveller->Visit();
        if (traveller->HasArrived())
            traveller.reset();
        else if (progress.Advance())
            EfxDelay(context.Delay);
    }
}

} // namespace

int EfxCircleEllipse(EfxContext& context, int /*reserved*/)
{
    if (gdi::IsEmpty(context.Bounds())) return RESULT_SUCCESS;
    // Any number below the ellipses counts as a circle at first; the range check that follows
    // refuses those that belong to neither, before the table is read.
    const Outline outline = context.EffectStyle < kEllipseStyles.First ? Outline::Circle : Outline::Ellipse;
    const StyleRange range = outline == Outline::Circle ? kCircleStyles : kEllipseStyles;
    if (!range.Contains(context.EffectStyle)) return RESULT_INVALID_PARAMETER;
    const RoundStyle& style = kStyles[context.EffectStyle - range.First];

    Party first = PartyOf(context, outline, style, Phase::First);
    Party second = PartyOf(context, outline, style, Phase::Second);
    StepProgress progress(StepsOf(first) + StepsOf(second));
    PlayPhase(context, first, progress);
    // After a stop in the first phase this returns at once, because the loop asks for leave before
    // each visit.
    PlayPhase(context, second, progress);
    // Also brings in any ring whose region could not be created.
    RevealAll(context);
    return progress.Result();
}
