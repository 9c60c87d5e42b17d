// The image behind one of the three bitmap properties, and who owns it.
#pragma once

#include "automation/bitmap_wrapper.h"
#include "platform/global_memory.h"

#include <windows.h>

// The record in a property's handle, and the wrapper around it if there is one. NULL for a handle that
// cannot be locked, a block too short for its record, or a wrapper whose record cannot be read.
KernelBitmap* UnwrapBitmapHandle(HGLOBAL handle, BitmapWrapper** wrapper);

// The constructor and Put throw std::bad_alloc. Slots may live on several threads, each in its own apartment.
class ImageSlot {
public:
    // Holds a record without pixels.
    explicit ImageSlot(int wrapperKind);
    ImageSlot(const ImageSlot&) = delete;
    ImageSlot& operator=(const ImageSlot&) = delete;
    ~ImageSlot();

    KernelBitmap* Bitmap() const { return bitmap_; }

    // A wrapper that is good for as long as the slot lives; NULL when there are no pixels.
    HGLOBAL Get();

    // Borrows the image in a host's wrapper, takes a bare record over with its block, and empties the slot
    // for NULL. An image that the server holds already, in a wrapper of its own or in a slot of any main
    // object, is copied instead, since a block has but one owner. Answers a status code.
    int Put(HGLOBAL handle);

private:
    int PutWrapped(HGLOBAL handle, const BitmapWrapper& wrapper);
    int OwnCopyOf(const KernelBitmap& bitmap);
    void Own(GlobalRecord<KernelBitmap> record);
    void Hold(KernelBitmap* bitmap);
    void FillWrapper();
    // Of the slots other than this one.
    bool AnotherHolds(const KernelBitmap* bitmap) const;
    bool AnotherOwns(const KernelBitmap* bitmap) const;

    int wrapperKind_;
    GlobalRecord<BitmapWrapper> WrapperBlock;
    GlobalRecord<KernelBitmap> ownBitmap_; // without pixels while a host's image is borrowed
    KernelBitmap* bitmap_ = nullptr;
    HGLOBAL HostWrapper = nullptr;
};
