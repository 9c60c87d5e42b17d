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

// Tiles the area, the first copy at its top-left corner. A tile of no size fails.
int EfxTileBlit(HDC dc, const RECT* area, HDC source, const RECT* tile, DWORD rop);
