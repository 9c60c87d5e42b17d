/*
 * Draws a kernel bitmap or a fill into a work picture and has EfxPaintEffect bring that picture on
 * in the target context. The bitmap entry points pack their arguments for PlayBitmap, which finds
 * the visible part, picks a palette, paints just that part and translates the transparent colour
 * before it plays. EfxPaintTransition goes a shorter way: it fills a picture of the whole
 * rectangle and plays it. Each picture begins at (0, 0), so target rectangles are moved there for
 * painting and used unmoved for playing. A step that fails ends the call with its error before the
 * effect starts.
 */
#include "engine/effect_front_ends.h"

#include "engine/device_colors.h"
#include "engine/gradient_painter.h"
#include "engine/paint_effect.h"
#include "engine/paint_mapping.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/work_picture.h"
#include "platform/scope_exit.h"

namespace {

// Three places below fill this by position, so a change in the order of fields has to be made
// there as well; several neighbours share a type, and a swap would still compile.
struct EffectSettings {
    int Style;
    int Grain;
    UINT Delay;
    int Amplitude;
    int Cycles;
    UINT Pass;
    UINT MaxPass;
    BOOL Transparent;
    COLORREF TransparentColor;
    int WandThickness;
    COLORREF WandColor;
    DWORD Rop;
};

struct EfxBitmapPaintParams {
    HDC Dc;
    const KernelBitmap* Bitmap;
    const RECT* SrcRect;
    const RECT* SrcClipRect;
    const RECT* DstRect;
    const RECT* DstClipRect;
    EffectSettings Effect;
    const KernelBitmap* Shown = nullptr;
};

int Play(HDC dc, const RECT& area, const gdi::WorkPicture& picture, const EffectSettings& effect)
{
    return EfxPaintEffect(dc, area.left, area.top, gdi::Width(area), gdi::Height(area), picture.Dc(), 0, 0,
                          effect.Style, effect.Grain, effect.Delay, effect.Amplitude, effect.Cycles,
                          effect.Pass, effect.MaxPass, effect.Transparent, effect.TransparentColor,
                          effect.WandThickness, effect.WandColor, effect.Rop);
}

// GetClipBox answers in logical units, those of DstRect, so the two rectangles can be intersected
// as they are. PlayBitmap takes an empty result as nothing to do.
RECT VisiblePart(const EfxBitmapPaintParams& params)
{
    RECT visible{};
    EfxMapPaintRect(params.Bitmap, params.SrcRect, params.SrcClipRect, params.DstRect, params.DstClipRect,
                    &visible);
    RECT clipBox{};
    const int kind = GetClipBox(params.Dc, &clipBox);
    if (kind != SIMPLEREGION && kind != COMPLEXREGION) return visible;
    return gdi::Intersection(visible, gdi::Normalised(clipBox));
}

// Moves the destination so that the visible part begins at the picture's origin, and keeps its
// full size so that the stretch stays the same. With DstRect from 100 to 300 and a visible part
// from 150 to 250, `whole` runs from -50 to 150 and `clip` from 0 to 100.
int PaintVisiblePart(const gdi::WorkPicture& picture, const EfxBitmapPaintParams& params, const RECT& visible)
{
    const ScopeExit restoreFlags([flags = KrnGetDisplayFlags()] { KrnSetDisplayFlags(~0U, flags); });
    const RECT whole = gdi::Moved(*params.DstRect, -gdi::TopLeft(visible));
    const RECT clip = gdi::RectOf(gdi::SizeOf(visible));
    // The picture is the same either way; the one that is shown already costs only what shows of it.
    const KernelBitmap* const shown = params.Shown;
    // `shown` stands for the whole bitmap at one size, so a source rectangle, a source clip or
    // another size sends the paint back to the bitmap itself.
    if (shown && krn::HasPixels(shown) && !params.SrcRect && !params.SrcClipRect &&
        SIZE{shown->Width, shown->Height} == gdi::SizeOf(gdi::Normalised(*params.DstRect)))
        return KrnPaintToDc(picture.Dc(), shown, nullptr, nullptr, &whole, &clip, SRCCOPY);
    return KrnPaintToDc(picture.Dc(), params.Bitmap, params.SrcRect, params.SrcClipRect, &whole, &clip,
                        SRCCOPY);
}

int PlayBitmap(const EfxBitmapPaintParams& params)
{
    if (!krn::HasPixels(params.Bitmap) || !params.Dc || !params.DstRect || params.Effect.Grain == 0)
        return RESULT_INVALID_PARAMETER;
    const RECT visible = VisiblePart(params);
    if (gdi::IsEmpty(visible)) return RESULT_SUCCESS;
    const auto picture = gdi::WorkPicture::CompatibleWith(params.Dc, gdi::SizeOf(visible));
    if (!picture) return RESULT_NO_MEMORY;
    SetStretchBltMode(params.Dc, COLORONCOLOR);

    const bool borrowsPalette = KrnGetDisplayFlags() & KRN_DISPLAY_USE_DC_PALETTE;
    const gdi::Palette ownPalette(borrowsPalette ? nullptr : KrnMakePaintPalette(params.Dc, params.Bitmap));
    // A deeper image needs none on most devices, so only here does its absence mean a failure.
    if (!borrowsPalette && !ownPalette && params.Bitmap->BitsPerPixel <= gdi::kMaxPaletteDepth)
        return RESULT_NO_MEMORY;
    const HPALETTE palette = borrowsPalette ? EfxGetDcPalette(params.Dc) : ownPalette.get();
    // Destroyed ahead of ownPalette and the picture, being declared after both, so neither the
    // palette nor the context goes while the selection stands.
    const gdi::ScopedPalette selection(picture->Dc(), palette, gdi::PaletteRole::Background);
    if (const int painted = PaintVisiblePart(*picture, params, visible); painted != RESULT_SUCCESS)
        return painted;

    // The picture holds colours as the palette painted them, so the transparent colour has to go
    // through the same bitmap and palette before it can match.
    EffectSettings effect = params.Effect;
    if (effect.Transparent)
        effect.TransparentColor = PaintedColor(*params.Bitmap, palette, effect.TransparentColor);
    return Play(params.Dc, visible, *picture, effect);
}

} // namespace

