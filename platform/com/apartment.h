// Makes COM usable on the calling thread for a scope, whether or not the thread has initialised it already.
#pragma once

#include <windows.h>

#include <objbase.h>

namespace com {

class [[nodiscard]] ScopedApartment {
public:
    ScopedApartment() = default;
    ScopedApartment(const ScopedApartment&) = delete;
    ScopedApartment& operator=(const ScopedApartment&) = delete;
    ~ScopedApartment()
    {
        if (entered_) CoUninitialize();
    }

private:
    // Fails on a thread of the multithreaded apartment, which then simply stays there.
    bool entered_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
};

} // namespace com
