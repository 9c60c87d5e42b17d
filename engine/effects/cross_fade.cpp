/*
 * Fades from the picture on show to the new one by blending whole frames off screen and showing
 * each when it is done. The straight style makes one fade; the others first fade to an
 * intermediate picture, which the tinted style colours with the wand colour. The second fade
 * starts from what the first left on show, so the two join without a jump.
 */
#include "engine/effects/cross_fade.h"

#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "libraries/curves/curves.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/work_picture.h"
#include "platform/library.h"

namespace {

constexpr int kStraightStyle = kCrossFadeStyles.First;
constexpr int kTintedStyle = kCrossFadeStyles.Last;
constexpr int kAlphaStepToIntermediate = 20;
constexpr int kAlphaStepToNewPicture = 25;

int LevelOf(COLORREF color, UINT channel)
{
    switch (channel) {
    case PR_CHANNEL_RED: return GetRValue(color);
    case PR_CHANNEL_GREEN: return GetGValue(color);
    case PR_CHANNEL_BLUE: return GetBValue(color);
    default: return 0;
    }
}

// Once the picture is grey, its three channels are equal, and a separate curve for each gives the
// colour. With a tint of RGB(200, 100, 0), black stays black and white becomes the tint. The loop
// needs the channel numbers to be consecutive, and stops at the first failure.
int Tint(KernelBitmap* bitmap, COLORREF tint)
{
    int result = KrnConvertToGray(bitmap);
    if (result == RESULT_SUCCESS) result = KrnChangeDepth(bitmap, 24);
    for (UINT channel = PR_CHANNEL_RED; channel <= PR_CHANNEL_BLUE && result == RESULT_SUCCESS; ++channel) {
        int curve[PR_CURVE_LENGTH];
        result = EfxCrossFadeTintCurve(curve, PR_CURVE_LENGTH, RGB(0, 0, 0), tint, channel);
        if (result == RESULT_SUCCESS) result = PrApplyChannelCurve(bitmap, curve, PR_CURVE_LENGTH, channel);
    }
    return result;
}

// The bitmap's device context lives only as long as this call, so it is released before the bitmap
// is converted or read again.
template <typename Use>
int WithDcOf(KernelBitmap* bitmap, Use use)
{
    const krn::BitmapDc dc(KrnGetBitmapDc(bitmap));
    if (!dc) return RESULT_NO_MEMORY;
    use(dc.get());
    return RESULT_SUCCESS;
}

// Owns nothing: the work pictures and the library that Blend comes from must outlast it.
struct Fader {
    const EfxContext& Context;
    decltype(&AlphaBlend) Blend;
    HDC Start;
    HDC Frame;

    // From what the destination shows now; false when blending fails.
    bool FadeTo(HDC target, POINT corner, int alphaStep) const
    {
        const auto [width, height] = Context.Size();
        CopyOldPicture(Context, Start);
        // The steps do not land on 255: a step of 20 ends at 240 and one of 25 at 250. The rest of
        // the way is left to the next fade or to the final reveal.
        for (int alpha = 0; alpha <= 255; alpha += alphaStep) {
            // Each frame starts afresh from the saved picture; blending onto the last frame would
            // add the steps up and make the fade too fast.
            gdi::Blit(Frame, Context.Bounds(), Start, {});
            const BLENDFUNCTION function{.BlendOp = AC_SRC_OVER,
                                         .SourceConstantAlpha = static_cast<BYTE>(alpha)};
            if (!Blend(Frame, 0, 0, width, height, target, corner.x, corner.y, width, height, function))
                return false;
            ShowFrame(Context, Frame);
            EfxDelay(Context.Delay);
        }
        return true;
    }
};

} // namespace

int EfxCrossFadeTintCurve(int* curve, UINT length, COLORREF start, COLORREF end, UINT channel)
{
    // Both ends must be in place before the curve is built between them, and the length must not
    // be zero, as the last index would wrap round.
    curve[0] = LevelOf(start, channel);
    curve[length - 1] = LevelOf(end, channel);
    return PrBuildCurve(curve, length, 0, length - 1, 0, PR_CURVE_LINEAR);
}

int EfxCrossFadeIntermediate(const EfxContext& context, HDC intermediate)
{
    constexpr int kAnyDepth = 0;
    krn::OwnedBitmap bitmap;
    int result = bitmap.Allocate(context.Size(), kAnyDepth);
    if (result == RESULT_SUCCESS)
        result = WithDcOf(bitmap.get(), [&](HDC dc) { CopyNewPicture(context, dc, context.Bounds()); });
    if (result == RESULT_SUCCESS && context.EffectStyle == kTintedStyle)
        result = Tint(bitmap.get(), context.WandColor);
    if (result != RESULT_SUCCESS) return result;
    return WithDcOf(bitmap.get(), [&](HDC dc) { gdi::Blit(intermediate, context.Bounds(), dc, {}); });
}

int EfxCrossFade(EfxContext& context)
{
    // A blend cannot be dithered, so every pass plays the whole fade.
    context.Rop = SRCCOPY;
    const auto frame = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    const auto start = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!frame || !start) return RESULT_NO_MEMORY;

    std::optional<gdi::WorkPicture> intermediate;
    if (context.EffectStyle != kStraightStyle) {
        intermediate = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
        if (!intermediate) return RESULT_NO_MEMORY;
        if (const int result = EfxCrossFadeIntermediate(context, intermediate->Dc());
            result != RESULT_SUCCESS)
            return result;
    }

    const Library library = LoadSystemLibrary("MSIMG32.DLL");
    const Fader fader{context, FunctionIn<decltype(&AlphaBlend)>(library, "AlphaBlend"), start->Dc(),
                      frame->Dc()};
    // Given up before any frame is shown, so the old picture is still there.
    if (!fader.Blend) return RESULT_FEATURE_UNAVAILABLE;

    // If the first fade fails, the second is not tried. A failed blend is no error to the caller:
    // the new picture then appears at once.
    if (!intermediate || fader.FadeTo(intermediate->Dc(), {}, kAlphaStepToIntermediate))
        fader.FadeTo(context.SrcDc, context.SourceCorner(), kAlphaStepToNewPicture);
    RevealAll(context);
    return RESULT_SUCCESS;
}
