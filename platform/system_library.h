// One of Windows' own DLLs, loaded for a scope.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <cstring>

class SystemLibrary {
public:
    // By its full path, so that a file of that name in the current folder is never run instead.
    explicit SystemLibrary(const char* name)
    {
        char path[MAX_PATH];
        const UINT length = GetSystemDirectoryA(path, MAX_PATH);
        if (length == 0 || length + 1 + std::strlen(name) >= MAX_PATH) return;
        path[length] = '\\';
        std::memcpy(path + length + 1, name, std::strlen(name) + 1);
        module_.reset(LoadLibraryA(path));
    }

    // NULL when the library or the function is missing.
    template <typename Pointer>
    Pointer Function(const char* name) const
    {
        if (!module_) return nullptr;
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module_.get(), name)));
    }

private:
    UniqueHandle<HMODULE, FreeLibrary> module_;
};
