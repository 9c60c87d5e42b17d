// Lets a test see or refuse the calls that this program and the project's DLLs make to an imported function.
#pragma once

#include <string_view>

// Points every such import at `replacement`, and answers the address that they held; NULL when nothing
// imports the function.
void* RedirectImport(std::string_view function, void* replacement);

// The same for a scope. `Original` is what the replacement passes its calls on to.
template <auto Function>
class [[nodiscard]] ScopedImportHook {
public:
    using Pointer = decltype(Function);
    static inline Pointer Original = nullptr;

    ScopedImportHook(std::string_view name, Pointer replacement) : name_(name)
    {
        Original = reinterpret_cast<Pointer>(RedirectImport(name, reinterpret_cast<void*>(replacement)));
    }
    ScopedImportHook(const ScopedImportHook&) = delete;
    ScopedImportHook& operator=(const ScopedImportHook&) = delete;
    ~ScopedImportHook() { RedirectImport(name_, reinterpret_cast<void*>(Original)); }

private:
    std::string_view name_;
};
