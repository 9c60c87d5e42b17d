/*
 * Draws the sheets of gradients, shapes, shape layers and text styles, each a grid of captioned
 * cells saved as one PNG file. Each function sizes its Sheet for the number of pictures, then
 * takes one cell after another with AddCell and paints into the rectangle it answers. The cells
 * are handed out in order, so the order of the loops is the order on the page. An engine call that
 * fails throws through Require before the sheet is saved.
 */
#include "docs/illustrator/painter_sheets.h"

#include "docs/illustrator/sheet.h"
#include "engine/effects/style_numbers.h"
#include "engine/gradient_painter.h"
#include "engine/shape_painter.h"
#include "engine/text_painter.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr COLORREF kAmber = RGB(250, 190, 60);
constexpr COLORREF kNavy = RGB(20, 50, 110);
constexpr COLORREF kSky = RGB(190, 215, 240);
constexpr COLORREF kGrey = RGB(110, 110, 110);

std::vector<int> StylesIn(std::initializer_list<StyleRange> ranges)
{
    // Both ends of a range belong to it: {3000, 3001} gives two styles, and a range whose Last is
    // below its First gives none.
    std::vector<int> styles;
    for (const StyleRange& range : ranges)
        for (int style = range.First; style <= range.Last; ++style)
            styles.push_back(style);
    return styles;
}

void AddShape(Sheet& sheet, const std::string& caption, const ShapeSettings& shape)
{
    constexpr UINT kAcross = 1000;
    const RECT cell = sheet.AddCell(caption);
    // The gradient goes down before the shape, which is drawn over it.
    if (shape.Outer.Style != SHAPE_BEVEL_NONE)
        Require(EfxPaintGradient(sheet.Dc(), &cell, kAcross, kSky, RGB(150, 200, 160), 8));
    // Binds by position, not by name. If members of ShapeSettings are reordered, this list has to
    // follow, or a value would land in the wrong argument below.
    const auto& [style, rect, region, back, fill, border, inner, outer, shadow] = shape;
    Require(EfxDrawShape(sheet.Dc(), style, &cell, back.Color, back.TileDc, &back.Tile, back.Style,
                         fill.Color, fill.Style, border.Color, border.Style, border.Thickness,
                         inner.HiliteColor, inner.ShadowColor, inner.Style, inner.Thickness,
                         outer.HiliteColor, outer.ShadowColor, outer.Style, outer.Thickness, shadow.Depth.x,
                         shadow.Depth.y, shadow.Color, nullptr));
}

} // namespace

void DrawGradientSheet(const std::string& path)
{
    const std::vector<int> styles =
        StylesIn({{1000, 1015}, {2000, 2007}, {3000, 3001}, {4000, 4001}, {5000, 5007}});
    // The ranges add up to 16 + 8 + 2 + 2 + 8 = 36 styles, which fill 4 rows of 9.
    Sheet sheet(styles.size(), 9, {78, 56});
    for (const int style : styles) {
        const RECT cell = sheet.AddCell(std::to_string(style));
        Require(EfxPaintGradient(sheet.Dc(), &cell, style, kAmber, kNavy, 24));
    }
    sheet.Save(path);
}

void DrawShapeSheet(const std::string& path)
{
    const std::vector<int> styles = StylesIn({{1000, 1001},
                                              {2000, 2001},
                                              {3000, 3003},
                                              {4000, 4003},
                                              {5000, 5011},
                                              {6000, 6004},
                                              {7000, 7012},
                                              {8000, 8012},
                                              {9000, 9005},
                                              {10000, 10002},
                                              {11000, 11014}});
    // The ranges add up to 79 styles, so 10 columns give 8 rows with one cell free in the last.
    Sheet sheet(styles.size(), 10, {70, 52});
    for (const UINT style : styles)
        AddShape(
            sheet, std::to_string(style),
            {.Style = style, .Fill = {SHAPE_FILL_SOLID, kAmber}, .Border = {SHAPE_BORDER_SOLID, 1, kNavy}});
    sheet.Save(path);
}

void DrawShapeLayerSheet(const std::string& path)
{
    constexpr UINT kFills = 8;
    constexpr UINT kBackgrounds = 5;
    constexpr UINT kCrossHatch = 6;
    Canvas tile({16, 16}, kWhite);
    // Leaves a white tile whose top left quarter is amber. The shape below holds only the tile's
    // DC, so the tile has to outlive every AddShape call.
    tile.Fill(kAmber, {0, 0, 8, 8});
    ShapeSettings shape{.Background = {SHAPE_BACK_OPAQUE, kAmber, tile.Dc(), tile.Bounds()},
                        .Fill = {SHAPE_FILL_SOLID, kNavy},
                        .Border = {SHAPE_BORDER_SOLID, 1, kBlack},
                        .Inner = {SHAPE_BEVEL_INSET, 3, kWhite, kGrey},
                        .Outer = {SHAPE_BEVEL_RAISED, 3, kWhite, kGrey},
                        .Shadow = {{4, 4}, kBlack}};
    // The 13 cells take two rows of 8 columns: the fills come first, and the 5 backgrounds follow
    // them.
    Sheet sheet(kFills + kBackgrounds, kFills, {88, 66});
    // The reference makes the loop count in the shape itself, from the SHAPE_FILL_SOLID set above,
    // and leaves the fill style at 8.
    for (UINT& style = shape.Fill.Style; style < kFills; ++style)
        AddShape(sheet, "fill " + std::to_string(style), shape);
    // The loop above has run the fill style past its last value, so it is set again before the
    // backgrounds are drawn.
    shape.Fill.Style = kCrossHatch;
    // The assignment inside the initialiser restarts the count at 0, as the background style has
    // been SHAPE_BACK_OPAQUE until now.
    for (UINT& style = shape.Background.Style = 0; style < kBackgrounds; ++style)
        AddShape(sheet, "background " + std::to_string(style), shape);
    sheet.Save(path);
}

void DrawTextSheet(const std::string& path)
{
    constexpr UINT kStyles = 12;
    const gdi::Font font = MakeFont(36, FW_BOLD);
    // Two angles of 12 styles make 24 cells in 6 columns: two rows of level text, then two of
    // turned text.
    Sheet sheet(2 * kStyles, kStyles / 2, {120, 80});
    // Angles are in tenths of a degree, so 200 is the 20 degrees of the caption.
    for (const int angle : {0, 200}) {
        for (UINT style = 0; style < kStyles; ++style) {
            const RECT cell = sheet.AddCell(std::to_string(style) + (angle == 0 ? "" : " at 20 degrees"));
            Require(EfxPaintPattern(sheet.Dc(), &cell, PATTERN_SOLID, kSky, kSky));
            // The style shares its argument with the alignment flags. The numbers 0 to 11 take up
            // the low four bits, which the flags must leave free.
            Require(EfxDrawText(sheet.Dc(), "Text", &cell, angle, style | EFX_TEXT_HCENTER | EFX_TEXT_VCENTER,
                                4, 4, RGB(200, 50, 40), kNavy, kWhite, font.get(), nullptr));
        }
    }
    sheet.Save(path);
}
