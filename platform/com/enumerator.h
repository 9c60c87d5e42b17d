// One of COM's IEnum... interfaces over a snapshot of items.
#pragma once

#include "platform/com/object.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace com {

// An Item's HandOut() gives the Element for the caller, with a reference of its own.
template <typename Interface, typename Item>
class Enumerator final : public Object<Serves<Interface>> {
public:
    using Element = decltype(std::declval<const Item&>().HandOut());

    explicit Enumerator(std::vector<Item> items, ULONG position = 0)
        : items_(std::move(items)), position_(position)
    {
    }

    // Hands out as many items as are left, up to `wanted`. With 5 items and position 3, Next(4)
    // gives 2, moves to 5 and returns S_FALSE.
    STDMETHODIMP Next(ULONG wanted, Element* elements, ULONG* fetched) override
    {
        if (fetched) *fetched = 0;
        // Without `fetched` the caller could not learn of a short count, so it may ask for one
        // element only.
        if (!elements || (!fetched && wanted != 1)) return E_POINTER;
        const ULONG count = std::min(wanted, Left());
        for (ULONG index = 0; index < count; ++index)
            elements[index] = items_[position_ + index].HandOut();
        if (fetched) *fetched = count;
        // Skip works out the same count again, since the position has not moved yet.
        return Skip(wanted);
    }

    STDMETHODIMP Skip(ULONG wanted) override
    {
        const ULONG count = std::min(wanted, Left());
        position_ += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        position_ = 0;
        return S_OK;
    }

    // The clone gets its own copy of the items and starts at the current position, then moves
    // independently.
    STDMETHODIMP Clone(Interface** clone) override { return ReturnNew<Enumerator>(clone, items_, position_); }

private:
    // Unsigned, so a position beyond the end would wrap to a huge count. Skip never goes past the
    // end, and a constructor's caller must not either.
    ULONG Left() const { return items_.size() - position_; }

    std::vector<Item> items_;
    ULONG position_;
};

} // namespace com
