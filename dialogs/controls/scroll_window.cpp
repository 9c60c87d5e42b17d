// The scroll window's content, its zoom and its messages. Its bars and scrolling have a file of their own.
#include "dialogs/controls/scroll_window.h"

#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"
#include "platform/window/rubber_band.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kDefaultParts = 10;
constexpr SIZE kSmallestBand{5, 5};
constexpr int kSmallestZoomedSide = 8;

void ScaleViewport(HDC dc, int zoom)
{
    ScaleViewportExtEx(dc, zoom, kActualSizeZoom, zoom, kActualSizeZoom, nullptr);
}

SIZE OrPartOf(SIZE whole, SIZE size)
{
    return {size.cx != 0 ? size.cx : whole.cx / kDefaultParts,
            size.cy != 0 ? size.cy : whole.cy / kDefaultParts};
}

} // namespace

void CQXScrollWnd::SetContentSizes(int mapMode, SIZE total, SIZE page, SIZE line)
{
    const bool modeChanged = std::exchange(MapMode, mapMode) != mapMode;
    TotalLog = total;
    WindowOrg = {};
    TotalDev = DeviceSize(total, ZoomPercent);
    PageDev = OrPartOf(TotalDev, DeviceSize(page, kActualSizeZoom));
    LineDev = OrPartOf(PageDev, DeviceSize(line, kActualSizeZoom));
    RecalcScrollBars();
    if (modeChanged) Invalidate();
}

void CQXScrollWnd::SetContentAlignment(ContentAlignment alignment)
{
    Alignment = alignment;
    RedrawNow();
}

POINT CQXScrollWnd::GetContentOrigin(HDC dc) const
{
    if (dc) ScaleViewport(dc, ZoomPercent);
    return AlignedOrigin(Alignment, TotalDev, ClientSize(), GetScrollOffset());
}

RECT CQXScrollWnd::CalcWindowRect(RECT client, Adjust adjust) const
{
    if (adjust == Adjust::Border) {
        AdjustWindowRect(&client, Style(), FALSE);
        return client;
    }
    const SIZE bars = MeasureScrollBars();
    if (TotalDev.cy > gdi::Height(client)) client.right += bars.cx;
    if (TotalDev.cx > gdi::Width(client)) client.bottom += bars.cy;
    return client;
}

int CQXScrollWnd::SetZoomPercent(int percent, Anchor anchor, bool redraw)
{
    const POINT kept = GetAnchorPoint(anchor);
    const int previous = std::exchange(ZoomPercent, std::clamp(percent, kMinZoom, kMaxZoom));
    if (ZoomPercent == previous) return previous;

    TotalDev = DeviceSize(TotalLog, ZoomPercent);
    // The ranges come first: a bar cuts a position off at the end of the range that it has.
    RecalcScrollBars();
    ScrollToAnchorPoint(kept, anchor);
    if (redraw) RedrawNow();
    return previous;
}

int CQXScrollWnd::ZoomToFit(bool redraw)
{
    const SIZE client = GetClientSizeWithoutBars();
    const POINT room = Converted({client.cx, client.cy}, kActualSizeZoom, DPtoLP);
    return SetZoomPercent(FittingZoom(TotalLog, {room.x, std::abs(room.y)}), Anchor::Default, redraw);
}

POINT CQXScrollWnd::GetAnchorPoint(Anchor anchor) const
{
    const SIZE client = ClientSize();
    POINT point = GetScrollOffset();
    if (Resolved(anchor) == Anchor::Bottom) {
        point.y = HasBar(SB_VERT) ? point.y + client.cy : TotalDev.cy - 1;
    } else if (Resolved(anchor) == Anchor::Center) {
        point.x = HasBar(SB_HORZ) ? point.x + client.cx / 2 : TotalDev.cx / 2;
        point.y = HasBar(SB_VERT) ? point.y + client.cy / 2 : TotalDev.cy / 2;
    }
    return Converted(point, ZoomPercent, DPtoLP);
}

void CQXScrollWnd::ScrollToAnchorPoint(POINT point, Anchor anchor)
{
    const SIZE client = ClientSize();
    POINT offset = Converted(point, ZoomPercent, LPtoDP);
    if (Resolved(anchor) == Anchor::Bottom) offset.y -= client.cy;
    if (Resolved(anchor) == Anchor::Center) offset = offset - POINT{client.cx / 2, client.cy / 2};
    offset = {std::max(offset.x, 0L), std::max(offset.y, 0L)};
    ScrollToDevicePos(ComputeScrollBarState(TotalDev, client, {}, offset).Offset);
}

void CQXScrollWnd::ApplyMapMode(HDC dc) const
{
    // Extents of 1 could not be scaled by a percentage.
    constexpr int kPrecision = 1000;

    SetMapMode(dc, MapMode);
    SetMapMode(dc, MM_ANISOTROPIC);
    if (MapMode != MM_TEXT) return;
    ScaleWindowExtEx(dc, kPrecision, 1, kPrecision, 1, nullptr);
    ScaleViewportExtEx(dc, kPrecision, 1, kPrecision, 1, nullptr);
}

