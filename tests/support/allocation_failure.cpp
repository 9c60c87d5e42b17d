/*
 * Makes one chosen call fail by counting down to it. Constructing an AllocationFailure points the
 * imports at replacements, the first time only, and then arms callsUntilFailure, the single
 * countdown that all the replacements share. Each replacement asks FailsNow whether to answer null
 * or to pass the call on. The destructor disarms the countdown, so later calls go through.
 */
#include "tests/support/allocation_failure.h"

#include "tests/support/import_hook.h"

#include <windows.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr int kNoFailure = -1;
int callsUntilFailure = kNoFailure;

// The call that finds 0 fails and leaves -1, which is kNoFailure, so the countdown disarms itself.
// With 2 skipped, the calls find 2, 1 and 0, and only the third fails. HasHappened relies on that
// final -1.
bool FailsNow() { return callsUntilFailure != kNoFailure && callsUntilFailure-- == 0; }

template <auto Function>
void* realAddress = nullptr;

// Stands in a module's import table for a function that answers NULL when it fails.
template <auto Function, typename... Args>
auto FailOrCall(Args... args)
{
    return FailsNow() ? nullptr : reinterpret_cast<decltype(Function)>(realAddress<Function>)(args...);
}

// On 32-bit x86 a WINAPI function removes its own arguments from the stack, so its replacement
// must have that calling convention too.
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

// The hooks stay in place afterwards, passing every call on.
bool HookOurModules()
{
    for (const Hook& hook : kHooks)
        *hook.Real = RedirectImport(hook.Name, hook.Replacement);
    return true;
}

} // namespace

AllocationFailure::AllocationFailure(int skipped)
{
    // The static's initializer runs once, however many objects are made.
    [[maybe_unused]] static const bool hooked = HookOurModules();
    callsUntilFailure = skipped;
}

AllocationFailure::~AllocationFailure() { callsUntilFailure = kNoFailure; }

bool AllocationFailure::HasHappened() { return callsUntilFailure == kNoFailure; }
