// Automation's strings.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <oleauto.h>

#include <new>
#include <string_view>

namespace com {

using Bstr = UniqueHandle<BSTR, SysFreeString>;

// Throws std::bad_alloc.
inline Bstr MakeBstr(std::wstring_view text)
{
    Bstr string(SysAllocStringLen(text.data(), text.size()));
    if (!string) throw std::bad_alloc();
    return string;
}

// NULL is a valid way to say the empty string.
inline std::wstring_view TextOf(BSTR string) { return {string, SysStringLen(string)}; }

} // namespace com
