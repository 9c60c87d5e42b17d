// The rhythm of an effect: its steps, the progress reports after them and the waits between them.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/lane.h"
#include "libraries/kernel/kernel.h"

#include <windows.h>

// Spins instead of sleeping, since a step may be shorter than a tick of the system's timer, unless the thread
// installed a wait of its own (ScopedStepWait).
void EfxDelay(UINT milliseconds);

// Tells the kernel's status callback how far an effect has come: 0 at once, then each new percent.
// An effect without steps reports nothing.
class StepProgress {
public:
    explicit StepProgress(UINT steps);

    // Counts a step, and answers whether the effect may go on.
    bool Advance();
    bool MayGoOn() const { return result_ == RESULT_SUCCESS; }
    // RESULT_SUCCESS, or the callback's refusal.
    int Result() const { return result_; }

private:
    void* userData_ = nullptr;
    StatusCallback callback_;
    UINT steps_;
    UINT percent_ = 0;
    UINT carry_ = 0; // the fraction of a percent, in units of 1 / steps
    int result_ = RESULT_SUCCESS;
};

// For each step: beforeReport(step), the report, afterReport(step). A refusal ends it on the spot.
template <typename Before, typename After>
int RunSteps(int steps, Before beforeReport, After afterReport)
{
    StepProgress progress(steps);
    for (int step = 0; step < steps && progress.MayGoOn(); ++step) {
        beforeReport(step);
        if (progress.Advance()) afterReport(step);
    }
    return progress.Result();
}

// For steps that do their own waiting.
template <typename Draw>
int RunSteps(int steps, Draw draw)
{
    return RunSteps(steps, draw, [](int) {});
}

// The usual rhythm: draw, report, wait.
template <typename Draw>
int PlaySteps(const EfxContext& context, int steps, Draw draw)
{
    return RunSteps(steps, draw, [&](int) { EfxDelay(context.Delay); });
}

// One step of a movement that advances along its lane by a grain at a time.
using LaneStep = void (*)(const EfxContext& context, const Lane& lane, int step);

inline int StepsAlong(const EfxContext& context, const Lane& lane)
{
    return BandCount(lane.Length(), context.Grain);
}

// Plays a movement over the whole rectangle.
int PlayFrom(Edge start, LaneStep move, const EfxContext& context);

// Plays it in the top or left half, and against that in the other.
int PlayInOpposedHalves(Edge firstStart, LaneStep move, const EfxContext& context);
