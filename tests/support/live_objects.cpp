#include "tests/support/live_objects.h"

#include <windows.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace {

// Wine's GetGuiResources always answers 0, so its table of GDI handles is read directly.
struct WineGdiEntry {
    BYTE Before[14];
    BYTE Type; // 0 while the entry is free
    BYTE After[9];
};
static_assert(sizeof(WineGdiEntry) == 24);

constexpr std::size_t kWineGdiEntries = 65536;
constexpr std::size_t kProcessBlockInThreadBlock = 0x30;
constexpr std::size_t kGdiTableInProcessBlock = 0x94;

const void* PointerAt(const void* block, std::size_t offset)
{
    return static_cast<const void* const*>(block)[offset / sizeof(void*)];
}

// With its checks on, Wine holds back the blocks freed last and lists them as busy. Filling that queue
// makes it weigh the same in every count.
void FillQueueOfFreedBlocks(HANDLE heap)
{
    constexpr int kQueueLength = 1024;
    for (int block = 0; block < kQueueLength; ++block)
        HeapFree(heap, 0, HeapAlloc(heap, 0, 1));
}

int BlocksIn(HANDLE heap, bool (*counted)(const PROCESS_HEAP_ENTRY& block) = nullptr)
{
    FillQueueOfFreedBlocks(heap);
    int blocks = 0;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) && (!counted || counted(entry))) ++blocks;
    HeapUnlock(heap);
    return blocks;
}

} // namespace

int LiveGdiObjects()
{
    const void* processBlock = nullptr;
    asm("movl %%fs:%c1, %0" : "=r"(processBlock) : "i"(kProcessBlockInThreadBlock));
    const auto* table = static_cast<const WineGdiEntry*>(PointerAt(processBlock, kGdiTableInProcessBlock));
    return std::count_if(table, table + kWineGdiEntries,
                         [](const WineGdiEntry& entry) { return entry.Type; });
}

int LiveHeapBlocks(bool (*counted)(const PROCESS_HEAP_ENTRY& block))
{
    std::array<HANDLE, 64> heaps{};
    const std::size_t count =
        std::min<std::size_t>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
    int blocks = 0;
    for (const HANDLE heap : std::span(heaps).first(count))
        blocks += BlocksIn(heap, counted);
    return blocks;
}

int LiveRunTimeBlocks() { return BlocksIn(reinterpret_cast<HANDLE>(_get_heap_handle())); }

bool HeapsAreSound()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    return std::ranges::all_of(heaps, [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}
