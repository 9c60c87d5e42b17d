/*
 * Builds masked and colour-keyed copies from plain raster operations in two off-screen pictures.
 * One keeps the destination where the mask is white, the other the combined source where it is
 * black, and their union reaches the destination in a single copy. The colour-keyed entry first
 * derives a monochrome mask from the source and then goes the same way. A work picture that cannot
 * be made ends the call before anything is drawn on the destination.
 */
#include "engine/masked_copy.h"

#include "engine/device_colors.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/work_picture.h"

namespace {

constexpr DWORD ROP_DESTINATION_AND_NOT_SOURCE = 0x00220326;

// Turns the mask white where the source shows the colour. GDI does that when it copies a colour picture to
// a monochrome one, by comparing each pixel with the background colour.
bool MaskColor(HDC mask, SIZE size, HDC source, POINT from, COLORREF color)
{
    const gdi::OwnedDc display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    const auto shown = display ? gdi::WorkPicture::CompatibleWith(display.get(), size) : std::nullopt;
    if (!shown) return false;

    const HPALETTE sourcePalette = IsPaletteIndex(color) ? EfxGetDcPalette(source) : nullptr;
    const gdi::ScopedPalette palette(shown->Dc(), sourcePalette, gdi::PaletteRole::Background);
    gdi::Blit(shown->Dc(), gdi::RectOf(size), source, from);
    // The monochrome copy needs an exact match, so the key is mapped on the picture that holds the
    // copy, with the palette already in place.
    EfxMapColorToDevice(shown->Dc(), &color);
    const gdi::ScopedBkColor key(shown->Dc(), color);
    gdi::Blit(mask, gdi::RectOf(size), shown->Dc(), {});
    return true;
}

} // namespace

int EfxMaskedBlit(HDC dc, int x, int y, int cx, int cy, HDC srcDc, int srcX, int srcY, HDC maskDc, int maskX,
                  int maskY, DWORD rop)
{
    if (!dc || !srcDc || !maskDc) return RESULT_INVALID_PARAMETER;
    const SIZE size{cx, cy};
    const auto kept = gdi::WorkPicture::CompatibleWith(dc, size);
    const auto brought = gdi::WorkPicture::CompatibleWith(dc, size);
    if (!kept || !brought) return RESULT_NO_MEMORY;

    const RECT whole = gdi::RectOf(size);
    gdi::Blit(kept->Dc(), whole, dc, {x, y});
    gdi::Blit(kept->Dc(), whole, maskDc, {maskX, maskY}, SRCAND);

    // Operations other than SRCCOPY may read the destination, so it has to be there first.
    if (rop != SRCCOPY) gdi::Blit(brought->Dc(), whole, dc, {x, y});
    gdi::Blit(brought->Dc(), whole, srcDc, {srcX, srcY}, rop);
    gdi::Blit(brought->Dc(), whole, maskDc, {maskX, maskY}, ROP_DESTINATION_AND_NOT_SOURCE);

    // At each pixel one of the pictures is black, so OR mixes nothing: a white mask gives
    // destination | 0, a black one 0 | source.
    gdi::Blit(kept->Dc(), whole, brought->Dc(), {}, SRCPAINT);
    gdi::Blit(dc, gdi::RectAt({x, y}, size), kept->Dc(), {});
    return RESULT_SUCCESS;
}

int EfxComposeTransparent(HDC dc, int x, int y, int cx, int cy, HDC srcDc, int srcX, int srcY,
                          COLORREF transparentColor, DWORD rop)
{
    if (!dc || !srcDc) return RESULT_INVALID_PARAMETER;
    const auto mask = gdi::WorkPicture::Monochrome(dc, {cx, cy});
    if (!mask || !MaskColor(mask->Dc(), {cx, cy}, srcDc, {srcX, srcY}, transparentColor))
        return RESULT_NO_MEMORY;
    return EfxMaskedBlit(dc, x, y, cx, cy, srcDc, srcX, srcY, mask->Dc(), 0, 0, rop);
}
