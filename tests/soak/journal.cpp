/*
 * Keeps the current round's latest entries in memory and prints them when the process fails.
 * BeginRound and Note change the log under one lock and stamp the time, and a thread that Open
 * starts compares that stamp with the clock. Crashes, aborts, hangs and failures told by callers
 * end in Fail, which prints the log and ends the process, so no caller gets control back.
 */
#include "tests/soak/journal.h"

#include "platform/unique_handle.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace journal {
namespace {

constexpr std::size_t kEntriesKept = 40;
constexpr DWORD kPatienceMs = 60'000;
constexpr DWORD kWatchMs = 1000;

// Windows and Wine swallow some of these when they come out of a window procedure, so they are caught first.
constexpr DWORD kCrashes[] = {EXCEPTION_ACCESS_VIOLATION, EXCEPTION_ILLEGAL_INSTRUCTION,
                              EXCEPTION_INT_DIVIDE_BY_ZERO, EXCEPTION_INT_OVERFLOW, EXCEPTION_STACK_OVERFLOW};

unsigned runSeed = 0;
// Recursive, because a crash inside Note or BeginRound reaches Fail on the thread that already
// holds it.
std::recursive_mutex lock;
std::string roundHeading;
std::deque<std::string> entries;
std::atomic<DWORD> lastEntryAt;

// As the module and the offset in it.
void PrintPlace(const void* code)
{
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(code, &memory, sizeof memory);
    char module[MAX_PATH]{};
    GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), module, MAX_PATH);
    std::printf("At %s+%#x\n", module,
                static_cast<const char*>(code) - static_cast<const char*>(memory.AllocationBase));
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (std::ranges::count(kCrashes, record.ExceptionCode) == 0) return EXCEPTION_CONTINUE_SEARCH;
    std::printf("Exception %#lx\n", record.ExceptionCode);
    PrintPlace(record.ExceptionAddress);
    Fail("a crash");
}

void Watch(DWORD threadId)
{
    // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFF00 to 0x100 is 512
    // ms. The stamp is read before the clock, or an entry made in between could give a huge
    // difference.
    for (DWORD last = lastEntryAt; GetTickCount() - last < kPatienceMs; last = lastEntryAt)
        Sleep(kWatchMs);
    const UniqueHandle<HANDLE, CloseHandle> thread(OpenThread(THREAD_GET_CONTEXT, FALSE, threadId));
    CONTEXT registers{.ContextFlags = CONTEXT_CONTROL};
    if (GetThreadContext(thread.get(), &registers)) PrintPlace(reinterpret_cast<void*>(registers.Eip));
    Fail("a hang");
}

} // namespace

void Open(unsigned seed)
{
    runSeed = seed;
    // Stamped before the watch starts, which would otherwise measure from tick zero and could
    // report a hang at once.
    lastEntryAt = GetTickCount();
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { Fail("an abort"); });
    std::thread(Watch, GetCurrentThreadId()).detach();
}

unsigned Seed() { return runSeed; }

void BeginRound(std::string heading)
{
    const std::lock_guard guard(lock);
    roundHeading = std::move(heading);
    entries.clear();
    lastEntryAt = GetTickCount();
}

void Note(std::string entry)
{
    const std::lock_guard guard(lock);
    // The 41st entry pushes out the first.
    if (entries.size() == kEntriesKept) entries.pop_front();
    entries.push_back(std::move(entry));
    lastEntryAt = GetTickCount();
}

void Fail(const std::string& reason)
{
    const std::lock_guard guard(lock);
    std::printf("FAILED with seed %u: %s\nin %s\n", runSeed, reason.c_str(), roundHeading.c_str());
    for (const std::string& entry : entries)
        std::printf("    %s\n", entry.c_str());
    // TerminateProcess does not flush the C library's buffers.
    std::fflush(stdout);
    // An orderly exit would wait for locks that the failed thread may hold.
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::_Exit(EXIT_FAILURE);
}

} // namespace journal
