// One word that each thread sets for itself.
#pragma once

#include <windows.h>

// Zero until a thread sets it. The compiler's thread_local would allocate a block for each thread and leave
// it behind when the library is unloaded.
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
