// Reads single pixels of an area of a device context as GetPixel does, but from a copy in memory, made once,
// where the context's colours come over unchanged: a bitmap of 24 or 32 bits per pixel whose coordinates the
// context maps one to one.
#pragma once

#include "platform/gdi/dib_picture.h"

#include <windows.h>

#include <optional>

namespace gdi {

// 24 or 32 when the bitmap selected into the context keeps the red, green and blue bytes of each colour as
// they are, in the usual order; otherwise 0.
int PlainColorDepth(HDC dc);

class PixelReader {
public:
    // What is drawn into the area afterwards is not seen.
    PixelReader(HDC dc, const RECT& area);

    COLORREF At(int x, int y) const
    {
        if (!copy_ || x < copied_.left || y < copied_.top || x >= copied_.right || y >= copied_.bottom)
            return GetPixel(dc_, x, y);
        const BYTE* pixel =
            pixels_ + ((y - copied_.top) * (copied_.right - copied_.left) + x - copied_.left) * 4;
        return RGB(pixel[2], pixel[1], pixel[0]);
    }

private:
    HDC dc_;
    RECT copied_{};
    std::optional<DibPicture> copy_;
    const BYTE* pixels_ = nullptr;
};

} // namespace gdi
