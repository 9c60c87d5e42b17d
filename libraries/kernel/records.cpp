// Making, copying and freeing bitmaps.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

using namespace imaging;

namespace {

// The size is the caller's idea of the record. A mismatch means another layout, and is refused
// before anything is written.
int CheckTarget(const KernelBitmap* bitmap, UINT size)
{
    if (!bitmap) return RESULT_INVALID_PARAMETER;
    return size == sizeof(KernelBitmap) ? RESULT_SUCCESS : RESULT_INVALID_STRUCT_SIZE;
}

// Describes an image without holding one. The percent has to be set, as 0 would flatten every
// level to the middle one.
KernelBitmap Descriptor(SIZE size, int bitsPerPixel)
{
    return {.Size = sizeof(KernelBitmap),
            .Width = size.cx,
            .Height = size.cy,
            .BitsPerPixel = bitsPerPixel,
            .ViewPerspective = KRN_VIEW_TOP_LEFT,
            .Order = KRN_ORDER_BGR,
            .PaintPercent = KRN_NEUTRAL_PERCENT};
}

KernelBitmap RecordOf(Surface surface)
{
    KernelBitmap record = Descriptor(surface.Size(), surface.Depth());
    SetSurface(record, std::move(surface));
    return record;
}

// Expects rows laid out just as the surface has them, padding included, since they are copied as
// one block.
void ReadRows(Surface& surface, const BYTE* data, int order)
{
    const SIZE size = surface.Size();
    std::copy_n(data, surface.RowBytes() * size.cy, surface.Row(0));
    // Palette indices have no channel order. Otherwise a pixel stored red first, read as a
    // little-endian number, is laid out like a COLORREF, and ValueOf can turn it into the
    // surface's own order.
    if (order != KRN_ORDER_RGB || surface.HasPalette()) return;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            surface.Set(x, y, surface.ValueOf(surface.At(x, y)));
}

std::span<const RGBQUAD> ColorTableOf(const BITMAPINFOHEADER& header)
{
    const DWORD full = gdi::PaletteSizeAt(header.biBitCount);
    const auto* colors =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(&header) + header.biSize);
    // A count of 0 means a full table for the depth, and larger counts are cut: 300 at 8 bits
    // becomes 256.
    return {colors, header.biClrUsed != 0 ? std::min(header.biClrUsed, full) : full};
}

KernelBitmap Duplicate(const KernelBitmap& source, const RECT& area)
{
    // Built while the copy owns nothing yet. The record holds its image by a raw pointer, which
    // would leak if this threw later on.
    std::optional<RectList> region;
    if (const RectList* rects = RegionRectsOf(&source)) {
        region = Mapped(*rects, [&](const RECT& rect) {
            return gdi::Moved(gdi::Intersection(rect, area), -gdi::TopLeft(area));
        });
    }
    KernelBitmap copy = source;
    // Without this SetSurface would find the source's image in the copied record and replace the
    // surface in there.
    copy.Image = nullptr;
    SetSurface(copy, SurfaceOf(&source)->Copy(area));
    copy.Image->Region = std::move(region);
    copy.Lut = nullptr;
    if (UsesLut(source)) {
        // The look-up table moves into storage owned by the new image, so the copy does not depend
        // on the source's table staying alive.
        copy.Lut = copy.Image->Lut.data();
        std::copy_n(source.Lut, kLevelCount, copy.Lut);
    }
    return copy;
}

LONG SaturatedSum(int a, int b)
{
    // Added in 64 bits, so that 10 + INT_MAX stays at INT_MAX and does not wrap to a negative
    // edge.
    return static_cast<LONG>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

} // namespace

// Gives the record a surface and brings the fields that mirror it into step. An image already
// there is reused, with its region and look-up table. Pixels and Palette point into the surface,
// so they hold only as long as it does.
void imaging::SetSurface(KernelBitmap& bitmap, Surface surface)
{
    const auto shared = std::make_shared<Surface>(std::move(surface));
    // The record now owns the image through a raw pointer, until KrnDisposeBitmap takes it back.
    // Both allocations come before the first change, so a failure leaves the record as it was.
    if (!bitmap.Image) bitmap.Image = std::make_unique<KernelImage>().release();
    bitmap.Image->Surface = shared;
    bitmap.Pixels = shared->Row(0);
    bitmap.Width = shared->Size().cx;
    bitmap.Height = shared->Size().cy;
    bitmap.BitsPerPixel = shared->Depth();
    bitmap.BytesPerRow = shared->RowBytes();
    bitmap.Palette = shared->HasPalette() ? shared->Palette().data() : nullptr;
    bitmap.PaletteSize = std::ssize(shared->Palette());
    bitmap.Flags |= KRN_BITMAP_ALLOCATED;
}

// Only describes an image, so a width or height of 0 is accepted. A bit depth of 0 picks the
// default.
int WINAPI KrnInitDescriptor(KernelBitmap* bitmap, UINT size, int width, int height, int bitsPerPixel)
{
    if (const int result = CheckTarget(bitmap, size); result != RESULT_SUCCESS) return result;
    const int depth = bitsPerPixel != 0 ? bitsPerPixel : kDefaultDepth;
    if (width < 0 || height < 0 || !Surface::HoldsDepth(depth)) return RESULT_INVALID_PARAMETER;
    *bitmap = Descriptor({width, height}, depth);
    return RESULT_SUCCESS;
}

