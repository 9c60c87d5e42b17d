#include "platform/gdi/work_picture.h"

#include <utility>

namespace gdi {

std::optional<WorkPicture> WorkPicture::CompatibleWith(HDC dc, SIZE size)
{
    return Holding(Bitmap(CreateCompatibleBitmap(dc, size.cx, size.cy)), dc);
}

std::optional<WorkPicture> WorkPicture::Monochrome(HDC dc, SIZE size)
{
    return Holding(Bitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr)), dc);
}

std::optional<WorkPicture> WorkPicture::Holding(Bitmap bitmap, HDC dc)
{
    if (!bitmap) return std::nullopt;
    OwnedDc memoryDc(CreateCompatibleDC(dc));
    if (!memoryDc) return std::nullopt;
    return WorkPicture(std::move(memoryDc), std::move(bitmap));
}

WorkPicture::WorkPicture(OwnedDc dc, Bitmap bitmap)
    : dc_(std::move(dc)), bitmap_(std::move(bitmap)), replaced_(SelectObject(dc_.get(), bitmap_.get()))
{
}

WorkPicture& WorkPicture::operator=(WorkPicture&& other) noexcept
{
    std::swap(dc_, other.dc_);
    std::swap(bitmap_, other.bitmap_);
    std::swap(replaced_, other.replaced_);
    return *this;
}

WorkPicture::~WorkPicture()
{
    if (dc_) SelectObject(dc_.get(), replaced_);
}

} // namespace gdi
