// Mixing a picture half and half with the pixels that it showed once, through rows of 24 bits per pixel from
// the top down, whatever the picture's own depth.
#pragma once

#include "libraries/kernel/owners.h"
#include "platform/gdi/dib_picture.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

class HalfBlend {
public:
    // Nothing when there is no memory for it.
    static std::optional<HalfBlend> Make(SIZE size);

    // Keeps what the picture shows now. Each answers RESULT_SUCCESS, or 0 when GDI did not transfer the rows.
    int Save(HDC dc);
    int Mix(HDC dc) const;
    // Mixes in a picture painted in memory: for each pixel, row by row, 0 takes what the picture shows now
    // and k takes colors[k - 1]. Without `readsPicture` no pixel may be 0.
    int MixPainted(HDC dc, std::span<const std::uint16_t> owners, std::span<const COLORREF> colors,
                   bool readsPicture) const;

private:
    HalfBlend(gdi::DibPicture rows, krn::Block<BYTE[]> saved, SIZE size)
        : rows_(std::move(rows)), saved_(std::move(saved)), size_(size)
    {
    }

    gdi::DibPicture rows_;
    krn::Block<BYTE[]> saved_;
    SIZE size_;
};
