// The image viewer's panning, picking and hovering.
#include "dialogs/controls/image_viewer.h"
#include "platform/gdi/geometry.h"

#include <utility>

namespace {

constexpr UINT_PTR kHoverTimer = 1000;
constexpr UINT kHoverCheckMs = 100;

// The address is often that of a local or a parameter, so the parent must copy the point before it
// returns from the notification.
LPARAM AddressOf(const POINT& point) { return reinterpret_cast<LPARAM>(&point); }

ViewerButton ButtonOf(UINT keys)
{
    if (keys & MK_LBUTTON) return VIEWER_BUTTON_LEFT;
    return keys & MK_RBUTTON ? VIEWER_BUTTON_RIGHT : VIEWER_BUTTON_NONE;
}

} // namespace

LRESULT CQXImageViewer::OnSetCursor()
{
    // A fitted image cannot be panned, yet the pan cursor still shows on it while picking is
    // enabled.
    if (!PanMode || (ZoomToFitMode && !PickEnabled)) return UseDefaultCursor ? Default() : TRUE;
    SetCursor(PanCursor);
    return TRUE;
}

bool CQXImageViewer::OnMouseWheel(UINT /*keys*/, int delta, POINT /*point*/)
{
    return WheelScroll && ScrollByWheel(delta);
}

void CQXImageViewer::OnLButtonDown(UINT keys, POINT point)
{
    if (IsPanActive()) {
        Panning = true;
        SetCapture(Handle());
        LastPoint = point;
        SetCursor(DragCursor);
        NotifyParent(IMAGEVIEWER_PANSTART);
        return;
    }
    if (!PanMode) NotifyParent(IMAGEVIEWER_MOUSEOVER, VIEWER_BUTTON_LEFT, AddressOf(point));
    CQXScrollWnd::OnLButtonDown(keys, point);
}

void CQXImageViewer::OnLButtonUp()
{
    // Panning is cleared before the capture is checked, so a drag whose capture went elsewhere
    // does not linger. PANEND is sent only if the capture was still held.
    if (!std::exchange(Panning, false) || !HasCapture()) return;
    ReleaseCapture();
    SetCursor(PanCursor);
    NotifyParent(IMAGEVIEWER_PANEND);
}

void CQXImageViewer::OnRButtonDown(UINT /*keys*/, POINT point)
{
    if (PickEnabled && gdi::Contains(GetImageClientRect(), point)) {
        // The point is stored and drawn first, so the marker is already in its new place when the
        // parent hears of it.
        PickedPoint = ClientToImage(point);
        RedrawNow();
        NotifyParent(IMAGEVIEWER_PICKPOINT, AddressOf(PickedPoint));
    }
    Default();
}

void CQXImageViewer::OnMouseMove(UINT keys, POINT point)
{
    if (IsImageEmpty()) return;
    if (Panning && HasCapture()) PanTo(point);
    // A pointer that leaves the window sends nothing, so it has to be looked for.
    if (HoverTimer == 0) HoverTimer = SetTimer(Handle(), kHoverTimer, kHoverCheckMs, nullptr);

    Hovering = IsOverImage(point);
    if (Hovering)
        NotifyParent(IMAGEVIEWER_MOUSEOVER, ButtonOf(keys), AddressOf(point));
    else
        NotifyParent(IMAGEVIEWER_MOUSELEAVE);
}

void CQXImageViewer::OnTimer(UINT_PTR timer)
{
    // GetMessagePos packs screen coordinates as a mouse message does its own, hence the decoding
    // and then ToClient.
    const POINT pointer = wnd::decode::Point({.LParam = static_cast<LPARAM>(GetMessagePos())});
    if (timer == kHoverTimer && !(Hovering && IsOverImage(ToClient(pointer)))) EndHover();
}

void CQXImageViewer::OnKillFocus()
{
    Default();
    EndHover();
}

void CQXImageViewer::PanTo(POINT point)
{
    // The picture follows the pointer, so the anchor moves the other way: a drag from (100, 50) to
    // (110, 45) is an offset of (10, -5) and takes an anchor of (200, 200) to (190, 205).
    const POINT offset = point - std::exchange(LastPoint, point);
    const POINT anchorPoint = GetAnchorPoint(Anchor::Default) - offset;
    ScrollToAnchorPoint(anchorPoint, Anchor::Default);
    NotifyParent(IMAGEVIEWER_PANMOVE, AddressOf(offset), AddressOf(anchorPoint));
}

bool CQXImageViewer::IsOverImage(POINT point) const
{
    // A zoomed image can reach beyond the window, so being inside the image is not enough.
    return gdi::Contains(ClientRect(), point) &&
           gdi::Contains(gdi::RectOf(gdi::SizeOf(ImageRect())), ClientToImage(point));
}

void CQXImageViewer::EndHover()
{
    StopHoverTimer();
    // Clearing the flag as it is read means that a hover already ended sends no second MOUSELEAVE
    // from here.
    if (std::exchange(Hovering, false)) NotifyParent(IMAGEVIEWER_MOUSELEAVE);
}

void CQXImageViewer::StopHoverTimer()
{
    if (std::exchange(HoverTimer, 0) != 0) KillTimer(Handle(), kHoverTimer);
}
