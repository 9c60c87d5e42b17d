#include "tests/support/import_hook.h"

#include <windows.h>

#include <cstddef>
#include <utility>

namespace {

// NULL stands for the program.
constexpr const char* kOurModules[] = {nullptr,    "QXR14N",   "QXRDE14N", "QXRDF14N",
                                       "QXRDK14N", "QXRIO14N", "QXRPR14N"};

template <typename T>
T* At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

void** ImportSlot(HMODULE module, std::string_view function)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        auto** slot = At<void*>(module, library->FirstThunk);
        for (const auto* entry = At<DWORD>(module, library->OriginalFirstThunk); *entry; ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL32(*entry)) continue;
            if (function == At<char>(module, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))) return slot;
        }
    }
    return nullptr;
}

void* Exchange(void** slot, void* address)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*slot, address);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

} // namespace

void* RedirectImport(std::string_view function, void* replacement)
{
    void* previous = nullptr;
    for (const char* name : kOurModules) {
        const HMODULE module = GetModuleHandleA(name);
        void** slot = module ? ImportSlot(module, function) : nullptr;
        if (slot) previous = Exchange(slot, replacement);
    }
    return previous;
}
