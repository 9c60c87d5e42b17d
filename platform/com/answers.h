// What an interface method answers: for an exception, and through an out parameter.
#pragma once

#include "platform/guarded.h"

#include <windows.h>

namespace com {

inline constexpr GuardAnswers<HRESULT> kInterfaceAnswers{.NoMemory = E_OUTOFMEMORY, .Fault = E_UNEXPECTED};

// Writes a value that cannot fail to a caller's out parameter.
template <typename Out, typename Value>
HRESULT Return(Out* out, const Value& value) noexcept
{
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

} // namespace com
