/*
 * Makes and frees the wand's picture, whose handles the context owns between the two calls.
 */
#include "engine/effects/wand.h"

#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"

#include <utility>

int EfxCreateWand(EfxContext& context, int width, int height)
{
    gdi::OwnedDc dc(CreateCompatibleDC(context.Dc));
    gdi::Bitmap bitmap(CreateCompatibleBitmap(context.Dc, width, height));
    const gdi::Brush brush(CreateSolidBrush(context.WandColor));
    if (!dc || !bitmap || !brush) return RESULT_NO_MEMORY;

    // Ownership passes to the context only after all three objects exist; until then an early
    // return frees them.
    context.WandDc = dc.release();
    context.WandBitmap = bitmap.release();
    context.WandOldBitmap = SelectObject(context.WandDc, context.WandBitmap);
    const gdi::ScopedSelection selection(context.WandDc, brush.get());
    gdi::PatternBlit(context.WandDc, {0, 0, width, height});
    return RESULT_SUCCESS;
}

int EfxDeleteWand(EfxContext& context)
{
    const gdi::OwnedDc dc(std::exchange(context.WandDc, nullptr));
    const gdi::Bitmap bitmap(std::exchange(context.WandBitmap, nullptr));
    // The bitmap has to leave the DC before the owners above delete both at the end of scope.
    SelectObject(dc.get(), std::exchange(context.WandOldBitmap, nullptr));
    return RESULT_SUCCESS;
}
