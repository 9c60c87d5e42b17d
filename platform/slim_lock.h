// A lock for a DLL's globals. Unlike std::mutex it owns nothing that would have to be freed at unload.
#pragma once

#include <windows.h>

class SlimLock {
public:
    void lock() noexcept { AcquireSRWLockExclusive(&lock_); }
    void unlock() noexcept { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};
