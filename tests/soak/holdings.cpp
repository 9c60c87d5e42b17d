#include "tests/soak/holdings.h"

#include "tests/support/live_objects.h"

#include <windows.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

int WindowsUnder(HWND parent)
{
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + WindowsUnder(window);
    return count;
}

} // namespace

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

bool HeapsAreSound()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    return std::ranges::all_of(heaps, [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}
