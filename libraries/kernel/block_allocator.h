// Lets a standard container keep its elements in the imaging kernel's memory blocks.
#pragma once

#include "libraries/kernel/kernel.h"

#include <cstddef>
#include <new>

namespace krn {

template <typename T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <typename Other>
    BlockAllocator(const BlockAllocator<Other>& /*other*/)
    {
    }

    T* allocate(std::size_t count)
    {
        void* const block = KrnAllocZeroed(count, sizeof(T));
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t /*count*/) { KrnFreeBlock(block); }

    bool operator==(const BlockAllocator&) const = default;
};

} // namespace krn
