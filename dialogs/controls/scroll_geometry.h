// The arithmetic of showing zoomed content in a scrolling window. Sizes are pixels, zooms percentages.
#pragma once

#include <windows.h>

inline constexpr int kMinZoom = 1;
inline constexpr int kActualSizeZoom = 100;
inline constexpr int kMaxZoom = 1000;

// Where content lies along an axis on which it is smaller than the window.
enum class ContentAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

POINT AlignedOrigin(ContentAlignment alignment, SIZE content, SIZE client, POINT scrollOffset);

// The largest zoom that shows all of the content; the least for empty content.
int FittingZoom(SIZE content, SIZE room);

// Zooming leaves at least one pixel each way.
RECT ZoomedRect(const RECT& rect, int zoom);

struct ScrollBarState {
    bool NeedsHorizontal;
    bool NeedsVertical;
    SIZE Range;   // how far the content can move; not positive where it fits
    POINT Offset; // the scroll offset, brought within the range
};

// `bars` is what a vertical bar takes of the client's width, and a horizontal one of its height.
ScrollBarState ComputeScrollBarState(SIZE content, SIZE client, SIZE bars, POINT scrollOffset);

// How far a turn of the wheel scrolls. `linesPerNotch` may be WHEEL_PAGESCROLL.
int WheelDistance(int delta, UINT linesPerNotch, int line, int page);
