// A lock that needs no setting up or tearing down, and so serves during the DLL's load and unload too.
#pragma once

#include <windows.h>

class SpinLock {
public:
    void lock() noexcept
    {
        while (InterlockedCompareExchange(&word_, kTaken, kFree) != kFree)
            SwitchToThread();
    }

    void unlock() noexcept { InterlockedExchange(&word_, kFree); }

private:
    static constexpr LONG kFree = 0;
    static constexpr LONG kTaken = 1;

    LONG word_ = kFree;
};
