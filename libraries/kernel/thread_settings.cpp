// What each thread sets for itself: the status callback, the display flags and the load option.
#include "libraries/kernel/kernel.h"

namespace {

// One word per thread, zero until it is set. The compiler's thread_local would allocate a block for each
// thread and leave it behind when the library is unloaded.
template <typename Value>
class PerThread {
public:
    PerThread() = default;
    PerThread(const PerThread&) = delete;
    PerThread& operator=(const PerThread&) = delete;
    ~PerThread() { TlsFree(slot_); }

    Value Get() const { return reinterpret_cast<Value>(TlsGetValue(slot_)); }

    Value Exchange(Value value)
    {
        const Value previous = Get();
        TlsSetValue(slot_, reinterpret_cast<void*>(value));
        return previous;
    }

private:
    DWORD slot_ = TlsAlloc();
};

PerThread<StatusCallback> statusCallback;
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
    if (previous) *previous = statusCallback.Get();
    if (previousUserData) *previousUserData = statusUserData.Get();
    statusCallback.Exchange(callback);
    statusUserData.Exchange(userData);
}

UINT WINAPI KrnGetDisplayFlags() { return displayFlags.Get(); }

UINT WINAPI KrnSetDisplayFlags(UINT mask, UINT values)
{
    return displayFlags.Exchange((displayFlags.Get() & ~mask) | (values & mask));
}

int WINAPI KrnGetLoadOption() { return loadOption.Get(); }

int WINAPI KrnSetLoadOption(int option) { return loadOption.Exchange(option); }
