#include "tests/support/allocation_failure.h"

#include <windows.h>

#include <psapi.h>

#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

constexpr int kNoFailure = -1;
int callsUntilFailure = kNoFailure;

bool FailsNow() { return callsUntilFailure != kNoFailure && callsUntilFailure-- == 0; }

template <auto Function>
void* realAddress = nullptr;

// Stands in a module's import table for a function that answers NULL when it fails.
template <auto Function, typename... Args>
auto FailOrCall(Args... args)
{
    return FailsNow() ? nullptr : reinterpret_cast<decltype(Function)>(realAddress<Function>)(args...);
}

template <auto Function, typename... Args>
auto WINAPI FailOrCallWinapi(Args... args)
{
    return FailOrCall<Function>(args...);
}

struct Hook {
    std::string_view Name;
    void** Real;
    void* Replacement;
};

template <auto Function, typename Result, typename... Args>
Hook HookOf(const char* name, Result(WINAPI*)(Args...))
{
    return {name, &realAddress<Function>, reinterpret_cast<void*>(&FailOrCallWinapi<Function, Args...>)};
}

template <auto Function, typename... Args>
Hook HookOf(const char* name, void* (*)(Args...))
{
    return {name, &realAddress<Function>, reinterpret_cast<void*>(&FailOrCall<Function, Args...>)};
}

#define HOOK(function) HookOf<function>(#function, function)

const Hook kHooks[] = {
    HOOK(CreateBitmap),
    HOOK(CreateBrushIndirect),
    HOOK(CreateCompatibleBitmap),
    HOOK(CreateCompatibleDC),
    HOOK(CreateDCA),
    HOOK(CreateDIBSection),
    HOOK(CreateEllipticRgn),
    HOOK(CreateEllipticRgnIndirect),
    HOOK(CreateFontIndirectA),
    HOOK(CreateFontIndirectW),
    HOOK(CreateHatchBrush),
    HOOK(CreatePalette),
    HOOK(CreatePatternBrush),
    HOOK(CreatePen),
    HOOK(CreatePolygonRgn),
    HOOK(CreateRectRgn),
    HOOK(CreateRectRgnIndirect),
    HOOK(CreateSolidBrush),
    HOOK(ExtCreatePen),
    HOOK(ExtCreateRegion),
    HOOK(PathToRegion),
    HOOK(calloc),
    HOOK(malloc),
};

template <typename T>
T* At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

void Install(const Hook& hook, void** slot)
{
    if (*slot == hook.Replacement) return;
    *hook.Real = *slot;
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = hook.Replacement;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

void HookImportsOf(HMODULE module)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        auto** slot = At<void*>(module, library->FirstThunk);
        for (const auto* entry = At<DWORD>(module, library->OriginalFirstThunk); *entry; ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL32(*entry)) continue;
            const std::string_view name = At<char>(module, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            for (const Hook& hook : kHooks)
                if (hook.Name == name) Install(hook, slot);
        }
    }
}

bool IsOurs(HMODULE module)
{
    char name[MAX_PATH]{};
    GetModuleBaseNameA(GetCurrentProcess(), module, name, sizeof name);
    return module == GetModuleHandleA(nullptr) || std::string_view(name).starts_with("QXR");
}

// The hooks stay in place afterwards, passing every call on.
bool HookOurModules()
{
    std::array<HMODULE, 256> modules{};
    DWORD bytes = 0;
    EnumProcessModules(GetCurrentProcess(), modules.data(), sizeof modules, &bytes);
    for (const HMODULE module : std::span(modules).first(bytes / sizeof(HMODULE)))
        if (IsOurs(module)) HookImportsOf(module);
    return true;
}

} // namespace

AllocationFailure::AllocationFailure(int skipped)
{
    [[maybe_unused]] static const bool hooked = HookOurModules();
    callsUntilFailure = skipped;
}

AllocationFailure::~AllocationFailure() { callsUntilFailure = kNoFailure; }

bool AllocationFailure::HasHappened() { return callsUntilFailure == kNoFailure; }
