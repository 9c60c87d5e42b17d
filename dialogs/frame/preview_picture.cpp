/*
 * Paints the host's image from a 24-bit copy that already has the size of its place. Paint asks
 * ScaledFor for the copy, which is reused while size, record and lookup levels match and is
 * otherwise made anew. Where there can be no copy, Paint stretches the image itself.
 */
#include "dialogs/frame/preview_picture.h"

#include "platform/gdi/geometry.h"
#include "platform/gdi/palettes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kCopyDepth = 24;

// The host's table can change under the same pointer.
std::array<BYTE, 256> LevelsOf(const KernelBitmap& image)
{
    // The levels stay zero while the image does not use its table, so a change in an unused table
    // does not cost a new copy.
    std::array<BYTE, 256> levels{};
    if ((image.Flags & KRN_BITMAP_USES_LUT) && image.Lut)
        std::copy_n(image.Lut, levels.size(), levels.begin());
    return levels;
}

} // namespace

const KernelBitmap* PreviewPicture::ScaledFor(HDC dc, const KernelBitmap* image, SIZE size)
{
    if (!krn::HasPixels(image) || size.cx <= 0 || size.cy <= 0 || !dc || gdi::IsPaletteDevice(dc))
        return nullptr;
    if (IsCopyOf(*image, size) || Make(*image, size)) return copy_.get();
    return nullptr;
}

int PreviewPicture::Paint(HDC dc, const KernelBitmap& image, const RECT& to)
{
    const KernelBitmap* const copy = ScaledFor(dc, &image, gdi::SizeOf(to));
    return KrnPaintToDc(dc, copy ? copy : &image, nullptr, nullptr, &to, nullptr, SRCCOPY);
}

bool PreviewPicture::IsCopyOf(const KernelBitmap& image, SIZE size) const
{
    const KernelBitmap& copy = *copy_.get();
    return made_ && copy.Width == size.cx && copy.Height == size.cy &&
           std::memcmp(&source_, &image, sizeof image) == 0 && levels_ == LevelsOf(image);
}

bool PreviewPicture::Make(const KernelBitmap& image, SIZE size)
{
    // Cleared before the bitmap is touched: if a later step fails, the old size and record could
    // otherwise still match a copy that has been overwritten.
    made_ = false;
    if (copy_.Allocate(size, kCopyDepth) != RESULT_SUCCESS) return false;
    const krn::BitmapDc dc(KrnGetBitmapDc(copy_.get()));
    const RECT whole = gdi::RectOf(size);
    if (!dc || KrnPaintToDc(dc.get(), &image, nullptr, nullptr, &whole, nullptr, SRCCOPY) != RESULT_SUCCESS)
        return false;
    source_ = image;
    levels_ = LevelsOf(image);
    made_ = true;
    return true;
}
