#include "engine/effects/step_wait.h"

#include "platform/per_thread.h"

namespace {

LONGLONG CounterNow()
{
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

LONGLONG CounterFrequency()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

// The innermost wait that the thread installed.
PerThread<ScopedStepWait*> installed;

} // namespace

StepDeadline::StepDeadline(UINT milliseconds)
    : frequency_(CounterFrequency()), start_(CounterNow()), milliseconds_(milliseconds)
{
}

// Taken as 32 bits, as the wait has always counted.
UINT StepDeadline::Elapsed() const { return static_cast<UINT>((CounterNow() - start_) * 1000 / frequency_); }

UINT StepDeadline::Remaining() const
{
    const UINT elapsed = Elapsed();
    return elapsed < milliseconds_ ? milliseconds_ - elapsed : 0;
}

// Elapsed, rounded down, reaches the milliseconds once the counter has passed start + milliseconds *
// frequency / 1000, rounded up. Divided before it is multiplied, so that no delay and no counter's frequency
// overflows.
LONGLONG StepDeadline::LeftHundredNs() const
{
    const LONGLONG seconds = milliseconds_ / 1000, rest = milliseconds_ % 1000;
    const LONGLONG end = start_ + seconds * frequency_ + (rest * frequency_ + 999) / 1000;
    const LONGLONG left = end - CounterNow();
    constexpr LONGLONG kPerSecond = 10'000'000;
    if (left <= 0) return -(-left / frequency_ * kPerSecond + (-left % frequency_) * kPerSecond / frequency_);
    return left / frequency_ * kPerSecond + ((left % frequency_) * kPerSecond + frequency_ - 1) / frequency_;
}

void StepDeadline::SpinUntilPassed() const
{
    while (Remaining() > 0) {
    }
}

ScopedStepWait::ScopedStepWait(StepWait wait, void* userData)
    : wait_(wait), userData_(userData), previous_(installed.Exchange(this))
{
}

ScopedStepWait::~ScopedStepWait() { installed.Exchange(previous_); }

bool ScopedStepWait::WaitAsInstalled(UINT milliseconds)
{
    const ScopedStepWait* const own = installed.Get();
    if (!own || !own->wait_) return false;
    own->wait_(milliseconds, own->userData_);
    return true;
}
