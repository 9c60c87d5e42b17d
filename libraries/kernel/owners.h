// Owners of what the imaging kernel hands out, for its C++ callers.
#pragma once

#include "libraries/kernel/kernel.h"
#include "platform/unique_handle.h"

#include <memory>

namespace krn {

// From KrnGetBitmapDc.
using BitmapDc = UniqueHandle<HDC, KrnReleaseBitmapDc>;

// From KrnAllocZeroed.
template <typename T>
using Block = std::unique_ptr<T, HandleCloser<KrnFreeBlock>>;

// Zero-filled elements, or nothing when there is no memory.
template <typename Element>
Block<Element[]> AllocateBlock(UINT count)
{
    return Block<Element[]>(static_cast<Element*>(KrnAllocZeroed(count, sizeof(Element))));
}

inline bool HasPixels(const KernelBitmap* bitmap) { return bitmap && (bitmap->Flags & KRN_BITMAP_ALLOCATED); }

// Width and height as the image is shown.
inline SIZE ViewSize(const KernelBitmap& bitmap)
{
    const bool turned =
        bitmap.ViewPerspective >= KRN_VIEW_LEFT_TOP && bitmap.ViewPerspective <= KRN_VIEW_LEFT_BOTTOM;
    return turned ? SIZE{bitmap.Height, bitmap.Width} : SIZE{bitmap.Width, bitmap.Height};
}

// A bitmap record whose image goes with it.
class OwnedBitmap {
public:
    OwnedBitmap() = default;
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;
    ~OwnedBitmap() { KrnDisposeBitmap(&record_); }

    // Replaces the image by one that is shown as stored, and answers the kernel's result.
    int Allocate(SIZE size, int bitsPerPixel)
    {
        KrnDisposeBitmap(&record_);
        return KrnNewBitmap(&record_, sizeof record_, KRN_MEMORY_CONVENTIONAL, size.cx, size.cy, bitsPerPixel,
                            KRN_ORDER_BGR, nullptr, KRN_VIEW_TOP_LEFT, nullptr, 0);
    }

    KernelBitmap* get() { return &record_; }
    const KernelBitmap* get() const { return &record_; }

private:
    KernelBitmap record_{.Size = sizeof(KernelBitmap)};
};

// Installs a status callback, or none, until the end of the scope.
class [[nodiscard]] ScopedStatusCallback {
public:
    ScopedStatusCallback(StatusCallback callback, void* userData)
    {
        KrnSwapStatusCallback(callback, userData, &previous_, &previousUserData_);
    }
    ScopedStatusCallback(const ScopedStatusCallback&) = delete;
    ScopedStatusCallback& operator=(const ScopedStatusCallback&) = delete;
    ~ScopedStatusCallback() { KrnSwapStatusCallback(previous_, previousUserData_, nullptr, nullptr); }

private:
    StatusCallback previous_ = nullptr;
    void* previousUserData_ = nullptr;
};

// Keeps the host's progress reports away while the dialogs draw: the host's callback could pump messages or
// refuse our own painting.
class [[nodiscard]] ScopedNoProgress : public ScopedStatusCallback {
public:
    ScopedNoProgress() : ScopedStatusCallback(nullptr, nullptr) {}
};

} // namespace krn
