// The one template behind every type that owns a handle.
#pragma once

#include <memory>
#include <type_traits>

template <auto Close>
struct HandleCloser {
    template <typename Handle>
    void operator()(Handle handle) const noexcept
    {
        Close(handle);
    }
};

template <typename Handle, auto Close>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;
