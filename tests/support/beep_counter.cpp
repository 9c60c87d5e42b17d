/*
 * The replacement for MessageBeep raises a running total, and Take answers how far it has grown
 * since the last reading.
 */
#include "tests/support/beep_counter.h"

#include <windows.h>

#include <utility>

namespace {

int beeps = 0;

BOOL WINAPI CountBeep(UINT /*sound*/)
{
    ++beeps;
    return TRUE;
}

} // namespace

BeepCounter::BeepCounter() : hook_("MessageBeep", CountBeep), taken_(beeps) {}

int BeepCounter::Take() { return beeps - std::exchange(taken_, beeps); }
