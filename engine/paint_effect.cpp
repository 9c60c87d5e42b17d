#include "engine/paint_effect.h"

#include "engine/dither_brush.h"
#include "engine/effects/effect_context.h"
#include "engine/effects/style_table.h"
#include "engine/effects/wave.h"
#include "engine/masked_copy.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/work_picture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace {

constexpr StyleRange kSinglePassStyles{kSpiralAwayStyles.First, kPageTurnStyles.Last};
// The last of the waves is left to the wave's own, milder check.
constexpr StyleRange kAmplitudeCheckedStyles{kWaveStyles.First, kWaveStyles.Last - 1};

// Both count from 0.
struct Pass {
    UINT Index;
    UINT Last;
};

Pass PassOf(int style, UINT pass, UINT maxPass)
{
    // A push scrolls what earlier passes drew, so only its first pass can be dithered.
    if (kSinglePassStyles.Contains(style) || (kPushStyles.Contains(style) && pass != 1)) return {0, 0};
    return {pass - 1, std::max(maxPass, 1U) - 1};
}

bool AcceptsGrain(int style, int grain)
{
    const bool clampsItsGrain = kSpiralAwayStyles.Contains(style) || kWaveStyles.Contains(style);
    return clampsItsGrain ? grain != 0 : grain > 0;
}

bool AcceptsAmplitude(int style, int amplitude)
{
    return !kAmplitudeCheckedStyles.Contains(style) || (amplitude >= 1 && amplitude <= kMaxWaveAmplitude);
}

// Once the whole rectangle is less than one percent of a step, a still coarser grain shows nothing new.
// Stopping there keeps the families' products of grains inside 32 bits.
int BoundedGrain(int grain, int width, int height)
{
    const std::int64_t bound = 100 * (std::int64_t{width} + height);
    return std::min<std::int64_t>(grain, std::clamp<std::int64_t>(bound, 1 << 16, INT_MAX / 8));
}

// Lays the new picture over a copy of the old one, so that every step of the effect is a plain copy.
int Compose(HDC composed, const EfxContext& context, std::optional<COLORREF> transparentColor, DWORD rop)
{
    CopyOldPicture(context, composed);
    if (transparentColor) {
        return EfxComposeTransparent(composed, 0, 0, context.Width, context.Height, context.SrcDc,
                                     context.SrcX, context.SrcY, *transparentColor, rop);
    }
    gdi::Blit(composed, context.Bounds(), context.SrcDc, context.SourceCorner(), rop);
    return RESULT_SUCCESS;
}

int PlayDithered(EfxContext& context, Pass pass)
{
    const gdi::Brush brush(EfxMakeDitherBrush(pass.Index, pass.Last));
    if (!brush) return RESULT_NO_MEMORY;
    const gdi::ScopedSelection selection(context.Dc, brush.get());
    // A monochrome brush takes its two colours from the context, and must be all ones or all zeros.
    const gdi::ScopedTextColor clearCells(context.Dc, RGB(0, 0, 0));
    const gdi::ScopedBkColor setCells(context.Dc, RGB(255, 255, 255));
    context.Rop = ROP_SOURCE_WHERE_PATTERN;
    return EffectOfStyle(context.EffectStyle)(context);
}

} // namespace

int EfxPaintEffect(HDC dc, int x, int y, int width, int height, HDC srcDc, int srcX, int srcY,
                   int effectStyle, int grain, UINT delay, int amplitude, int cycles, UINT pass, UINT maxPass,
                   BOOL transparent, COLORREF transparentColor, int wandThickness, COLORREF wandColor,
                   DWORD rop)
{
    const int style = effectStyle == 0 ? kPlainCopyStyle : effectStyle;
    const Pass thisPass = PassOf(style, pass, maxPass);
    if (!AcceptsAmplitude(style, amplitude) || thisPass.Index > thisPass.Last)
        return RESULT_INVALID_PARAMETER;
    if (width < 0 || height < 0 || !dc || !AcceptsGrain(style, grain)) return RESULT_INVALID_PARAMETER;
    if (width == 0 || height == 0) return RESULT_SUCCESS;

    EfxContext context{.Dc = dc,
                       .X = x,
                       .Y = y,
                       .Width = width,
                       .Height = height,
                       .SrcDc = srcDc,
                       .SrcX = srcX,
                       .SrcY = srcY,
                       .EffectStyle = style,
                       .Grain = BoundedGrain(grain, width, height),
                       .Rop = SRCCOPY,
                       .Delay = delay,
                       .WandThickness = wandThickness,
                       .WandColor = wandColor};

    std::optional<gdi::WorkPicture> composed;
    if (transparent || rop != SRCCOPY) {
        composed = gdi::WorkPicture::CompatibleWith(dc, context.Size());
        if (!composed) return RESULT_NO_MEMORY;
        const auto keyColor = transparent ? std::optional(transparentColor) : std::nullopt;
        if (const int result = Compose(composed->Dc(), context, keyColor, rop); result != RESULT_SUCCESS)
            return result;
        context.SrcDc = composed->Dc();
        context.SrcX = context.SrcY = 0;
    }

    if (kWaveStyles.Contains(style)) {
        EfxWaveParams wave{.Size = sizeof wave,
                           .Dc = dc,
                           .X = x,
                           .Y = y,
                           .Width = width,
                           .Height = height,
                           .EffectStyle = style,
                           .Amplitude = amplitude,
                           .Cycles = cycles,
                           .Grain = grain,
                           .Delay = delay,
                           .Rop = rop};
        return EfxWave(&wave, context);
    }
    return thisPass.Last > 0 ? PlayDithered(context, thisPass) : EffectOfStyle(style)(context);
}
