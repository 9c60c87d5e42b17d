/*
 * Allocates zero-filled blocks with calloc, and refuses sizes whose product would overflow.
 */
#include "libraries/kernel/kernel.h"

#include <cstdint>
#include <cstdlib>

void* WINAPI KrnAllocZeroed(UINT count, UINT size)
{
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    return std::calloc(count, size);
}

void WINAPI KrnFreeBlock(void* block) { std::free(block); }
