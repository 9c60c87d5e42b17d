// Starts the window layer when the first dialog is asked for rather than at load, and counts the threads
// that use it.
#pragma once

#include <windows.h>

// The module that holds the templates; without one it is the program. False, and no change, for null.
bool DlgSetModuleHandle(HINSTANCE module) noexcept;

// Whether the dialogs can run on this thread. After a failed start the next call starts afresh.
bool DlgStartMfc() noexcept;

// The threads that have started and not been released.
int DlgUserCount() noexcept;

// For the DLL's entry point: releases every thread, or the calling one.
void DlgReleaseThreadSlots(bool all) noexcept;
