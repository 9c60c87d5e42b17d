/*
 * Counts the threads that use the dialogs' window layer and marks each of them in a per-thread
 * slot, so that a thread is counted once however often it starts. The first user starts the window
 * layer and creates the slot, and the release callback lowers the count and forgets the slot at
 * zero. One spin lock guards the count, the slot and the module handle.
 */
#include "dialogs/thread_start.h"

#include "dialogs/spin_lock.h"
#include "dialogs/thread_slots.h"
#include "platform/window/module.h"

#include <mutex>

namespace {

constexpr DWORD kStarted = 1;

// Starting takes the registry's lock inside this one, and releasing takes this one inside the registry's.
// The two never run together.
constinit SpinLock startLock;
constinit int userCount = 0;
constinit ThreadSlotId DlgMfcThreadSlot = ThreadSlotId::None;
constinit HINSTANCE DlgModuleInstance = nullptr;

void CALLBACK DlgReleaseMfcThread(DWORD /*value*/)
{
    const std::lock_guard lock(startLock);
    if (--userCount == 0) DlgMfcThreadSlot = ThreadSlotId::None;
}

bool StartForFirstUser()
{
    if (!DlgModuleInstance) DlgModuleInstance = GetModuleHandleA(nullptr);
    if (!wnd::Start(DlgModuleInstance)) return false;
    // A slot may remain from a start whose thread value could not be stored; the count is still
    // zero then, so this runs again and reuses it.
    if (!DlgIsThreadSlot(DlgMfcThreadSlot)) DlgMfcThreadSlot = DlgCreateThreadSlot(DlgReleaseMfcThread);
    return DlgMfcThreadSlot != ThreadSlotId::None;
}

} // namespace

bool DlgSetModuleHandle(HINSTANCE module) noexcept
{
    if (!module) return false;
    const std::lock_guard lock(startLock);
    DlgModuleInstance = module;
    return true;
}

bool DlgStartMfc() noexcept
{
    const std::lock_guard lock(startLock);
    if (DlgGetThreadValue(DlgMfcThreadSlot) == kStarted) return true;
    if (userCount == 0 && !StartForFirstUser()) return false;
    if (!DlgSetThreadValue(DlgMfcThreadSlot, kStarted)) return false;
    // Counted only once the mark is stored, so a failed store leaves the count as it was.
    ++userCount;
    return true;
}

int DlgUserCount() noexcept
{
    const std::lock_guard lock(startLock);
    return userCount;
}

void DlgReleaseThreadSlots(bool all) noexcept { DlgFreeThreadSlots(all); }