// The record is overwritten without being read, so an image it still holds must be disposed of
// first, as OwnedBitmap::Allocate does.
int WINAPI KrnNewBitmap(KernelBitmap* bitmap, UINT size, UINT /*memoryFlags*/, int width, int height,
                        int bitsPerPixel, int order, const RGBQUAD* palette, int viewPerspective,
                        const void* data, UINT dataSize)
{
    if (const int result = CheckTarget(bitmap, size); result != RESULT_SUCCESS) return result;
    const int depth = bitsPerPixel != 0 ? bitsPerPixel : kDefaultDepth;
    if (!Surface::CanHold({width, height}, depth) || !IsPerspective(viewPerspective))
        return RESULT_INVALID_PARAMETER;
    // Rows are padded to four bytes: 10 pixels at 24 bits take 32 bytes, so 5 rows need 160.
    if (data && dataSize < gdi::DibRowBytes(width, depth) * height) return RESULT_INVALID_PARAMETER;

    return Guarded(kStatusAnswers, [&] {
        const ColorTable general = GeneralPalette(depth);
        // A palette from the caller must have as many entries as the depth allows, as no count
        // comes with it.
        const std::span colors(palette ? palette : general.data(), gdi::PaletteSizeAt(depth));
        Surface surface({width, height}, depth, colors);
        if (data) ReadRows(surface, static_cast<const BYTE*>(data), order);
        *bitmap = RecordOf(std::move(surface));
        bitmap->ViewPerspective = viewPerspective;
        if (order != KRN_ORDER_AS_STORED) bitmap->Order = order;
        return RESULT_SUCCESS;
    });
}

int WINAPI KrnBitmapFromPackedDib(KernelBitmap* bitmap, UINT size, const BITMAPINFOHEADER* header,
                                  const void* pixels)
{
    if (const int result = CheckTarget(bitmap, size); result != RESULT_SUCCESS) return result;
    // INT_MIN has no positive counterpart, so std::abs below could not handle it.
    if (!header || !pixels || header->biSize < sizeof *header || header->biHeight == INT_MIN)
        return RESULT_INVALID_PARAMETER;
    const SIZE extent{header->biWidth, std::abs(header->biHeight)};
    // A depth that surfaces do not hold becomes the default one, and SetDIBits converts the
    // pixels.
    const int depth = Surface::HoldsDepth(header->biBitCount) ? header->biBitCount : kDefaultDepth;
    if (!Surface::CanHold(extent, depth)) return RESULT_INVALID_PARAMETER;

    return Guarded(kStatusAnswers, [&] {
        Surface surface(extent, depth, ColorTableOf(*header));
        // Gets the header with its signed height, which tells GDI whether the rows run bottom-up
        // or top-down.
        if (SetDIBits(gdi::ScreenDc().get(), surface.Handle(), 0, extent.cy, pixels,
                      reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS) <= 0)
            return RESULT_INVALID_PARAMETER;
        *bitmap = RecordOf(std::move(surface));
        return RESULT_SUCCESS;
    });
}

int WINAPI KrnDuplicateBitmap(KernelBitmap* copy, const KernelBitmap* source, UINT size)
{
    return KrnDuplicateRect(copy, source, size, 0, 0, INT_MAX, INT_MAX);
}

int WINAPI KrnDuplicateRect(KernelBitmap* copy, const KernelBitmap* source, UINT size, int left, int top,
                            int width, int height)
{
    if (const int result = CheckTarget(copy, size); result != RESULT_SUCCESS) return result;
    const Surface* surface = SurfaceOf(source);
    if (!surface) return RESULT_INVALID_BITMAP;
    const RECT wanted{left, top, SaturatedSum(left, width), SaturatedSum(top, height)};
    // The rectangle counts in stored pixels and may stick out: left -10 with width 50 yields
    // columns 0 to 40. Only one that misses the image entirely is refused.
    const RECT area = gdi::Intersection(wanted, surface->Bounds());
    if (copy == source || gdi::IsEmpty(area)) return RESULT_INVALID_PARAMETER;

    return Guarded(kStatusAnswers, [&] {
        *copy = Duplicate(*source, area);
        return RESULT_SUCCESS;
    });
}

// Copies the record but not the image, so both records point to the same one. Only one of them may
// be disposed of, and the other must not be used after that.
int WINAPI KrnCopyDescriptor(KernelBitmap* copy, const KernelBitmap* source, UINT size)
{
    if (const int result = CheckTarget(copy, size); result != RESULT_SUCCESS) return result;
    if (!source) return RESULT_INVALID_BITMAP;
    *copy = *source;
    return RESULT_SUCCESS;
}

int WINAPI KrnCheckBitmap(const KernelBitmap* bitmap)
{
    return SurfaceOf(bitmap) ? RESULT_SUCCESS : RESULT_INVALID_BITMAP;
}

int WINAPI KrnDisposeBitmap(KernelBitmap* bitmap)
{
    // Takes the image back from the record and frees it on return. The record keeps its size and
    // depth but goes back to neutral settings without an image, so disposing of it again just
    // reports an invalid bitmap.
    const std::unique_ptr<KernelImage> image(ImageOf(bitmap));
    if (!image) return RESULT_INVALID_BITMAP;
    *bitmap = Descriptor(SizeOf(*bitmap), bitmap->BitsPerPixel);
    return RESULT_SUCCESS;
}
