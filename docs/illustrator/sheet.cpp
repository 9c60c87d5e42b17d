/*
 * Lays equal cells out on a white canvas, row by row, with a gap around them and room for a
 * caption below each. The constructor fixes the grid, and AddCell hands out its cells in order.
 */
#include "docs/illustrator/sheet.h"

#include "libraries/result_codes.h"
#include "platform/gdi/dc_state.h"

#include <stdexcept>

namespace {

constexpr int kGap = 6;
constexpr int kCaptionHeight = 16;

} // namespace

// The rows are rounded up: 13 cells in 8 columns give (13 + 7) / 8 = 2. pitch_ has to be declared
// before canvas_, whose size is worked out from it.
Sheet::Sheet(int cells, int columns, SIZE cellSize)
    : columns_(columns),
      cellSize_(cellSize),
      pitch_{cellSize.cx + kGap, cellSize.cy + kCaptionHeight + kGap},
      canvas_({kGap + columns * pitch_.cx, kGap + (cells + columns - 1) / columns * pitch_.cy}, kWhite)
{
}

RECT Sheet::AddCell(const std::string& caption)
{
    // In 8 columns the tenth cell, with filled_ at 9, falls in column 1 of row 1, both counted
    // from 0.
    const POINT corner{kGap + filled_ % columns_ * pitch_.cx, kGap + filled_ / columns_ * pitch_.cy};
    ++filled_;
    const RECT cell = gdi::RectAt(corner, cellSize_);
    RECT below = gdi::RectAt({cell.left, cell.bottom}, {cellSize_.cx, kCaptionHeight});
    const gdi::Font font = MakeFont(11, FW_NORMAL);
    const gdi::ScopedSelection selection(Dc(), font.get());
    DrawTextA(Dc(), caption.c_str(), -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return cell;
}

gdi::Font MakeFont(int height, int weight)
{
    // A negative height asks GDI for the height of the characters, without the internal leading.
    const LOGFONTA font{
        .lfHeight = -height, .lfWeight = weight, .lfQuality = ANTIALIASED_QUALITY, .lfFaceName = "Arial"};
    return gdi::Font(CreateFontIndirectA(&font));
}

void Require(int result)
{
    if (result != RESULT_SUCCESS) throw std::runtime_error("the engine answered " + std::to_string(result));
}
