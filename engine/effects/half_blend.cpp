/*
 * Averages the work picture, or one painted in memory, with pixels kept by Save. Make decides on
 * one of two ways for the life of the object: with pixels in memory, MixPixels changes them in
 * place; without, MixRows goes through a 24-bit picture and copies the result back. Save has to
 * come before the first mix, which reads what it kept. Both ways round down, so they yield the
 * same colours.
 */
#include "engine/effects/half_blend.h"

#include "libraries/result_codes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kDepth = 24;
// A picture mixed through rows loses the fourth byte of its pixels; one mixed in place must too.
constexpr std::uint32_t kColorBytes = 0x00FFFFFF;

int Transfer(HDC to, HDC from, SIZE size)
{
    return BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY) ? RESULT_SUCCESS : 0;
}

// The mean of each of the four bytes, rounded down, without letting one byte carry into the next.
constexpr std::uint32_t MeanOfBytes(std::uint32_t a, std::uint32_t b)
{
    // The bits that both share count in full, those that differ count half. For bytes 5 and 8, 5 &
    // 8 is 0 and 5 ^ 8 is 13, which gives 6. The mask drops the bit that the shift brings down
    // from the byte above.
    return (a & b) + ((a ^ b) >> 1 & 0x7F7F7F7F);
}
static_assert(MeanOfBytes(0x00FF01FF, 0x01FF00FE) == 0x00FF00FE);

} // namespace

HalfBlend::HalfBlend(HDC work, SIZE size, std::span<std::uint32_t> pixels,
                     std::optional<gdi::DibPicture> rows, krn::Block<BYTE[]> saved)
    : work_(work), size_(size), pixels_(pixels), rows_(std::move(rows)), saved_(std::move(saved))
{
}

std::optional<HalfBlend> HalfBlend::Make(HDC work, SIZE size, std::span<std::uint32_t> pixels)
{
    // Whether this is set tells the other methods which way to go.
    std::optional<gdi::DibPicture> rows;
    if (pixels.empty()) {
        rows = gdi::DibPicture::Make(size, kDepth);
        if (!rows) return std::nullopt;
    }
    // The size follows the way chosen, so that Save can copy the whole buffer, padding of the rows
    // included.
    auto saved = krn::AllocateBlock<BYTE>(rows ? rows->Bytes().size() : pixels.size_bytes());
    if (!saved) return std::nullopt;
    return HalfBlend(work, size, pixels, std::move(rows), std::move(saved));
}

int HalfBlend::Save()
{
    if (!rows_) {
        // GDI may still hold drawing calls in its batch; without the flush the memory could lack
        // the latest of them.
        GdiFlush();
        std::memcpy(saved_.get(), pixels_.data(), pixels_.size_bytes());
        return RESULT_SUCCESS;
    }
    const int result = Transfer(rows_->Dc(), work_, size_);
    std::ranges::copy(rows_->Bytes(), saved_.get());
    return result;
}

int HalfBlend::Mix() const { return MixPainted({}, {}, true); }

int HalfBlend::MixPainted(std::span<const std::uint16_t> owners, std::span<const std::uint32_t> byOwner,
                          bool readsPicture, std::span<const RowSpan> covered) const
{
    // The covered spans are dropped here. They merely permit pixels to be left out, so mixing
    // whole rows is correct too.
    if (rows_) return MixRows(owners, byOwner, readsPicture);
    GdiFlush();
    MixPixels(owners, byOwner, readsPicture, covered);
    return RESULT_SUCCESS;
}

void HalfBlend::MixPixels(std::span<const std::uint16_t> owners, std::span<const std::uint32_t> byOwner,
                          bool readsPicture, std::span<const RowSpan> covered) const
{
    const auto* saved = reinterpret_cast<const std::uint32_t*>(saved_.get());
    const auto mix = [&](auto pixelAt) {
        const auto mixRange = [&](std::size_t from, std::size_t to) {
            for (std::size_t at = from; at < to; ++at)
                pixels_[at] = MeanOfBytes(pixelAt(at), saved[at]) & kColorBytes;
        };
        for (int y = 0; y < size_.cy; ++y) {
            const std::size_t row = std::size_t{static_cast<UINT>(y)} * size_.cx;
            // Without a span for every row an empty one stands in, and the second range below then
            // takes the whole row.
            const RowSpan skipped = covered.size() == static_cast<UINT>(size_.cy) ? covered[y] : RowSpan{};
            // In a row of 10 pixels, the span {3, 7} leaves 0 to 2 for this range and 7 to 9 for
            // the next. The max keeps the ranges apart if Right is below Left; otherwise some
            // pixels would be mixed twice.
            mixRange(row, row + skipped.Left);
            mixRange(row + std::max(skipped.Left, skipped.Right), row + size_.cx);
        }
    };
    // The source is chosen once, outside the loop over the pixels. The last form does not test for
    // owner 0, which is why no owner may be 0 there.
    if (owners.empty())
        mix([&](std::size_t at) { return pixels_[at]; });
    else if (readsPicture)
        mix([&](std::size_t at) { return owners[at] ? byOwner[owners[at]] : pixels_[at]; });
    else
        mix([&](std::size_t at) { return byOwner[owners[at]]; });
}

int HalfBlend::MixRows(std::span<const std::uint16_t> owners, std::span<const std::uint32_t> byOwner,
                       bool readsPicture) const
{
    // Without this transfer the rows still hold an earlier picture, which does no harm as long as
    // every pixel has an owner other than 0.
    if (readsPicture) {
        if (const int result = Transfer(rows_->Dc(), work_, size_); result != RESULT_SUCCESS) return result;
    }
    const std::span<BYTE> bytes = rows_->Bytes();
    // Rows of a DIB are padded to four bytes: 5 pixels take 15 bytes but a stride of 16. The
    // owners have no padding and are indexed by width alone.
    const std::size_t stride = bytes.size() / size_.cy;
    for (int y = 0; y < size_.cy; ++y) {
        BYTE* pixel = bytes.data() + y * stride;
        const BYTE* saved = saved_.get() + y * stride;
        for (int x = 0; x < size_.cx; ++x, pixel += 3, saved += 3) {
            const std::uint16_t owner = owners.empty() ? 0 : owners[y * size_.cx + x];
            // The bytes lie in memory as blue, green, red, and are put together as 0x00RRGGBB to
            // match byOwner.
            const std::uint32_t shown = owner ? byOwner[owner] : pixel[2] << 16 | pixel[1] << 8 | pixel[0];
            for (int byte = 0; byte < 3; ++byte)
                pixel[byte] = ((shown >> 8 * byte & 0xFF) + saved[byte]) / 2;
        }
    }
    return Transfer(work_, rows_->Dc(), size_);
}
