// The DLL that this layer is linked into: its file, its type library and what keeps it loaded.
#pragma once

#include "platform/com/ptr.h"

#include <windows.h>

#include <oaidl.h>

#include <string>

namespace com {

// For DllMain, before anything else in this layer is used.
void StartModule(HINSTANCE instance) noexcept;

HINSTANCE ModuleInstance() noexcept;
std::wstring ModulePath();

void LockModule() noexcept;
void UnlockModule() noexcept;
HRESULT CanUnloadModule() noexcept;

class ModuleLock {
public:
    ModuleLock() noexcept { LockModule(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { UnlockModule(); }
};

// Both read the module's own resource, whether or not it is registered. Hold a ModuleLock meanwhile: the
// library is kept for as long as there is one, so that nothing is left to release when the DLL unloads.
HRESULT LoadTypeLibrary(Ptr<ITypeLib>& library) noexcept;
HRESULT LoadTypeInfo(REFGUID guid, ITypeInfo** info) noexcept;

} // namespace com
