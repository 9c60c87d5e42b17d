/*
 * Draws each frame off screen from a saved copy of the old picture, laid over the new one at an
 * offset that widens by a grain per frame. FrameCount finds the first frame in which the old
 * picture has left, so the last frame shows only the new one.
 */
#include "engine/effects/spiral_away.h"

#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "platform/gdi/work_picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxGrain = 256;
constexpr double kTurnPerFrame = 0.34906585038888893; // 20 degrees

// For the clockwise spiral.
POINT OffsetAt(int frame, int grain)
{
    // Eighteen frames make a full turn, and frame 0 has no offset.
    const double angle = frame * kTurnPerFrame;
    const double radius = frame * grain;
    return {static_cast<int>(radius * std::cos(angle)), static_cast<int>(radius * std::sin(angle))};
}

// Only leaving by the right or the bottom ends the spiral; from the other sides the picture swings back.
int FrameCount(const EfxContext& context)
{
    for (int frame = 0;; ++frame) {
        const POINT offset = OffsetAt(frame, context.Grain);
        if (offset.x > context.Width || offset.y > context.Height) return frame + 1;
    }
}

} // namespace

int EfxSpiralAway(EfxContext& context, int /*reserved*/)
{
    if (gdi::IsEmpty(context.Bounds())) return RESULT_SUCCESS;
    // Must come before FrameCount: with a grain of 0 the offset would stay at 0 and its loop would
    // never end.
    context.Grain = std::clamp(context.Grain, 1, kMaxGrain);
    const auto old = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    const auto frame = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!old || !frame) return RESULT_NO_MEMORY;
    // Saved before the first frame is shown, since the frames overwrite the old picture in the
    // target.
    CopyOldPicture(context, old->Dc());

    return PlaySteps(context, FrameCount(context), [&](int step) {
        POINT offset = OffsetAt(step, context.Grain);
        // Mirroring x leaves the frame count valid: the picture then leaves by the left instead of
        // the right.
        if (context.EffectStyle != kSpiralAwayStyles.First) offset.x = -offset.x;
        CopyNewPicture(context, frame->Dc(), context.Bounds());
        gdi::Blit(frame->Dc(), gdi::Moved(context.Bounds(), offset), old->Dc(), {});
        ShowFrame(context, frame->Dc());
    });
}
