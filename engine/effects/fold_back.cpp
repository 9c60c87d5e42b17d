/*
 * Folds the old picture over from a corner, with a mirrored copy of it as the back of the flap.
 * EfxFoldBackCorner first prepares two pictures from the destination, the frame to draw on and the
 * mirrored back, and then PlayFolds calls the step function of the style for one fold position
 * after another. The step functions differ in their corner alone and meet in FoldBack, where
 * FoldCorner hands over the flap to be filled from the back.
 */
#include "engine/effects/fold_back.h"

#include "engine/effects/corner_fold.h"
#include "engine/effects/style_numbers.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/work_picture.h"

namespace {

// `back` is the old picture mirrored about a line parallel to the fold, so it only has to be moved: its far
// corner goes where the part's own corner lands when it is folded over.
void EfxFoldBackDrawFlap(const EfxPartRect& part, HDC work, HDC back, const Triangle& flap, Corner corner,
                         int fold)
{
    const Lane lane(part.Area(), corner);
    // Measured from the corner, the fold is the line along + across = fold, and mirroring takes
    // (a, b) to (fold - b, fold - a). The corner itself goes to (fold, fold) and the opposite one
    // to (fold - Height, fold - Width). For a part of 100 by 60 and a fold of 40 these are (40,
    // 40) and (-20, -60), which span the turned picture of 60 by 100.
    const POINT ends[] = {lane.PointAt(fold, fold), lane.PointAt(fold - part.Height, fold - part.Width)};
    const RECT box = gdi::BoundingBox(flap);
    // The top left of the box around both ends is where the back's own origin lies, so subtracting
    // it turns a place in the work picture into one in the back.
    gdi::Blit(work, box, back, gdi::TopLeft(box) - gdi::TopLeft(gdi::BoundingBox(ends)));
}

int FoldBack(Corner corner, const EfxContext& context, const EfxPartRect& part, HDC work, HDC back, int fold)
{
    return FoldCorner(context, part, work, corner, fold, [&](const Triangle& flap) {
        EfxFoldBackDrawFlap(part, work, back, flap, corner, fold);
    });
}

int EfxFoldBackStepTopLeft(const EfxContext& context, const EfxPartRect& part, HDC work, HDC back, int fold)
{
    return FoldBack(Corner::TopLeft, context, part, work, back, fold);
}

int EfxFoldBackStepBottomLeft(const EfxContext& context, const EfxPartRect& part, HDC work, HDC back,
                              int fold)
{
    return FoldBack(Corner::BottomLeft, context, part, work, back, fold);
}

int EfxFoldBackStepTopRight(const EfxContext& context, const EfxPartRect& part, HDC work, HDC back, int fold)
{
    return FoldBack(Corner::TopRight, context, part, work, back, fold);
}

int EfxFoldBackStepBottomRight(const EfxContext& context, const EfxPartRect& part, HDC work, HDC back,
                               int fold)
{
    return FoldBack(Corner::BottomRight, context, part, work, back, fold);
}

struct FoldStyle {
    int (*Step)(const EfxContext& context, const EfxPartRect& part, HDC work, HDC back, int fold);
    int Degrees; // this turn and then a flip mirror a picture about the direction of the fold
};

// The last number of the range has no row, and plays no frame.
constexpr FoldStyle kStyles[] = {
    {EfxFoldBackStepTopLeft, 90},
    {EfxFoldBackStepBottomLeft, -90},
    {EfxFoldBackStepTopRight, -90},
    {EfxFoldBackStepBottomRight, 90},
};

int MakeBack(const EfxContext& context, int degrees, krn::OwnedBitmap& back)
{
    // Must run while the destination still shows the old picture, before the first frame.
    if (const int result = back.Allocate(context.Size(), 24); result != RESULT_SUCCESS) return result;
    {
        // The inner block gives up the DC before the bitmap is turned, as GDI does not select a
        // bitmap into two DCs at once.
        const krn::BitmapDc dc(KrnGetBitmapDc(back.get()));
        if (!dc) return RESULT_NO_MEMORY;
        CopyOldPicture(context, dc.get());
    }
    const int turned = KrnRotateBitmap(back.get(), degrees);
    return turned == RESULT_SUCCESS ? KrnFlipBitmap(back.get()) : turned;
}

} // namespace

int EfxFoldBackCorner(EfxContext& context)
{
    // Has to be dealt with before the table is read: its four rows serve the styles First to First
    // + 3.
    if (context.EffectStyle == kFoldBackStyles.Last) {
        RevealAll(context);
        return RESULT_SUCCESS;
    }
    const FoldStyle& style = kStyles[context.EffectStyle - kFoldBackStyles.First];

    const auto work = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!work) return RESULT_NO_MEMORY;
    CopyOldPicture(context, work->Dc());
    krn::OwnedBitmap back;
    if (const int result = MakeBack(context, style.Degrees, back); result != RESULT_SUCCESS) return result;
    // Taken after the turn and flip are done. It is declared after the bitmap and so is released
    // before it; GDI does not delete a bitmap that is still selected into a DC.
    const krn::BitmapDc backDc(KrnGetBitmapDc(back.get()));
    if (!backDc) return RESULT_NO_MEMORY;

    const EfxPartRect whole = EfxPartRect::At(context.Bounds());
    return PlayFolds(context, whole, work->Dc(),
                     [&](int fold) { return style.Step(context, whole, work->Dc(), backDc.get(), fold); });
}
