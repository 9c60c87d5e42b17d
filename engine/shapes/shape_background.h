// The picture that shows through the hollow parts of a shape's fill.
#pragma once

#include "engine/shape_settings.h"
#include "platform/gdi/work_picture.h"

#include <windows.h>

#include <optional>

// With the other styles GDI's own background mode fills the gaps of a hatch.
constexpr bool HasBackgroundPicture(UINT backgroundStyle)
{
    return backgroundStyle != SHAPE_BACK_OPAQUE && backgroundStyle <= SHAPE_BACK_TILED_DITHERED;
}

constexpr bool IsTiled(UINT backgroundStyle)
{
    return backgroundStyle == SHAPE_BACK_TILED || backgroundStyle == SHAPE_BACK_TILED_DITHERED;
}

// `under` holds the picture beneath the shape at its origin. Nothing when memory is short.
std::optional<gdi::WorkPicture> MakeBackgroundPicture(const ShapeBackground& background, HDC under, SIZE size,
                                                      POINT tileOrigin);

// Covers the area with copies of the tile, from the area's top-left corner on. An empty tile is refused.
int EfxTileBlit(HDC dc, const RECT* area, HDC source, const RECT* tile, DWORD rop);
