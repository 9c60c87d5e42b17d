#include "platform/gdi/pixel_reader.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/handles.h"

namespace gdi {

namespace {

// Whether logical coordinates are device coordinates, as they are in a new memory context.
bool MapsOneToOne(HDC dc)
{
    POINT origin{};
    XFORM transform{};
    const bool plain = GetMapMode(dc) == MM_TEXT && GetWorldTransform(dc, &transform) &&
                       transform.eM11 == 1 && transform.eM12 == 0 && transform.eM21 == 0 &&
                       transform.eM22 == 1 && transform.eDx == 0 && transform.eDy == 0;
    if (!plain || !GetWindowOrgEx(dc, &origin) || origin.x != 0 || origin.y != 0) return false;
    return GetViewportOrgEx(dc, &origin) && origin.x == 0 && origin.y == 0;
}

// GetPixel answers CLR_INVALID outside a clip region.
bool IsClipped(HDC dc)
{
    const Region clip(CreateRectRgn(0, 0, 0, 0));
    return !clip || GetClipRgn(dc, clip.get()) != 0;
}

} // namespace

int PlainColorDepth(HDC dc)
{
    DIBSECTION section{};
    const int size = GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section);
    if (size != sizeof section.dsBm && size != sizeof section) return 0;
    const int depth = section.dsBm.bmBitsPixel;
    const bool masked = size == sizeof section && section.dsBmih.biCompression == BI_BITFIELDS;
    const bool usualMasks = section.dsBitfields[0] == 0xFF0000 && section.dsBitfields[1] == 0xFF00 &&
                            section.dsBitfields[2] == 0xFF;
    return (depth == 24 || depth == 32) && (!masked || usualMasks) ? depth : 0;
}

PixelReader::PixelReader(HDC dc, const RECT& area) : dc_(dc)
{
    BITMAP bitmap{};
    if (GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap) != sizeof bitmap ||
        PlainColorDepth(dc) == 0 || !MapsOneToOne(dc) || IsClipped(dc))
        return;
    // Beyond the bitmap GetPixel has no colour to give.
    copied_ = Intersection(area, RectOf({bitmap.bmWidth, bitmap.bmHeight}));
    if (IsEmpty(copied_)) return;
    copy_ = DibPicture::Make(SizeOf(copied_), 32);
    if (!copy_) return;
    Blit(copy_->Dc(), RectOf(SizeOf(copied_)), dc, TopLeft(copied_));
    pixels_ = copy_->Bytes().data();
}

} // namespace gdi