int EfxPaintBitmapEffect(HDC dc, const KernelBitmap* bitmap, const RECT* srcRect, const RECT* srcClipRect,
                         const RECT* dstRect, const RECT* dstClipRect, int effectStyle, int grain, UINT delay,
                         int amplitude, int cycles, UINT pass, UINT maxPass, BOOL transparent,
                         COLORREF transparentColor, int wandThickness, COLORREF wandColor, DWORD rop)
{
    const EffectSettings effect{effectStyle,      grain,         delay,     amplitude,
                                cycles,           pass,          maxPass,   transparent,
                                transparentColor, wandThickness, wandColor, rop};
    return PlayBitmap({dc, bitmap, srcRect, srcClipRect, dstRect, dstClipRect, effect});
}

int EfxPaintShownBitmapEffect(HDC dc, const KernelBitmap* bitmap, const KernelBitmap* shown,
                              const RECT* dstRect, int effectStyle, int grain, UINT delay, int amplitude,
                              int cycles, UINT pass, UINT maxPass, BOOL transparent,
                              COLORREF transparentColor, int wandThickness, COLORREF wandColor, DWORD rop)
{
    const EffectSettings effect{effectStyle,      grain,         delay,     amplitude,
                                cycles,           pass,          maxPass,   transparent,
                                transparentColor, wandThickness, wandColor, rop};
    return PlayBitmap({dc, bitmap, nullptr, nullptr, dstRect, nullptr, effect, shown});
}

// A transition's fills are numbered without the pattern that paints nothing.
int EfxPaintTransitionFill(HDC dc, const RECT& area, UINT fillStyle, COLORREF backColor, COLORREF foreColor,
                           UINT steps)
{
    if (fillStyle >= GRADIENT_FIRST_STYLE)
        return EfxPaintGradient(dc, &area, fillStyle, backColor, foreColor, steps);
    // Numbers below PATTERN_NONE pass unchanged and the others move up by one, so a fillStyle
    // equal to PATTERN_NONE asks for the pattern after it.
    return EfxPaintPattern(dc, &area, fillStyle < PATTERN_NONE ? fillStyle : fillStyle + 1, backColor,
                           foreColor);
}

int EfxPaintTransition(HDC dc, UINT fillStyle, COLORREF backColor, COLORREF foreColor, UINT steps,
                       const RECT* rect, int effectStyle, int grain, UINT delay, int amplitude, int cycles,
                       UINT pass, UINT maxPass, BOOL transparent, COLORREF transparentColor,
                       int wandThickness, COLORREF wandColor, DWORD rop)
{
    if (!dc || !rect) return RESULT_INVALID_PARAMETER;
    if (gdi::IsEmpty(*rect)) return RESULT_SUCCESS;
    const SIZE size = gdi::SizeOf(*rect);
    const auto picture = gdi::WorkPicture::CompatibleWith(dc, size);
    if (!picture) return RESULT_NO_MEMORY;
    const int filled =
        EfxPaintTransitionFill(picture->Dc(), gdi::RectOf(size), fillStyle, backColor, foreColor, steps);
    // The fill goes to the picture first, so a failure here leaves the target undrawn.
    if (filled != RESULT_SUCCESS) return filled;
    return Play(dc, *rect, *picture,
                {effectStyle, grain, delay, amplitude, cycles, pass, maxPass, transparent, transparentColor,
                 wandThickness, wandColor, rop});
}
