// The three ways in which a shape's figure is drawn: in its own colours, and as two kinds of mask.
#pragma once

#include "engine/shape_settings.h"
#include "platform/gdi/work_picture.h"

#include <windows.h>

#include <optional>

// In the shape's fill, with the border given. False when memory is short.
bool DrawFilledFigure(HDC dc, const ShapeSettings& shape, const RECT& figure, const ShapeBorder& border);

// The masks cover `area` of the work picture, and are nothing when memory is short.

// Black on the figure and its border.
std::optional<gdi::WorkPicture> MakeSilhouette(HDC work, const ShapeSettings& shape, const RECT& area,
                                               const RECT& figure, ShapeBorder border);

// Black where the fill and the border of the figure at `area` leave gaps.
std::optional<gdi::WorkPicture> MakeGapMask(HDC work, const ShapeSettings& shape, const RECT& area,
                                            ShapeBorder border);
