// Counts of what the process holds, to be compared before and after the code under test. GDI and the C
// run time keep a few objects from their first use on, so run that code once before counting.
#pragma once

#include <windows.h>

int LiveGdiObjects();

// Blocks in all the heaps of the process, or those of them that the filter counts.
int LiveHeapBlocks(bool (*counted)(const PROCESS_HEAP_ENTRY& block) = nullptr);
// Only those of the C run time, which the project uses and Windows' own libraries do not.
int LiveRunTimeBlocks();

// False after a write beyond a block, or into one that was freed a short while ago.
bool HeapsAreSound();
