// The image behind one of the three bitmap properties, and who owns it.
#pragma once

#include "automation/bitmap_wrapper.h"
#include "platform/global_memory.h"

#include <windows.h>

// The record in a property's handle, and the wrapper around it if there is one. NULL for a handle that
// cannot be locked, a block too short for its record, or a wrapper whose record cannot be read.
KernelBitmap* UnwrapBitmapHandle(HGLOBAL handle, BitmapWrapper** wrapper);

// The constructor and Put throw std::bad_alloc.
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

    // Borrows the image in a host's wrapper, copies that in one of ours, takes a bare record over with its
    // block, and empties the slot for NULL. Answers a status code.
    int Put(HGLOBAL handle);

private:
    int PutWrapped(HGLOBAL handle, const BitmapWrapper& wrapper);
    void Own(GlobalRecord<KernelBitmap> record);
    void Hold(KernelBitmap* bitmap);

    int wrapperKind_;
    GlobalRecord<BitmapWrapper> WrapperBlock;
    GlobalRecord<KernelBitmap> ownBitmap_; // without pixels while a host's image is borrowed
    KernelBitmap* bitmap_ = nullptr;
    HGLOBAL HostWrapper = nullptr;
};
