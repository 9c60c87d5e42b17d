#include "engine/shapes/shape_background.h"

#include "engine/dither_brush.h"
#include "libraries/result_codes.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <cstdlib>

namespace {

constexpr DWORD ROP_DESTINATION_AND_NOT_PATTERN = 0x000A0329;
constexpr DWORD ROP_DESTINATION_OR_PATTERN = 0x00FA0089;

// The grid of tiles that has a corner at `origin`, extended to the top and left of the picture.
void CoverWithTiles(HDC dc, SIZE size, const ShapeBackground& background, POINT origin)
{
    const auto start = [](int corner, int pitch) { return (corner % pitch - pitch) % pitch; };
    const RECT area{start(origin.x, gdi::Width(background.Tile)),
                    start(origin.y, gdi::Height(background.Tile)), size.cx, size.cy};
    EfxTileBlit(dc, &area, background.TileDc, &background.Tile, SRCCOPY);
}

// The set cells of a monochrome brush take the background colour, which is white to begin with.
void DitherWithColor(HDC dc, SIZE size, COLORREF color)
{
    gdi::PatternBlit(dc, gdi::RectOf(size), ROP_DESTINATION_AND_NOT_PATTERN);
    const gdi::ScopedBkColor cells(dc, color);
    gdi::PatternBlit(dc, gdi::RectOf(size), ROP_DESTINATION_OR_PATTERN);
}

} // namespace

std::optional<gdi::WorkPicture> MakeBackgroundPicture(const ShapeBackground& background, HDC under, SIZE size,
                                                      POINT tileOrigin)
{
    auto picture = gdi::WorkPicture::CompatibleWith(under, size);
    if (!picture) return std::nullopt;
    const HDC dc = picture->Dc();
    if (background.Style == SHAPE_BACK_TILED) {
        CoverWithTiles(dc, size, background, tileOrigin);
        return picture;
    }
    gdi::Blit(dc, gdi::RectOf(size), under, {});
    if (background.Style == SHAPE_BACK_SEE_THROUGH) return picture;

    const gdi::Brush everyOtherPixel(EfxMakeDitherBrush(0, 1));
    if (!everyOtherPixel) return std::nullopt;
    const gdi::ScopedSelection selection(dc, everyOtherPixel.get());
    if (background.Style == SHAPE_BACK_DITHERED) {
        DitherWithColor(dc, size, background.Color);
    } else {
        const RECT area{tileOrigin.x, tileOrigin.y, size.cx, size.cy};
        EfxTileBlit(dc, &area, background.TileDc, &background.Tile, ROP_SOURCE_WHERE_PATTERN);
    }
    return picture;
}

int EfxTileBlit(HDC dc, const RECT* area, HDC source, const RECT* tile, DWORD rop)
{
    if (!dc || !area || !source || !tile) return RESULT_INVALID_PARAMETER;
    const SIZE pitch{gdi::Width(*tile), std::abs(gdi::Height(*tile))};
    if (gdi::IsEmpty(gdi::RectOf(pitch))) return RESULT_INVALID_PARAMETER;
    for (LONG y = area->top; y < area->bottom; y += pitch.cy)
        for (LONG x = area->left; x < area->right; x += pitch.cx)
            gdi::Blit(dc, gdi::Intersection(gdi::RectAt({x, y}, pitch), *area), source, gdi::TopLeft(*tile),
                      rop);
    return RESULT_SUCCESS;
}
