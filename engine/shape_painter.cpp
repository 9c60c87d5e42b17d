#include "engine/shape_painter.h"

#include "engine/device_colors.h"
#include "engine/masked_copy.h"
#include "engine/shapes/bevel_joins.h"
#include "engine/shapes/figure_box.h"
#include "engine/shapes/shape_background.h"
#include "engine/shapes/shape_layout.h"
#include "engine/shapes/shape_stencils.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/work_picture.h"

#include <windowsx.h>

#include <initializer_list>
#include <optional>

namespace {

// The brush where the source is black, the destination where it is white.
constexpr DWORD ROP_BRUSH_THROUGH_MASK = 0x00B8074A;

struct Silhouette {
    POINT Offset;
    COLORREF Color;
};

// Paints a shape over a work picture. Each step answers false when memory is short.
class ShapeLayers {
public:
    ShapeLayers(HDC work, const ShapeSettings& shape, const ShapeLayout& layout)
        : work_(work),
          shape_(shape),
          layout_(layout),
          border_{shape.Border.Style, layout.BorderWidth, shape.Border.Color}
    {
    }

    bool Paint()
    {
        return PrepareBackground() && PaintShadow() && PaintOuterBevel() && PaintFigure() &&
               PaintInnerBevel();
    }

private:
    bool PrepareBackground();
    bool PaintShadow();
    bool PaintOuterBevel();
    bool PaintFigure();
    bool PaintInnerBevel();

    bool PaintBevelSides(const ShapeBevel& bevel, int width, const RECT& area, const RECT& figure);
    void PaintBevelJoins(const ShapeBevel& bevel, int width, const RECT& lit);
    bool ShowBackground(const RECT& figure);
    bool PaintSilhouettes(const RECT& area, const RECT& figure, std::initializer_list<Silhouette> copies);
    RECT RightAngledBox(const RECT& figure) const;

