// A registry of slots, in each of which every thread may keep one value. Unlike with the system's
// thread-local storage, one thread can release the values of all, as the DLL has to when it is unloaded.
#pragma once

#include <windows.h>

// Slots are numbered and no number is used twice, so a freed slot is never mistaken for a later one.
enum class ThreadSlotId : DWORD { None = 0xFFFFFFFF };

// Called once for each value that is released. It must not use the registry.
using ThreadValueCleanup = void(CALLBACK*)(DWORD value);

// None when there is no memory. The clean-up may be null.
ThreadSlotId DlgCreateThreadSlot(ThreadValueCleanup cleanup) noexcept;
bool DlgIsThreadSlot(ThreadSlotId slot) noexcept;

// False for an unknown slot, or when there is no memory.
bool DlgSetThreadValue(ThreadSlotId slot, DWORD value) noexcept;
// 0 for an unknown slot, or one in which this thread has no value.
DWORD DlgGetThreadValue(ThreadSlotId slot) noexcept;

// Releases the values of all threads, or of the calling one, and frees the slots that are then empty.
void DlgFreeThreadSlots(bool all) noexcept;
