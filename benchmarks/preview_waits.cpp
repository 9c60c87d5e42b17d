#include "benchmarks/measure.h"
#include "dialogs/preview/animated_preview.h"
#include "engine/effects/steps.h"
#include "libraries/result_codes.h"

#include <functional>
#include <utility>

namespace {

// Each delay's waits take about two seconds, so that the coarse clock of processor time gives percent.
constexpr int kWaitedMs = 2000;
// A sleeping wait costs the wake-ups and the reading of the queue; spinning through the last tick cost 76 %
// at Delay 20.
constexpr double kShareLimit = 0.05;
// Each wait ends at its deadline or just after, by the wake-up of a timer.
constexpr double kLengthLimit = 1.02;

double Seconds(const FILETIME& time)
{
    return static_cast<double>(ULONGLONG{time.dwHighDateTime} << 32 | time.dwLowDateTime) / 1e7;
}

double ThreadSeconds()
{
    FILETIME creation, exit, kernel, user;
    GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
    return Seconds(kernel) + Seconds(user);
}

double Now()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The waits of a preview's play, without its drawing: a play of one pass whose steps only wait.
class WaitingPlay : private AnimatedPreview::Stage {
public:
    explicit WaitingPlay(std::function<void()> steps) : steps_(std::move(steps)) {}
    void Play() { preview_.Want(); }

private:
    void SetUp() override {}
    AnimatedPreview::Passes EffectPasses() override
    {
        return {.MaxPass = 1, .PaintPass = [this](HDC, int) {
                    steps_();
                    return RESULT_SUCCESS;
                }};
    }
    void PutPictureBack() override {}
    void GiveControlsBack() override {}
    bool HoldsControl() const override { return false; }

    wnd::Dialog dialog_{0, nullptr};
    std::function<void()> steps_;
    AnimatedPreview preview_{dialog_, *this, RequestDuringPlay::Drop};
};

struct WaitCost {
    double Share;  // of processor time in the waits' length
    double Length; // of a wait, in its delays
};

WaitCost MeasureWaits(UINT delayMs, const std::function<void(const std::function<void()>&)>& play)
{
    const UINT steps = kWaitedMs / delayMs;
    const double busyBefore = ThreadSeconds();
    const double start = Now();
    play([&] {
        for (UINT step = 0; step < steps; ++step)
            EfxDelay(delayMs);
    });
    const double waited = Now() - start;
    return {(ThreadSeconds() - busyBefore) / waited, waited * 1000 / (steps * delayMs)};
}

void InPreview(const std::function<void()>& steps) { WaitingPlay(steps).Play(); }

void MeasurePreviewWaits()
{
    static constexpr std::pair<UINT, const char*> kDelays[] = {
        {2, "Delay 2"}, {20, "Delay 20"}, {200, "Delay 200"}};
    for (const auto& [delayMs, name] : kDelays) {
        const WaitCost cost = MeasureWaits(delayMs, InPreview);
        char what[64];
        wsprintfA(what, "processor time of a preview's waits, %s", name);
        Report(what, cost.Share, "of their length", kShareLimit);
        wsprintfA(what, "length of a preview's wait, %s", name);
        Report(what, cost.Length, "delays", kLengthLimit);
    }
    // What a host that plays the effects itself gets, as the yardstick of both.
    const WaitCost busy = MeasureWaits(20, [](const std::function<void()>& steps) { steps(); });
    Report("processor time of the engine's busy wait, Delay 20", busy.Share, "of its length");
    Report("length of the engine's busy wait, Delay 20", busy.Length, "delays");
}

const BenchmarkGroup kPreviewWaits("preview-waits", MeasurePreviewWaits);

} // namespace
