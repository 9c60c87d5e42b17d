#include "engine/effects/half_blend.h"

#include "libraries/result_codes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kDepth = 24;

int Transfer(HDC to, HDC from, SIZE size)
{
    return BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY) ? RESULT_SUCCESS : 0;
}

// The mean of each of the four bytes, rounded down, without letting one byte carry into the next.
constexpr std::uint32_t MeanOfBytes(std::uint32_t a, std::uint32_t b)
{
    return (a & b) + ((a ^ b) >> 1 & 0x7F7F7F7F);
}
static_assert(MeanOfBytes(0x00FF01FF, 0x01FF00FE) == 0x00FF00FE);

} // namespace

std::optional<HalfBlend> HalfBlend::Make(SIZE size)
{
    auto rows = gdi::DibPicture::Make(size, kDepth);
    if (!rows) return std::nullopt;
    auto saved = krn::AllocateBlock<BYTE>(rows->Bytes().size());
    if (!saved) return std::nullopt;
    return HalfBlend(std::move(*rows), std::move(saved), size);
}

int HalfBlend::Save(HDC dc)
{
    const int result = Transfer(rows_.Dc(), dc, size_);
    std::ranges::copy(rows_.Bytes(), saved_.get());
    return result;
}

int HalfBlend::Mix(HDC dc) const
{
    if (const int result = Transfer(rows_.Dc(), dc, size_); result != RESULT_SUCCESS) return result;
    // Rows are padded to whole words.
    const std::span<BYTE> bytes = rows_.Bytes();
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint32_t)) {
        std::uint32_t work = 0;
        std::uint32_t saved = 0;
        std::memcpy(&work, bytes.data() + at, sizeof work);
        std::memcpy(&saved, saved_.get() + at, sizeof saved);
        work = MeanOfBytes(work, saved);
        std::memcpy(bytes.data() + at, &work, sizeof work);
    }
    return Transfer(dc, rows_.Dc(), size_);
}

int HalfBlend::MixPainted(HDC dc, std::span<const std::uint16_t> owners, std::span<const COLORREF> colors,
                          bool readsPicture) const
{
    if (readsPicture) {
        if (const int result = Transfer(rows_.Dc(), dc, size_); result != RESULT_SUCCESS) return result;
    }
    const std::span<BYTE> bytes = rows_.Bytes();
    const std::size_t stride = bytes.size() / size_.cy;
    const std::uint16_t* owner = owners.data();
    for (int y = 0; y < size_.cy; ++y) {
        BYTE* pixel = bytes.data() + y * stride;
        const BYTE* saved = saved_.get() + y * stride;
        for (int x = 0; x < size_.cx; ++x, ++owner, pixel += 3, saved += 3) {
            if (*owner == 0) {
                pixel[0] = (pixel[0] + saved[0]) / 2;
                pixel[1] = (pixel[1] + saved[1]) / 2;
                pixel[2] = (pixel[2] + saved[2]) / 2;
                continue;
            }
            const COLORREF color = colors[*owner - 1];
            pixel[0] = (GetBValue(color) + saved[0]) / 2;
            pixel[1] = (GetGValue(color) + saved[1]) / 2;
            pixel[2] = (GetRValue(color) + saved[2]) / 2;
        }
    }
    return Transfer(dc, rows_.Dc(), size_);
}
