#include "tests/soak/holdings.h"

#include "platform/library.h"
#include "tests/soak/journal.h"
#include "tests/support/import_hook.h"
#include "tests/support/live_objects.h"

#include <windows.h>

#include <malloc.h>

#include <ostream>

namespace {

int WindowsUnder(HWND parent)
{
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + WindowsUnder(window);
    return count;
}

void (*realFree)(void*) = nullptr;

void CheckAndFree(void* block)
{
    if (block && !HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, block))
        journal::Fail("a damaged block was freed");
    realFree(block);
}

} // namespace

void CheckBlocksWhenFreed()
{
    realFree = FunctionIn<decltype(realFree)>(LoadSystemLibrary("msvcrt.dll"), "free");
    RedirectImport("free", reinterpret_cast<void*>(CheckAndFree));
}

Holdings Holdings::Now()
{
    return {LiveGdiObjects(), WindowsUnder(nullptr) + WindowsUnder(HWND_MESSAGE), LiveHeapBlocks()};
}

Holdings Holdings::operator-(const Holdings& earlier) const
{
    return {GdiObjects - earlier.GdiObjects, Windows - earlier.Windows, HeapBlocks - earlier.HeapBlocks};
}

std::ostream& operator<<(std::ostream& out, const Holdings& holdings)
{
    return out << holdings.GdiObjects << " GDI objects, " << holdings.Windows << " windows, "
               << holdings.HeapBlocks << " heap blocks";
}
