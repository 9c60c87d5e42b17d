#include "platform/gdi/dib_layout.h"

#include <cstdlib>
#include <cstring>

namespace gdi {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaskBytes = 3 * sizeof(DWORD);

std::int64_t PixelOffset(const BITMAPINFOHEADER& header)
{
    // The longer headers hold the masks themselves.
    const bool masksFollow = header.biCompression == BI_BITFIELDS && header.biSize == sizeof header;
    const std::int64_t colors = header.biClrUsed != 0 ? header.biClrUsed : PaletteSizeAt(header.biBitCount);
    return std::int64_t{header.biSize} + (masksFollow ? kMaskBytes : 0) + colors * sizeof(RGBQUAD);
}

bool PixelsFit(const BITMAPINFOHEADER& header, std::int64_t room)
{
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS)
        return header.biSizeImage != 0 && header.biSizeImage <= room;
    return std::abs(std::int64_t{header.biHeight}) <= room / DibRowBytes(header.biWidth, header.biBitCount);
}

} // namespace

const BYTE* PackedDibPixels(std::span<const BYTE> dib)
{
    BITMAPINFOHEADER header{};
    if (dib.size() < sizeof header) return nullptr;
    std::memcpy(&header, dib.data(), sizeof header);
    if (header.biSize < sizeof header || header.biWidth <= 0 || header.biHeight == 0) return nullptr;
    if (header.biBitCount == 0 || header.biBitCount > kMaxDepth) return nullptr;

    const std::int64_t offset = PixelOffset(header);
    return PixelsFit(header, std::ssize(dib) - offset) ? dib.data() + offset : nullptr;
}

} // namespace gdi
