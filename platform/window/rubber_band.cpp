#include "platform/window/rubber_band.h"

#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"
#include "platform/scope_exit.h"
#include "platform/window/message.h"

#include <algorithm>

namespace wnd {
namespace {

LONG AtLeast(LONG minimum, LONG extent)
{
    return extent < 0 ? std::min(extent, -minimum) : std::max(extent, minimum);
}

RECT BandOf(POINT start, POINT drag, SIZE minimum)
{
    return gdi::Normalised(gdi::RectAt(start, {AtLeast(minimum.cx, drag.x), AtLeast(minimum.cy, drag.y)}));
}

// The band shows only during the wait, so that whatever a message paints cannot spoil its exclusive-or.
MSG WaitShowing(WindowRef window, const std::optional<RECT>& band)
{
    const auto dc = gdi::ClientDcOf(window.Handle());
    MSG message{};
    if (band) DrawFocusRect(dc.get(), &*band);
    GetMessageA(&message, nullptr, 0, 0);
    if (band) DrawFocusRect(dc.get(), &*band);
    return message;
}

} // namespace

std::optional<RECT> TrackRubberBand(WindowRef window, POINT start, SIZE minimum)
{
    if (GetCapture()) return std::nullopt;
    SetCapture(window.Handle());
    const ScopeExit release([&] {
        if (window.HasCapture()) ReleaseCapture();
    });

    std::optional<RECT> band;
    while (window.HasCapture()) {
        const MSG message = WaitShowing(window, band);
        switch (message.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            if (const POINT point = decode::Point({.LParam = message.lParam}); band || point != start)
                band = BandOf(start, point - start, minimum);
            if (message.message == WM_LBUTTONUP && window.HasCapture()) return band;
            break;
        case WM_KEYDOWN:
            if (message.wParam == VK_ESCAPE) return std::nullopt;
            break;
        case WM_RBUTTONDOWN: return std::nullopt;
        case WM_QUIT: PostQuitMessage(static_cast<int>(message.wParam)); return std::nullopt;
        default: DispatchMessageA(&message);
        }
    }
    return std::nullopt;
}

} // namespace wnd
