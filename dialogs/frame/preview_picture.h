// The host's image as a preview shows it: read once at the size of its place, and again only when the record
// changes, so that a photograph costs each redraw no more than a small picture does.
#pragma once

#include "libraries/kernel/owners.h"

#include <windows.h>

#include <array>

class PreviewPicture {
public:
    // What painting all of the image stretched to `size` on the context shows, as a picture of that size
    // that is shown as stored. Null for an image without pixels or an empty size, on a palette device, where
    // what shows depends on where it lands, and without memory for it: the image itself is painted then.
    const KernelBitmap* ScaledFor(HDC dc, const KernelBitmap* image, SIZE size);

    // KrnPaintToDc of all of the image, SRCCOPY, from the copy where there can be one.
    int Paint(HDC dc, const KernelBitmap& image, const RECT& to);

private:
    bool IsCopyOf(const KernelBitmap& image, SIZE size) const;
    bool Make(const KernelBitmap& image, SIZE size);

    krn::OwnedBitmap copy_;
    bool made_ = false;
    // The record and the levels that it is shown through, as they were when the copy was made. Equal records
    // describe the same pixels, wherever they are kept.
    KernelBitmap source_{};
    std::array<BYTE, 256> levels_{};
};
