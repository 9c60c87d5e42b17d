/*
 * Holds the arithmetic of a scrolled and zoomed view: where the content lies, which zoom fits,
 * which scroll bars are needed and how far the wheel moves. The functions depend on their
 * arguments alone, and mostly treat the two axes alike and apart; the scroll bars are the
 * exception, since each takes room from the other axis.
 */
#include "dialogs/controls/scroll_geometry.h"

#include <algorithm>

namespace {

// The alignments are the cells of a grid, row by row.
constexpr int kPlacesPerAxis = 3;

// Place 0 is the near edge, 1 the middle and 2 the far edge.
LONG OriginAlong(int place, LONG slack, LONG scrollOffset)
{
    // With 80 to spare, the middle starts at 40 and the far edge at 80. Content without slack
    // follows the scroll offset instead.
    return place > 0 && slack > 0 ? slack * place / 2 : -scrollOffset;
}

int FittingZoomAlong(LONG content, LONG room)
{
    // Empty content would otherwise divide by zero.
    if (content <= 0) return kMinZoom;
    return static_cast<int>(
        std::clamp<LONGLONG>(LONGLONG{room} * kActualSizeZoom / content, kMinZoom, kMaxZoom));
}

} // namespace

POINT AlignedOrigin(ContentAlignment alignment, SIZE content, SIZE client, POINT scrollOffset)
{
    // A value past the grid falls back to the first cell. Cell 5 is column 2 of row 1: the far
    // edge across, the middle down.
    const int cell = alignment <= ContentAlignment::BottomRight ? static_cast<int>(alignment) : 0;
    return {OriginAlong(cell % kPlacesPerAxis, client.cx - content.cx, scrollOffset.x),
            OriginAlong(cell / kPlacesPerAxis, client.cy - content.cy, scrollOffset.y)};
}

int FittingZoom(SIZE content, SIZE room)
{
    return std::min(FittingZoomAlong(content.cx, room.cx), FittingZoomAlong(content.cy, room.cy));
}

RECT ZoomedRect(const RECT& rect, int zoom)
{
    if (zoom == kActualSizeZoom) return rect;
    const auto scaled = [zoom](LONGLONG edge) { return static_cast<LONG>(edge * zoom / kActualSizeZoom); };
    RECT zoomed{scaled(rect.left), scaled(rect.top), scaled(rect.right), scaled(rect.bottom)};
    // Scaling drops fractions, so a thin rectangle could vanish; it keeps at least one pixel.
    if (zoomed.right == zoomed.left) ++zoomed.right;
    if (zoomed.bottom == zoomed.top) ++zoomed.bottom;
    return zoomed;
}

ScrollBarState ComputeScrollBarState(SIZE content, SIZE client, SIZE bars, POINT scrollOffset)
{
    // Either bar may take the room that the content needed to do without the other.
    SIZE range{content.cx - client.cx, content.cy - client.cy};
    // Content of 290 by 210 in a client area of 300 by 200 with bars 17 thick needs the vertical
    // bar, which turns the width's -10 into 7 and so calls for the horizontal one too; the
    // vertical range grows from 10 to 27.
    const bool vertical = range.cy + (range.cx > 0 ? bars.cy : 0) > 0;
    if (vertical) range.cx += bars.cx;
    const bool horizontal = range.cx > 0;
    if (horizontal) range.cy += bars.cy;
    return {.NeedsHorizontal = horizontal,
            .NeedsVertical = vertical,
            .Range = range,
            .Offset = {horizontal ? std::min(scrollOffset.x, range.cx) : 0,
                       vertical ? std::min(scrollOffset.y, range.cy) : 0}};
}

int WheelDistance(int delta, UINT linesPerNotch, int line, int page)
{
    // WHEEL_PAGESCROLL is the largest UINT and would become -1 in the cast below, so it is dealt
    // with first.
    if (linesPerNotch == WHEEL_PAGESCROLL) return delta > 0 ? -page : page;
    const LONGLONG lines = MulDiv(-delta, static_cast<int>(linesPerNotch), WHEEL_DELTA);
    // One message moves by a page at most. A delta of 120 at 3 lines of 10 gives -30, towards the
    // start.
    return static_cast<int>(std::max<LONGLONG>(-page, std::min<LONGLONG>(lines * line, page)));
}
