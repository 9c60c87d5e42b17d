// What a bitmap record stands for, and the checks that lead from a caller's record to it.
#pragma once

#include "libraries/kernel/kernel.h"
#include "libraries/kernel/levels.h"
#include "libraries/kernel/rect_list.h"
#include "libraries/kernel/surface.h"

#include <memory>
#include <optional>

struct KernelImage {
    // Shared with a device context that was lent, which may outlive the image. Null with only a region.
    std::shared_ptr<imaging::Surface> Surface;
    std::optional<imaging::RectList> Region;
    // A duplicate may outlive the host's table, so it has its own.
    imaging::Levels Lut;
};

namespace imaging {

inline constexpr int kDefaultDepth = 24;

inline bool IsRecord(const KernelBitmap* bitmap) { return bitmap && bitmap->Size == sizeof(KernelBitmap); }

inline SIZE SizeOf(const KernelBitmap& bitmap) { return {bitmap.Width, bitmap.Height}; }

// Null unless the record has pixels or a region.
inline KernelImage* ImageOf(const KernelBitmap* bitmap)
{
    const bool holdsOne =
        IsRecord(bitmap) && (bitmap->Flags & (KRN_BITMAP_ALLOCATED | KRN_BITMAP_REGION_ONLY));
    return holdsOne ? bitmap->Image : nullptr;
}

// Null unless the record has pixels and describes them truly: those who read the rows through the record
// alone go by its size, depth, row length and first row.
inline Surface* SurfaceOf(const KernelBitmap* bitmap)
{
    const KernelImage* image = ImageOf(bitmap);
    Surface* surface = image ? image->Surface.get() : nullptr;
    const bool describesIt = surface && surface->Size() == SizeOf(*bitmap) &&
                             surface->Depth() == bitmap->BitsPerPixel &&
                             surface->RowBytes() == bitmap->BytesPerRow && surface->Row(0) == bitmap->Pixels;
    return describesIt ? surface : nullptr;
}

// Null for a record without a region.
inline const RectList* RegionRectsOf(const KernelBitmap* bitmap)
{
    const KernelImage* image = ImageOf(bitmap);
    return image && image->Region ? &*image->Region : nullptr;
}

// Makes these the pixels of the record, which gets an image if it has none. Throws before any change.
void SetSurface(KernelBitmap& bitmap, Surface surface);

} // namespace imaging
