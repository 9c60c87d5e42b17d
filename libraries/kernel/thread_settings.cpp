// What each thread sets for itself: the status callback, the display flags and the load option.
#include "libraries/kernel/kernel.h"
#include "platform/per_thread.h"

namespace {

PerThread<StatusCallback> statusCallback;
// Belongs to the callback: both are replaced in the same call, so that a callback is not paired
// with another's data.
PerThread<void*> statusUserData;
PerThread<UINT> displayFlags;
PerThread<int> loadOption;

} // namespace

StatusCallback WINAPI KrnGetStatusCallback(void** userData)
{
    if (userData) *userData = statusUserData.Get();
    return statusCallback.Get();
}

void WINAPI KrnSwapStatusCallback(StatusCallback callback, void* userData, StatusCallback* previous,
                                  void** previousUserData)
{
    // The old pair is read before either value is replaced; afterwards it could no longer be
    // handed back. Either out pointer may be null.
    if (previous) *previous = statusCallback.Get();
    if (previousUserData) *previousUserData = statusUserData.Get();
    statusCallback.Exchange(callback);
    statusUserData.Exchange(userData);
}

UINT WINAPI KrnGetDisplayFlags() { return displayFlags.Get(); }

UINT WINAPI KrnSetDisplayFlags(UINT mask, UINT values)
{
    // Only bits in the mask change, and bits of `values` outside it are ignored. Flags 0101 with
    // mask 0011 and values 0010 become 0110.
    return displayFlags.Exchange((displayFlags.Get() & ~mask) | (values & mask));
}

int WINAPI KrnGetLoadOption() { return loadOption.Get(); }

int WINAPI KrnSetLoadOption(int option) { return loadOption.Exchange(option); }
