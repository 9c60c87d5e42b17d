// What the process holds at one moment, and whether its heaps are whole.
#pragma once

#include "tests/support/live_objects.h"

#include <iosfwd>

struct Holdings {
    int GdiObjects;
    int Windows; // of the calling thread
    int HeapBlocks;

    static Holdings Now();

    Holdings operator-(const Holdings& earlier) const;
    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings);

// What the work leaves behind. Caches fill on first use while a leak comes back every time, so work that
// leaves something is judged by a second go.
template <typename Work>
Holdings LeftBehindBy(Work work)
{
    const Holdings before = Holdings::Now();
    work();
    const Holdings after = Holdings::Now();
    if (after == before) return {};
    work();
    return Holdings::Now() - after;
}

// Wine does not look at a block's guard bytes when it frees it. From now on the project's modules that are
// loaded at present have that done first.
void CheckBlocksWhenFreed();
