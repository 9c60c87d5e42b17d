/*
 * Learns how a context shows a colour by painting a one-pixel image over the pixel at (0, 0) and
 * reading that pixel back, then restores what it covered.
 */
#include "engine/device_colors.h"

#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"

HPALETTE EfxGetDcPalette(HDC dc) { return static_cast<HPALETTE>(GetCurrentObject(dc, OBJ_PAL)); }

BOOL EfxMapColorToDevice(HDC dc, COLORREF* color)
{
    krn::OwnedBitmap sample;
    if (!IsPlainRgb(*color) || sample.Allocate({1, 1}, 24) != RESULT_SUCCESS) return FALSE;
    KrnStorePixel(sample.get(), 0, 0, *color);

    const COLORREF covered = GetPixel(dc, 0, 0);
    const gdi::ScopedPalette palette(dc, EfxGetDcPalette(dc), gdi::PaletteRole::Background);
    const RECT firstPixel{0, 0, 1, 1};
    const UINT flags = KrnSetDisplayFlags(KRN_DISPLAY_USE_DC_PALETTE, 0);
    const int painted = KrnPaintToDc(dc, sample.get(), nullptr, nullptr, &firstPixel, nullptr, SRCCOPY);
    // This comes before the test of the result, so that a failed paint leaves the kernel's flag as
    // it was too.
    KrnSetDisplayFlags(KRN_DISPLAY_USE_DC_PALETTE, flags);
    if (painted != RESULT_SUCCESS) return FALSE;

    *color = GetPixel(dc, 0, 0);
    SetPixel(dc, 0, 0, covered);
    return TRUE;
}
