#include "platform/com/module.h"

#include "platform/com/answers.h"
#include "platform/slim_lock.h"

#include <oleauto.h>

#include <atomic>
#include <mutex>

namespace com {
namespace {

constinit HINSTANCE moduleInstance = nullptr;
constinit std::atomic<long> locks = 0;

constinit SlimLock libraryLock;

// Never destroyed: if the process ends with objects alive, COM is gone before this module is.
union KeptLibrary {
    constexpr KeptLibrary() : Library() {}
    ~KeptLibrary() {} // NOLINT(modernize-use-equals-default): a defaulted one would be deleted
    Ptr<ITypeLib> Library;
};
constinit KeptLibrary kept;

} // namespace

void StartModule(HINSTANCE instance) noexcept { moduleInstance = instance; }

HINSTANCE ModuleInstance() noexcept { return moduleInstance; }

std::wstring ModulePath()
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
        const DWORD length = GetModuleFileNameW(moduleInstance, path.data(), path.size());
        if (length < path.size()) return path.substr(0, length);
    }
}

void LockModule() noexcept { ++locks; }

void UnlockModule() noexcept
{
    // The count falls last, since the DLL may be unloaded as soon as it is 0.
    const std::lock_guard lock(libraryLock);
    if (locks == 1) kept.Library.reset();
    --locks;
}

HRESULT CanUnloadModule() noexcept { return locks == 0 ? S_OK : S_FALSE; }

HRESULT LoadTypeLibrary(Ptr<ITypeLib>& library) noexcept
{
    return Guarded(kInterfaceAnswers, [&] {
        const std::lock_guard lock(libraryLock);
        const HRESULT result =
            kept.Library ? S_OK : LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, kept.Library.put());
        library = kept.Library;
        return result;
    });
}

HRESULT LoadTypeInfo(REFGUID guid, ITypeInfo** info) noexcept
{
    if (FAILED(Return(info, nullptr))) return E_POINTER;
    Ptr<ITypeLib> library;
    const HRESULT result = LoadTypeLibrary(library);
    return FAILED(result) ? result : library->GetTypeInfoOfGuid(guid, info);
}

} // namespace com