    HDC work_;
    const ShapeSettings& shape_;
    const ShapeLayout& layout_;
    ShapeBorder border_;
    std::optional<gdi::WorkPicture> background_;
};

// Taken before anything is painted, so that the shadow does not show through the fill.
bool ShapeLayers::PrepareBackground()
{
    if (!HasBackgroundPicture(shape_.Background.Style)) return true;
    background_ =
        MakeBackgroundPicture(shape_.Background, work_, gdi::SizeOf(shape_.Rect), layout_.TileOrigin);
    return background_.has_value();
}

bool ShapeLayers::PaintShadow()
{
    POINT offset = layout_.ShadowDepth;
    if (offset == POINT{}) return true;
    RECT area = layout_.Outer;
    RECT figure = layout_.Figure;
    const int bevel = layout_.OuterWidth;
    if (IsRightAngled(shape_.Style)) {
        area = figure = gdi::Inflated(area, bevel, bevel);
    } else {
        const auto outward = [&](LONG depth) { return depth < 0 ? -bevel : depth > 0 ? bevel : 0; };
        offset = offset + POINT{outward(offset.x), outward(offset.y)};
    }
    return PaintSilhouettes(area, figure, {{offset, shape_.Shadow.Color}});
}

// A shadow alone brings the joins too, which show only where the figure has no border.
bool ShapeLayers::PaintOuterBevel()
{
    const int width = layout_.OuterWidth;
    if (width == 0 && layout_.ShadowDepth == POINT{}) return true;
    if (width > 0 && !PaintBevelSides(shape_.Outer, width, layout_.Outer, layout_.Figure)) return false;
    if (!IsRightAngled(shape_.Style)) return true;

    const RECT lit = gdi::Moved(RightAngledBox(layout_.Outer), {-width, -width});
    if (border_.Style != SHAPE_BORDER_NONE) {
        PaintBevelJoins(shape_.Outer, width, lit);
    } else {
        // Without a pen GDI draws the figure a pixel smaller, and the joins have to reach it.
        PaintBevelJoins(shape_.Outer, width + 1, {lit.left, lit.top - 1, lit.right - 2, lit.bottom - 2});
    }
    return true;
}

bool ShapeLayers::PaintFigure()
{
    return DrawFilledFigure(work_, shape_, layout_.Figure, border_) && ShowBackground(layout_.Figure);
}

// The sides cover the fill, so what lies inside them is filled anew.
bool ShapeLayers::PaintInnerBevel()
{
    const int width = layout_.InnerWidth;
    if (width == 0) return true;
    const RECT inner = gdi::Shrunk(layout_.Figure, width);
    const RECT core = gdi::Shrunk(inner, border_.Thickness);
    if (!PaintBevelSides(shape_.Inner, width, inner, core)) return false;
    PaintBevelJoins(shape_.Inner, width, gdi::Moved(RightAngledBox(core), {-width, -width}));

    const RECT coreWithoutPen{core.left, core.top, core.right + 1, core.bottom + 1};
    return DrawFilledFigure(work_, shape_, coreWithoutPen, ShapeBorder{}) && ShowBackground(inner);
}

bool ShapeLayers::PaintBevelSides(const ShapeBevel& bevel, int width, const RECT& area, const RECT& figure)
{
    const Silhouette lit{{-width, -width}, bevel.TopLeftColor()};
    const Silhouette shaded{{width, width}, bevel.BottomRightColor()};
    return PaintSilhouettes(area, figure, {lit, shaded});
}

void ShapeLayers::PaintBevelJoins(const ShapeBevel& bevel, int width, const RECT& lit)
{
    EfxDrawBevel(work_, &lit, width, bevel.TopLeftColor(), bevel.BottomRightColor(), GetStockPen(NULL_PEN));
}

bool ShapeLayers::ShowBackground(const RECT& figure)
{
    const bool gapless = shape_.Fill.Style == SHAPE_FILL_SOLID && border_.Style <= SHAPE_BORDER_SOLID;
    if (!background_ || gapless) return true;
    const auto gaps = MakeGapMask(work_, shape_, figure, border_);
    return gaps && EfxMaskedBlit(work_, figure.left, figure.top, gdi::Width(figure), gdi::Height(figure),
                                 background_->Dc(), figure.left, figure.top, gaps->Dc(), 0, 0,
                                 SRCCOPY) == RESULT_SUCCESS;
}

bool ShapeLayers::PaintSilhouettes(const RECT& area, const RECT& figure,
                                   std::initializer_list<Silhouette> copies)
{
    const auto mask = MakeSilhouette(work_, shape_, area, figure, border_);
    if (!mask) return false;
    for (const Silhouette& copy : copies) {
        const gdi::ScopedSolidBrush brush(work_, copy.Color);
        gdi::Blit(work_, gdi::Moved(area, copy.Offset), mask->Dc(), {}, ROP_BRUSH_THROUGH_MASK);
    }
    return true;
}

RECT ShapeLayers::RightAngledBox(const RECT& figure) const
{
    return BoxIn(figure, shape_.Style == SHAPE_STYLE_SQUARE ? FigureBox::Square : FigureBox::Whole);
}

int PaintShape(HDC dc, const ShapeSettings& shape)
{
    const ShapeBackground& background = shape.Background;
    if (IsTiled(background.Style) && (!background.TileDc || gdi::IsEmpty(background.Tile)))
        return RESULT_INVALID_PARAMETER;
    const ShapeLayout layout = LayOutShape(shape);
    if (gdi::IsEmpty(layout.Outer)) return RESULT_SUCCESS;

    const SIZE size = gdi::SizeOf(shape.Rect);
    const auto work = gdi::WorkPicture::CompatibleWith(dc, size);
    if (!work) return RESULT_NO_MEMORY;
    const gdi::ScopedPalette palette(work->Dc(), EfxShapeDcPalette(dc), gdi::PaletteRole::Foreground);
    gdi::Blit(work->Dc(), gdi::RectOf(size), dc, gdi::TopLeft(shape.Rect));
    if (!ShapeLayers(work->Dc(), shape, layout).Paint()) return RESULT_NO_MEMORY;
    gdi::Blit(dc, shape.Rect, work->Dc(), {});
    return RESULT_SUCCESS;
}

} // namespace

int EfxDrawShape(HDC dc, UINT shapeStyle, const RECT* rect, COLORREF backColor, HDC backgroundDc,
                 const RECT* backgroundRect, UINT backgroundStyle, COLORREF foreColor, UINT fillStyle,
                 COLORREF borderColor, UINT borderStyle, int borderThickness, COLORREF innerHiliteColor,
                 COLORREF innerShadowColor, UINT innerStyle, int innerThickness, COLORREF outerHiliteColor,
                 COLORREF outerShadowColor, UINT outerStyle, int outerThickness, int shadowXDepth,
                 int shadowYDepth, COLORREF shadowColor, HRGN region)
{
    if (!dc || !rect) return RESULT_INVALID_PARAMETER;
    const RECT tile = backgroundRect ? *backgroundRect : RECT{};
    return PaintShape(dc, {.Style = shapeStyle,
                           .Rect = *rect,
                           .Region = region,
                           .Background = {backgroundStyle, backColor, backgroundDc, tile},
                           .Fill = {fillStyle, foreColor},
                           .Border = {borderStyle, borderThickness, borderColor},
                           .Inner = {innerStyle, innerThickness, innerHiliteColor, innerShadowColor},
                           .Outer = {outerStyle, outerThickness, outerHiliteColor, outerShadowColor},
                           .Shadow = {{shadowXDepth, shadowYDepth}, shadowColor}});
}

HPALETTE EfxShapeDcPalette(HDC dc) { return EfxGetDcPalette(dc); }
