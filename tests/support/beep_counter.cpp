#include "tests/support/beep_counter.h"

#include <windows.h>

#include <utility>

// The entry of the program's import table through which every call goes.
extern void* messageBeepImport asm("__imp__MessageBeep@4");

namespace {

int beeps = 0;

BOOL WINAPI CountBeep(UINT /*sound*/)
{
    ++beeps;
    return TRUE;
}

void* Redirect(void* target)
{
    DWORD protection = 0;
    VirtualProtect(&messageBeepImport, sizeof messageBeepImport, PAGE_READWRITE, &protection);
    void* const previous = std::exchange(messageBeepImport, target);
    VirtualProtect(&messageBeepImport, sizeof messageBeepImport, protection, &protection);
    return previous;
}

} // namespace

BeepCounter::BeepCounter() : original_(Redirect(reinterpret_cast<void*>(&CountBeep))), taken_(beeps) {}
BeepCounter::~BeepCounter() { Redirect(original_); }

int BeepCounter::Take() { return beeps - std::exchange(taken_, beeps); }
