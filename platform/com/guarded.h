// The boundary at which exceptions become HRESULTs.
#pragma once

#include <windows.h>

#include <new>

namespace com {

template <typename Operation>
HRESULT Guarded(Operation operation) noexcept
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Writes a value that cannot fail to a caller's out parameter.
template <typename Out, typename Value>
HRESULT Return(Out* out, const Value& value) noexcept
{
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

} // namespace com
