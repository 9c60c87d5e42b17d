#include "platform/gdi/dib_picture.h"

#include "platform/gdi/dib_layout.h"

namespace gdi {

std::optional<DibPicture> DibPicture::Make(SIZE size, int bitsPerPixel)
{
    const BITMAPINFO topDown{{.biSize = sizeof(BITMAPINFOHEADER),
                              .biWidth = size.cx,
                              .biHeight = -size.cy,
                              .biPlanes = 1,
                              .biBitCount = static_cast<WORD>(bitsPerPixel)}};
    void* bits = nullptr;
    auto picture = WorkPicture::Holding(
        Bitmap(CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0)), nullptr);
    if (!picture) return std::nullopt;
    const auto bytes = static_cast<std::size_t>(DibRowBytes(size.cx, bitsPerPixel) * size.cy);
    return DibPicture(std::move(*picture), {static_cast<BYTE*>(bits), bytes});
}

} // namespace gdi
