// The boundary at which exceptions become status codes.
#pragma once

#include "libraries/result_codes.h"

#include <exception>

// The operation's result. All that our code and the standard containers throw is a want of memory.
template <typename Operation>
int Guarded(Operation operation) noexcept
{
    try {
        return operation();
    } catch (const std::exception&) {
        return RESULT_NO_MEMORY;
    }
}
