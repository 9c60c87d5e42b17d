// Mixing a work picture half and half with the pixels that it showed once. Where the picture keeps plain
// 32-bit pixels in memory they are mixed in place; otherwise through rows of 24 bits per pixel from the top
// down, whatever the picture's own depth.
#pragma once

#include "libraries/kernel/owners.h"
#include "platform/gdi/dib_picture.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

// The pixels [Left, Right) of a row.
struct RowSpan {
    int Left;
    int Right;
};

class HalfBlend {
public:
    // `pixels` are the work picture's own, top row first, when it has them in memory. Nothing when there is
    // no memory for the blend.
    static std::optional<HalfBlend> Make(HDC work, SIZE size, std::span<std::uint32_t> pixels = {});

    // Keeps what the picture shows now. Each answers RESULT_SUCCESS, or 0 when GDI did not transfer the rows.
    int Save();
    int Mix() const;
    // Mixes in a picture painted in memory: for each pixel, row by row, 0 takes what the picture shows now
    // and any other owner the pixel byOwner[owner], as 0x00RRGGBB. Without `readsPicture` no owner may be 0.
    // The span of each row in `covered`, if there is one for every row, may be left as it is: the caller
    // paints it over.
    int MixPainted(std::span<const std::uint16_t> owners, std::span<const std::uint32_t> byOwner,
                   bool readsPicture, std::span<const RowSpan> covered = {}) const;

private:
    HalfBlend(HDC work, SIZE size, std::span<std::uint32_t> pixels, std::optional<gdi::DibPicture> rows,
              krn::Block<BYTE[]> saved);

    int MixRows(std::span<const std::uint16_t> owners, std::span<const std::uint32_t> byOwner,
                bool readsPicture) const;
    void MixPixels(std::span<const std::uint16_t> owners, std::span<const std::uint32_t> byOwner,
                   bool readsPicture, std::span<const RowSpan> covered) const;

    HDC work_;
    SIZE size_;
    std::span<std::uint32_t> pixels_;
    std::optional<gdi::DibPicture> rows_; // when the picture has no pixels in memory
    krn::Block<BYTE[]> saved_;
};
