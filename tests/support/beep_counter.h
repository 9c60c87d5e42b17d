// Counts, and silences, the project's calls of MessageBeep while it lives.
#pragma once

#include "tests/support/import_hook.h"

#include <windows.h>

class BeepCounter {
public:
    BeepCounter();

    // The beeps since the last call.
    int Take();

private:
    ScopedImportHook<MessageBeep> hook_;
    int taken_;
};
