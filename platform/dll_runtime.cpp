// Linked into every DLL, so that it can be unloaded any number of times.
//
// The compiler's support for exceptions calls a few POSIX thread functions. MinGW's library for those takes
// a thread-local slot, handles and memory when it is loaded and never gives them back, and a process has
// only about a thousand slots. The ones here own nothing that is not freed at unload. Should other code
// come to need that library (a function-local static that is initialised at run time does), the linker
// reports these as duplicates.
#include <windows.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// NOLINTBEGIN(bugprone-reserved-identifier,misc-non-copyable-objects,readability-inconsistent-*)
namespace __gnu_cxx {
// Frees the memory that the C++ library keeps for throwing when there is no other.
void __freeres() noexcept;
} // namespace __gnu_cxx

namespace {

constexpr pthread_mutex_t kUnlocked = PTHREAD_MUTEX_INITIALIZER;
constexpr pthread_mutex_t kLocked = 0;

constexpr pthread_once_t kNotRun = PTHREAD_ONCE_INIT;
constexpr pthread_once_t kRunning = kNotRun + 1;
constexpr pthread_once_t kDone = kNotRun + 2;

// The compiler keeps all its thread-local variables under one key, made at the first throw.
DWORD onlyKey = FLS_OUT_OF_INDEXES;
void (*destroyValue)(void*) = nullptr;

void WINAPI OnValueDropped(void* value)
{
    if (value && destroyValue) destroyValue(value);
}

const struct Unloading {
    ~Unloading()
    {
        // This drops the values of all threads.
        if (onlyKey != FLS_OUT_OF_INDEXES) FlsFree(onlyKey);
        __gnu_cxx::__freeres();
    }
} kUnloading;

} // namespace

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t* /*attributes*/)
{
    *mutex = kUnlocked;
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t* /*mutex*/) { return 0; }

int pthread_mutex_lock(pthread_mutex_t* mutex)
{
    while (std::atomic_ref(*mutex).exchange(kLocked) != kUnlocked)
        SwitchToThread();
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex)
{
    std::atomic_ref(*mutex).store(kUnlocked);
    return 0;
}

int pthread_once(pthread_once_t* once, void (*function)())
{
    const std::atomic_ref state(*once);
    if (pthread_once_t expected = kNotRun; state.compare_exchange_strong(expected, kRunning)) {
        function();
        state = kDone;
    }
    while (state != kDone)
        SwitchToThread();
    return 0;
}

int pthread_key_create(pthread_key_t* key, void (*destroy)(void*))
{
    if (onlyKey != FLS_OUT_OF_INDEXES) return EAGAIN;
    destroyValue = destroy;
    *key = onlyKey = FlsAlloc(OnValueDropped);
    return onlyKey == FLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t key) { return FlsGetValue(key); }

int pthread_setspecific(pthread_key_t key, const void* value)
{
    return FlsSetValue(key, const_cast<void*>(value)) ? 0 : ENOMEM;
}

#ifdef _GLIBCXX_ASSERTIONS
// The library's own would bring in its streams, and with them the rest of the thread functions.
void std::__glibcxx_assert_fail(const char* file, int line, const char* /*function*/,
                                const char* condition) noexcept
{
    std::fprintf(stderr, "%s:%d: assertion '%s' failed\n", file, line, condition);
    std::abort();
}
#endif
// NOLINTEND(bugprone-reserved-identifier,misc-non-copyable-objects,readability-inconsistent-*)