void CQXScrollWnd::PrepareViewDC(HDC dc, bool printing) const
{
    ApplyMapMode(dc);
    const POINT origin = printing ? POINT{} : GetContentOrigin(dc);
    if (!printing) SetWindowOrgEx(dc, WindowOrg.x, WindowOrg.y, nullptr);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void CQXScrollWnd::PaintOutsideArea(HDC dc, HBRUSH brush) const
{
    const RECT content = gdi::RectAt(GetContentOrigin(), TotalDev);
    const SIZE client = ClientSize();
    const RECT bands[] = {{content.right, 0, client.cx, client.cy},
                          {0, content.bottom, client.cx, client.cy},
                          {0, 0, client.cx, content.top},
                          {0, 0, content.left, client.cy}};
    for (const RECT& band : bands) {
        const RECT grown = gdi::Inflated(band, 1, 1);
        if (!gdi::IsEmpty(band)) FillRect(dc, &grown, brush);
    }
}

bool CQXScrollWnd::PreTranslateMessage(MSG& message)
{
    return KeyboardScroll && message.message == WM_KEYDOWN && HandleScrollKey(message.wParam);
}

bool CQXScrollWnd::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_HSCROLL>(&CQXScrollWnd::OnHScroll),
                         wnd::On<WM_VSCROLL>(&CQXScrollWnd::OnVScroll),
                         wnd::On<WM_LBUTTONDOWN>(&CQXScrollWnd::OnLButtonDown),
                         wnd::On<WM_MOUSEWHEEL>(&CQXScrollWnd::OnMouseWheel),
                         wnd::On<WM_MOUSEACTIVATE>(&CQXScrollWnd::OnMouseActivate),
                         wnd::On<WM_WINDOWPOSCHANGED>(&CQXScrollWnd::OnWindowPosChanged));
}

void CQXScrollWnd::OnHScroll(const wnd::ScrollRequest& request)
{
    HandleScrollCode({.Horizontal = LOBYTE(request.Code)}, request.Thumb, true);
}

void CQXScrollWnd::OnVScroll(const wnd::ScrollRequest& request)
{
    HandleScrollCode({.Vertical = LOBYTE(request.Code)}, request.Thumb, true);
}

void CQXScrollWnd::OnLButtonDown(UINT /*keys*/, POINT point)
{
    if (!RubberBandZoom || ZoomToFitMode) return;
    if (const auto band = wnd::TrackRubberBand(*this, point, kSmallestBand))
        ZoomInto(gdi::Intersection(*band, gdi::Intersection(ClientRect(), gdi::RectOf(TotalDev))));
}

bool CQXScrollWnd::OnMouseWheel(UINT keys, int delta, POINT /*point*/)
{
    return !(keys & (MK_SHIFT | MK_CONTROL)) && ScrollByWheel(delta);
}

LRESULT CQXScrollWnd::OnMouseActivate()
{
    Focus();
    return MA_NOACTIVATE;
}

void CQXScrollWnd::OnWindowPosChanged(const WINDOWPOS& change)
{
    Default();
    if (change.flags & SWP_NOSIZE) return;
    if (ZoomToFitMode)
        ZoomToFit(true);
    else if (MapMode != 0)
        RecalcScrollBars();
}

SIZE CQXScrollWnd::ClientSize() const { return gdi::SizeOf(ClientRect()); }

POINT CQXScrollWnd::Converted(POINT point, int zoom, decltype(&LPtoDP) convert) const
{
    const auto dc = gdi::ScreenDc();
    ApplyMapMode(dc.get());
    ScaleViewport(dc.get(), zoom);
    SetWindowOrgEx(dc.get(), WindowOrg.x, WindowOrg.y, nullptr);
    convert(dc.get(), &point, 1);
    return point;
}

SIZE CQXScrollWnd::DeviceSize(SIZE logical, int zoom) const
{
    const POINT corner = Converted(WindowOrg + POINT{logical.cx, logical.cy}, zoom, LPtoDP);
    return {corner.x, std::abs(corner.y)};
}

void CQXScrollWnd::ZoomInto(const RECT& band)
{
    if (gdi::ShorterSide(band) < kSmallestZoomedSide) return;
    const SIZE client = ClientSize();
    const int zoom = ZoomPercent;
    const POINT corner = GetAnchorPoint(Anchor::TopLeft) +
                         POINT{band.left * kActualSizeZoom / zoom, band.top * kActualSizeZoom / zoom};
    SetZoomPercent(std::min(client.cx * zoom / gdi::Width(band), client.cy * zoom / gdi::Height(band)),
                   Anchor::TopLeft, true);
    ScrollToAnchorPoint(corner, Anchor::TopLeft);
}
