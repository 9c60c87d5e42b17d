/*
 * Keeps a list of slots, each with its own list of values keyed by thread id, all under one spin
 * lock. The public functions take the lock and then call the helpers, which search or change the
 * lists without locking.
 */
#include "dialogs/start/thread_slots.h"

#include "dialogs/start/spin_lock.h"
#include "libraries/kernel/block_allocator.h"

#include <algorithm>
#include <forward_list>
#include <mutex>
#include <new>

namespace {

template <typename T>
using List = std::forward_list<T, krn::BlockAllocator<T>>;

struct ThreadValueNode {
    DWORD ThreadId;
    DWORD Value;
};

struct ThreadSlot {
    ThreadSlotId Id;
    ThreadValueCleanup Cleanup;
    List<ThreadValueNode> Values;
};

constinit SpinLock registryLock;
List<ThreadSlot> slots;
constinit DWORD slotsCreated = 0;

ThreadSlot* FindSlot(ThreadSlotId id)
{
    const auto slot = std::ranges::find(slots, id, &ThreadSlot::Id);
    return slot == slots.end() ? nullptr : &*slot;
}

ThreadValueNode* DlgFindThreadValue(ThreadSlot& slot)
{
    const auto node = std::ranges::find(slot.Values, GetCurrentThreadId(), &ThreadValueNode::ThreadId);
    return node == slot.Values.end() ? nullptr : &*node;
}

// The clean-up runs with the registry's lock held. That lock is not recursive, so a clean-up that
// came back to the registry would spin forever.
void ReleaseValues(ThreadSlot& slot, bool all)
{
    slot.Values.remove_if([&](const ThreadValueNode& node) {
        if (!all && node.ThreadId != GetCurrentThreadId()) return false;
        if (slot.Cleanup) slot.Cleanup(node.Value);
        return true;
    });
}

} // namespace

ThreadSlotId DlgCreateThreadSlot(ThreadValueCleanup cleanup) noexcept
try {
    const std::lock_guard lock(registryLock);
    // The counter goes up before it is used: the first slot is 1 and the next 2, even if slot 1
    // has been freed by then.
    slots.push_front({.Id = ThreadSlotId{++slotsCreated}, .Cleanup = cleanup});
    return slots.front().Id;
} catch (const std::bad_alloc&) {
    return ThreadSlotId::None;
}

bool DlgIsThreadSlot(ThreadSlotId slot) noexcept
{
    const std::lock_guard lock(registryLock);
    return FindSlot(slot) != nullptr;
}

bool DlgSetThreadValue(ThreadSlotId slot, DWORD value) noexcept
try {
    const std::lock_guard lock(registryLock);
    ThreadSlot* const found = FindSlot(slot);
    if (!found) return false;
    // Overwriting needs no memory and does not call the clean-up; only a thread's first value in a
    // slot adds a node.
    if (ThreadValueNode* const node = DlgFindThreadValue(*found))
        node->Value = value;
    else
        found->Values.push_front({.ThreadId = GetCurrentThreadId(), .Value = value});
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

DWORD DlgGetThreadValue(ThreadSlotId slot) noexcept
{
    const std::lock_guard lock(registryLock);
    ThreadSlot* const found = FindSlot(slot);
    const ThreadValueNode* const node = found ? DlgFindThreadValue(*found) : nullptr;
    // A stored 0 reads the same as no value.
    return node ? node->Value : 0;
}

void DlgFreeThreadSlots(bool all) noexcept
{
    const std::lock_guard lock(registryLock);
    for (ThreadSlot& slot : slots)
        ReleaseValues(slot, all);
    // Every slot is tested, so one that was never given a value goes too, even when only the
    // calling thread is released.
    slots.remove_if([](const ThreadSlot& slot) { return slot.Values.empty(); });
}
