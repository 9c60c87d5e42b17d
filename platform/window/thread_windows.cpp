#include "platform/window/thread_windows.h"

#include "platform/per_thread.h"

#include <memory>
#include <new>
#include <unordered_map>

namespace wnd::thread_windows {
namespace {

using Table = std::unordered_map<HWND, Attachment>;

PerThread<Table*> tables;

} // namespace

Attachment* Find(HWND handle) noexcept
{
    Table* const table = tables.Get();
    if (!table) return nullptr;
    const auto found = table->find(handle);
    return found == table->end() ? nullptr : &found->second;
}

bool Add(HWND handle, Attachment attachment) noexcept
try {
    if (!tables.Get()) tables.Exchange(std::make_unique<Table>().release());
    tables.Get()->emplace(handle, attachment);
    return true;
} catch (const std::bad_alloc&) {
    // A table that was made for this window alone goes again.
    Remove(handle);
    return false;
}

void Remove(HWND handle) noexcept
{
    Table* const table = tables.Get();
    if (!table) return;
    table->erase(handle);
    if (table->empty()) const std::unique_ptr<Table> last(tables.Exchange(nullptr));
}

} // namespace wnd::thread_windows
