#include "automation/image_slot.h"

#include "libraries/kernel/owners.h"
#include "platform/slim_lock.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Every slot of the process, so that a put can tell whose a record is. The lock is held over each put, which
// reads the other slots and changes its own.
std::vector<const ImageSlot*> slots;
SlimLock slotsLock;

GlobalRecord<KernelBitmap> EmptyRecord()
{
    GlobalRecord<KernelBitmap> record;
    record->Size = sizeof(KernelBitmap);
    return record;
}

bool IsPicture(const KernelBitmap* bitmap) { return KrnCheckBitmap(bitmap) == RESULT_SUCCESS; }

int CALLBACK AnswerForSlot(int type, int /*unused*/, void* owner)
{
    if (!owner) return RESULT_NO_MEMORY;
    if (type == BITMAP_WRAPPER_NOTIFY) return RESULT_SUCCESS;
    if (type != BITMAP_WRAPPER_RESET) return RESULT_FEATURE_UNAVAILABLE;
    return KrnNewBitmap(static_cast<ImageSlot*>(owner)->Bitmap(), sizeof(KernelBitmap),
                        KRN_MEMORY_CONVENTIONAL, 1, 1, 1, KRN_ORDER_RGB, nullptr, KRN_VIEW_BOTTOM_LEFT,
                        nullptr, 0);
}

} // namespace

KernelBitmap* UnwrapBitmapHandle(HGLOBAL handle, BitmapWrapper** wrapper)
{
    *wrapper = nullptr;
    void* const block = GlobalLock(handle);
    if (!block) return nullptr;
    const SIZE_T size = GlobalSize(handle);
    // Win32 moves a block only when its owner reallocates it, so the address stays good.
    GlobalUnlock(handle);

    if (size < sizeof(BitmapWrapper)) return nullptr;
    auto* const tagged = static_cast<BitmapWrapper*>(block);
    if (tagged->Tag != BITMAP_WRAPPER_TAG)
        return size >= sizeof(KernelBitmap) ? static_cast<KernelBitmap*>(block) : nullptr;
    *wrapper = tagged;
    return IsBadReadPtr(tagged->Bitmap, sizeof(KernelBitmap)) ? nullptr : tagged->Bitmap;
}

ImageSlot::ImageSlot(int wrapperKind) : wrapperKind_(wrapperKind), ownBitmap_(EmptyRecord())
{
    Hold(ownBitmap_.get());
    const std::lock_guard lock(slotsLock);
    slots.push_back(this);
}

ImageSlot::~ImageSlot()
{
    {
        const std::lock_guard lock(slotsLock);
        std::erase(slots, this);
    }
    KrnDisposeBitmap(ownBitmap_.get());
}

HGLOBAL ImageSlot::Get()
{
    if (!krn::HasPixels(Bitmap())) return nullptr;
    // The main image goes back in the host's own wrapper, unless the host has meanwhile freed or reused that.
    BitmapWrapper* hosts = nullptr;
    if (wrapperKind_ == BITMAP_WRAPPER_KIND_MAIN && HostWrapper &&
        UnwrapBitmapHandle(HostWrapper, &hosts) == Bitmap() && hosts) {
        hosts->Kind = wrapperKind_;
        return HostWrapper;
    }
    FillWrapper(); // whoever had the block last may have written in it
    return WrapperBlock.Handle();
}

int ImageSlot::Put(HGLOBAL handle)
{
    const std::lock_guard lock(slotsLock);
    if (!handle) {
        Own(EmptyRecord());
        return RESULT_SUCCESS;
    }
    BitmapWrapper* wrapper = nullptr;
    const KernelBitmap* const bitmap = UnwrapBitmapHandle(handle, &wrapper);
    if (!bitmap) return RESULT_INVALID_BITMAP;
    if (wrapper) return PutWrapped(handle, *wrapper);
    // A record without pixels is still a record, and is taken; one that the kernel could neither paint nor
    // free stays the host's, or its pixels would never be freed.
    const bool isEmptyRecord = bitmap->Size == sizeof(KernelBitmap) && !krn::HasPixels(bitmap);
    if (!isEmptyRecord && !IsPicture(bitmap)) return RESULT_INVALID_BITMAP;

    if (bitmap != Bitmap()) {
        // Borrowed or owned there, the block is not the host's to give.
        if (AnotherHolds(bitmap)) return OwnCopyOf(*bitmap);
        Own(GlobalRecord<KernelBitmap>(GlobalMemory(handle)));
    }
    return isEmptyRecord ? RESULT_INVALID_BITMAP : RESULT_SUCCESS;
}

int ImageSlot::PutWrapped(HGLOBAL handle, const BitmapWrapper& wrapper)
{
    KernelBitmap* const bitmap = wrapper.Bitmap;
    const bool isServers = wrapper.Callback == AnswerForSlot || AnotherOwns(bitmap);
    if (!IsPicture(bitmap)) return RESULT_INVALID_BITMAP;
    if (bitmap == Bitmap()) {
        // The host may lend the same image in a new wrapper, and free the former one.
        if (HostWrapper && !isServers) HostWrapper = handle;
        return RESULT_SUCCESS;
    }
    if (isServers) return OwnCopyOf(*bitmap);

    Own(EmptyRecord());
    HostWrapper = handle;
    Hold(bitmap);
    return RESULT_SUCCESS;
}

// Without pixels there is nothing to copy, and the slot keeps what it has.
int ImageSlot::OwnCopyOf(const KernelBitmap& bitmap)
{
    if (!IsPicture(&bitmap)) return RESULT_INVALID_BITMAP;
    GlobalRecord<KernelBitmap> record = EmptyRecord();
    if (const int result = KrnDuplicateBitmap(record.get(), &bitmap, sizeof(KernelBitmap));
        result != RESULT_SUCCESS)
        return result;
    Own(std::move(record));
    return RESULT_SUCCESS;
}

void ImageSlot::Own(GlobalRecord<KernelBitmap> record)
{
    KrnDisposeBitmap(ownBitmap_.get());
    ownBitmap_ = std::move(record);
    HostWrapper = nullptr;
    Hold(ownBitmap_.get());
}

// A handle that was given out earlier thus never names a record that is gone.
void ImageSlot::Hold(KernelBitmap* bitmap)
{
    bitmap_ = bitmap;
    FillWrapper();
}

void ImageSlot::FillWrapper()
{
    *WrapperBlock = {BITMAP_WRAPPER_TAG, sizeof(BitmapWrapper), bitmap_, AnswerForSlot, this, wrapperKind_};
}

bool ImageSlot::AnotherHolds(const KernelBitmap* bitmap) const
{
    return std::ranges::any_of(
        slots, [&](const ImageSlot* slot) { return slot != this && slot->bitmap_ == bitmap; });
}

bool ImageSlot::AnotherOwns(const KernelBitmap* bitmap) const
{
    return std::ranges::any_of(
        slots, [&](const ImageSlot* slot) { return slot != this && slot->ownBitmap_.get() == bitmap; });
}
