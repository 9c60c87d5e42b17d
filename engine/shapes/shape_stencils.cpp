/*
 * Draws a shape's figure through one shared routine, which makes the pen, selects it with a brush
 * and calls EfxDrawShapeFigure. The coloured drawing goes to the caller's context, while the masks
 * are monochrome pictures that start white. Context settings come first, because background
 * colour, background mode and brush origin decide how hatches and dashes come out.
 */
#include "engine/shapes/shape_stencils.h"

#include "engine/shape_figures.h"
#include "engine/shapes/shape_background.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <iterator>

namespace {

constexpr COLORREF kMaskBlack = RGB(0, 0, 0);
constexpr COLORREF kMaskWhite = RGB(255, 255, 255);
constexpr int kHatchPeriod = 8;

constexpr int kPenStyles[] = {PS_NULL, PS_INSIDEFRAME, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
// The diagonals are the other way round than in EfxPaintPattern, and stored settings rely on both orders.
constexpr int kHatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};

gdi::Pen MakePen(const ShapeBorder& border)
{
    // GDI breaks the line of the dash and dot styles only up to a thickness of 1; a thicker pen
    // comes out solid.
    const int style = border.Style < std::size(kPenStyles) ? kPenStyles[border.Style] : PS_INSIDEFRAME;
    return gdi::Pen(CreatePen(style, border.Thickness, border.Color));
}

// Solid for a style that is no hatch.
gdi::Brush MakeBrush(UINT fillStyle, COLORREF color)
{
    // A style below the first hatch wraps round to a huge unsigned number, so the one comparison
    // catches both ends.
    const UINT hatch = fillStyle - SHAPE_FILL_FIRST_HATCH;
    return gdi::Brush(hatch < std::size(kHatches) ? CreateHatchBrush(kHatches[hatch], color)
                                                  : CreateSolidBrush(color));
}

gdi::Brush MakeFillBrush(HDC dc, const ShapeSettings& shape)
{
    if (shape.Fill.Style != SHAPE_FILL_HOLLOW) return MakeBrush(shape.Fill.Style, shape.Fill.Color);
    // A hollow figure is still filled with the background colour unless the background is a
    // picture or opaque. GetNearestColor gives a colour that the device shows without dithering.
    if (!HasBackgroundPicture(shape.Background.Style) && shape.Background.Style != SHAPE_BACK_OPAQUE)
        return MakeBrush(SHAPE_FILL_SOLID, GetNearestColor(dc, shape.Background.Color));
    const LOGBRUSH hollow{.lbStyle = BS_HOLLOW};
    return gdi::Brush(CreateBrushIndirect(&hollow));
}

bool DrawFigure(HDC dc, const ShapeSettings& shape, const RECT& figure, const ShapeBorder& border,
                const gdi::Brush& brush)
{
    const gdi::Pen pen = MakePen(border);
    if (!pen || !brush) return false;
    const gdi::ScopedSelection penSelection(dc, pen.get());
    const gdi::ScopedSelection brushSelection(dc, brush.get());
    const gdi::ScopedFillMode fillMode(dc, WINDING);
    return EfxDrawShapeFigure(dc, shape.Style, &figure, shape.Region, &shape.Rect, border.Color, border.Style,
                              border.Thickness) == RESULT_SUCCESS;
}

std::optional<gdi::WorkPicture> MakeWhiteMask(HDC work, SIZE size)
{
    auto mask = gdi::WorkPicture::Monochrome(work, size);
    if (mask) gdi::PatternBlit(mask->Dc(), gdi::RectOf(size), WHITENESS);
    return mask;
}

} // namespace

bool DrawFilledFigure(HDC dc, const ShapeSettings& shape, const RECT& figure, const ShapeBorder& border)
{
    // Hatches and broken borders paint their gaps in the background colour, except over a picture,
    // which has to show through them.
    const gdi::ScopedBkMode mode(dc, HasBackgroundPicture(shape.Background.Style) ? TRANSPARENT : OPAQUE);
    const gdi::ScopedBkColor gaps(dc, shape.Background.Color);
    return DrawFigure(dc, shape, figure, border, MakeFillBrush(dc, shape));
}

std::optional<gdi::WorkPicture> MakeSilhouette(HDC work, const ShapeSettings& shape, const RECT& area,
                                               const RECT& figure, ShapeBorder border)
{
    auto mask = MakeWhiteMask(work, gdi::SizeOf(area));
    border.Color = kMaskBlack;
    // Mask coordinates start at the area's corner: with the area at x = 10, a figure at x = 14 is
    // drawn at 4.
    if (!mask || !DrawFigure(mask->Dc(), shape, gdi::Moved(figure, -gdi::TopLeft(area)), border,
                             MakeBrush(SHAPE_FILL_SOLID, kMaskBlack)))
        return std::nullopt;
    return mask;
}

std::optional<gdi::WorkPicture> MakeGapMask(HDC work, const ShapeSettings& shape, const RECT& area,
                                            ShapeBorder border)
{
    auto mask = MakeWhiteMask(work, gdi::SizeOf(area));
    if (!mask) return std::nullopt;
    // The mask's hatch has to fall on the lines that are already in the work picture.
    const auto phase = [](int edge) { return (kHatchPeriod - edge % kHatchPeriod) % kHatchPeriod; };
    // For an area at x = 13 the origin is (8 - 5) % 8 = 3, and mask column 3 is work column 16, a
    // multiple of 8. The outer remainder turns 8 into 0. GDI applies the origin to the next brush
    // selected, so this has to precede DrawFigure.
    SetBrushOrgEx(mask->Dc(), phase(area.left), phase(area.top), nullptr);
    SetBkColor(mask->Dc(), kMaskBlack);
    border.Color = kMaskWhite;
    // A hollow interior is one whole gap, hence black. Otherwise the fill is white like the
    // ground, and black appears just between its lines.
    const COLORREF fill = shape.Fill.Style == SHAPE_FILL_HOLLOW ? kMaskBlack : kMaskWhite;
    if (!DrawFigure(mask->Dc(), shape, gdi::RectOf(gdi::SizeOf(area)), border,
                    MakeBrush(shape.Fill.Style, fill)))
        return std::nullopt;
    return mask;
}
