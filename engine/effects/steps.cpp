/*
 * Supplies the waits and progress reports that pace the effects, and plays a lane movement over
 * the whole rectangle or two halves.
 */
#include "engine/effects/steps.h"

#include "engine/effects/step_wait.h"

void EfxDelay(UINT milliseconds)
{
    if (milliseconds == 0 || ScopedStepWait::WaitAsInstalled(milliseconds)) return;
    StepDeadline(milliseconds).SpinUntilPassed();
}

// userData_ must stay declared before callback_, or its own initializer would wipe what
// KrnGetStatusCallback stored.
StepProgress::StepProgress(UINT steps)
    : callback_(steps > 0 ? KrnGetStatusCallback(&userData_) : nullptr), steps_(steps)
{
    if (callback_) result_ = callback_(0, userData_);
}

bool StepProgress::Advance()
{
    if (!callback_) return true;
    // With 3 steps the reports are 33, 66 and 100; with 300, every third step reports one percent
    // more.
    carry_ += 100;
    if (carry_ >= steps_) {
        percent_ += carry_ / steps_;
        carry_ %= steps_;
        result_ = callback_(percent_, userData_);
    }
    return MayGoOn();
}

int PlayFrom(Edge start, LaneStep move, const EfxContext& context)
{
    const Lane lane(context.Bounds(), start);
    return PlaySteps(context, StepsAlong(context, lane), [&](int step) { move(context, lane, step); });
}

int PlayInOpposedHalves(Edge firstStart, LaneStep move, const EfxContext& context)
{
    const Lane whole(context.Bounds(), firstStart);
    // Both halves move within one step, so they share its report and wait.
    return PlaySteps(context, StepsAlong(context, whole), [&](int step) {
        for (const Lane& half : whole.OpposedHalves())
            move(context, half, step);
    });
}
