// A DLL that is loaded for a scope.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <cstring>

using Library = UniqueHandle<HMODULE, FreeLibrary>;

// One of Windows' own, by its full path: a file of that name in the current folder is never run instead.
inline Library LoadSystemLibrary(const char* name)
{
    char path[MAX_PATH];
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length + 1 + std::strlen(name) >= MAX_PATH) return nullptr;
    path[length] = '\\';
    std::memcpy(path + length + 1, name, std::strlen(name) + 1);
    return Library(LoadLibraryA(path));
}

// NULL when the library or the function is missing.
template <typename Pointer>
Pointer FunctionIn(const Library& library, const char* name)
{
    if (!library) return nullptr;
    return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library.get(), name)));
}
