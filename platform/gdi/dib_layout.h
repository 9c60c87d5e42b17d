// Where the parts of a device-independent bitmap lie in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace gdi {

inline constexpr int kMaxPaletteDepth = 8;
inline constexpr int kMaxPaletteSize = 1 << kMaxPaletteDepth;

constexpr int PaletteSizeAt(int bitsPerPixel)
{
    return bitsPerPixel <= kMaxPaletteDepth ? 1 << bitsPerPixel : 0;
}

// Rows are padded to 32 bits.
constexpr std::int64_t DibRowBytes(int width, int bitsPerPixel)
{
    return (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4;
}

// The pixels that follow the header, masks and colour table of a packed DIB; null when the header makes no
// sense or promises more than there is.
const BYTE* PackedDibPixels(std::span<const BYTE> dib);

} // namespace gdi
