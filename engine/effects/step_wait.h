// The wait after each step of an effect. A thread that installs nothing gets the busy wait of EfxDelay; one
// that has more to do meanwhile, such as answering its user, installs its own, as it sets its own status
// callback.
#pragma once

#include <windows.h>

// The end of one step's wait, on the performance counter.
class StepDeadline {
public:
    explicit StepDeadline(UINT milliseconds);

    // Polls the counter until the deadline has passed.
    void SpinUntilPassed() const;
    // In units of 100 ns, rounded up: 0 or less exactly when Remaining is 0, and below 0 by as much as the
    // deadline has passed.
    LONGLONG LeftHundredNs() const;

private:
    UINT Elapsed() const;
    // In whole milliseconds: what has passed is rounded down, so that this is never too little.
    UINT Remaining() const;

    LONGLONG frequency_;
    LONGLONG start_;
    UINT milliseconds_;
};

// Waits out the delay of one step, of 1 millisecond or more.
using StepWait = void(CALLBACK*)(UINT milliseconds, void* userData);

// Makes `wait` the calling thread's wait until the end of the scope; none stands for the busy wait. Other
// threads keep theirs.
class [[nodiscard]] ScopedStepWait {
public:
    ScopedStepWait(StepWait wait, void* userData);
    ScopedStepWait(const ScopedStepWait&) = delete;
    ScopedStepWait& operator=(const ScopedStepWait&) = delete;
    ~ScopedStepWait();

    // Waits by the calling thread's own wait, and answers false when it has none.
    static bool WaitAsInstalled(UINT milliseconds);

private:
    StepWait wait_;
    void* userData_;
    ScopedStepWait* previous_;
};
