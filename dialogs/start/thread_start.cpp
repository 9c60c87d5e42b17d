#include "dialogs/start/thread_start.h"

#include "dialogs/start/spin_lock.h"
#include "dialogs/start/thread_slots.h"
#include "platform/window/module.h"

#include <mutex>

namespace {

constexpr DWORD kStarted = 1;

// Always taken before the registry's lock. A thread that ends takes it under the loader's lock, so nothing
// that may load a library runs while it is held.
constinit SpinLock startLock;
constinit int userCount = 0;
constinit ThreadSlotId DlgMfcThreadSlot = ThreadSlotId::None;
constinit HINSTANCE DlgModuleInstance = nullptr;

// The caller holds the lock.
void CALLBACK DlgReleaseMfcThread(DWORD /*value*/)
{
    if (--userCount == 0) DlgMfcThreadSlot = ThreadSlotId::None;
}

HINSTANCE ModuleWithTemplates()
{
    const HINSTANCE program = GetModuleHandleA(nullptr);
    const std::lock_guard lock(startLock);
    if (!DlgModuleInstance) DlgModuleInstance = program;
    return DlgModuleInstance;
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
    // Two first users may both come here; starting twice does no harm.
    if (DlgUserCount() == 0 && !wnd::Start(ModuleWithTemplates())) return false;

    const std::lock_guard lock(startLock);
    if (DlgGetThreadValue(DlgMfcThreadSlot) == kStarted) return true;
    if (!DlgIsThreadSlot(DlgMfcThreadSlot)) DlgMfcThreadSlot = DlgCreateThreadSlot(DlgReleaseMfcThread);
    if (!DlgSetThreadValue(DlgMfcThreadSlot, kStarted)) return false;
    ++userCount;
    return true;
}

int DlgUserCount() noexcept
{
    const std::lock_guard lock(startLock);
    return userCount;
}

void DlgReleaseThreadSlots(bool all) noexcept
{
    const std::lock_guard lock(startLock);
    DlgFreeThreadSlots(all);
}
