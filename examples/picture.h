// The host's picture, and the wrapper in which it is lent to the server.
#pragma once

#include "automation/bitmap_wrapper.h"
#include "libraries/kernel/owners.h"
#include "platform/global_memory.h"

#include <windows.h>

class Picture {
public:
    // Loads the file, or without one draws a landscape. Throws when it cannot.
    explicit Picture(const char* path);

    // For the Bitmap properties. The server only borrows the picture, which has to outlive it.
    long Handle() const { return HandleToLong(wrapper_.Handle()); }

    // As large as fits, in the middle of the area.
    void Paint(HDC dc, const RECT& area) const;

private:
    krn::OwnedBitmap bitmap_;
    GlobalRecord<BitmapWrapper> wrapper_;
};
