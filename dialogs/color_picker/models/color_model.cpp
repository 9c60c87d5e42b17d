/*
 * Runs a colour model's window: painting, mouse dragging and notices to the parent. Derived
 * classes supply the colour, the marks and what a drag means, and ChangeColor is the path by which
 * they alter the colour on screen. A press aims at a mark, takes the capture and starts a drag;
 * moves then go to DragBar or DragPicture until the button is released. Marks are inverted pixels,
 * so they must be erased while the colour they were drawn for is still held.
 */
#include "dialogs/color_picker/models/color_model.h"

#include "dialogs/color_picker/models/model_pictures.h"
#include "dialogs/kit/dialog_units.h"
#include "platform/gdi/frames.h"
#include "platform/window/paint_dc.h"

namespace {

SIZE InPixels(int width, int height)
{
    DlgDluToPixels(&width, &height);
    return {width, height};
}

bool HasStatusCallback()
{
    void* userData = nullptr;
    return KrnGetStatusCallback(&userData) || userData;
}

} // namespace

// Layout is computed from Size, so Size must stay declared before it.
CQXColorModel::CQXColorModel(int width, int height, const Description& description, const CQXBitmap* prepared)
    : Size(InPixels(width, height)), Layout(ComputeLayout(Size, description.Shape)), description_(description)
{
    // Only a model that switched the callback off puts it back, so they may be destroyed in any order.
    if (HasStatusCallback()) SavedStatusCallback.emplace();

    hasPreparedPicture_ = Picture.CopyFrom(prepared, nullptr);
    if (!hasPreparedPicture_) MakeModelPicture(Picture, gdi::SizeOf(Layout.PictureRect), description.Fill);
    MakeModelPicture(Bar, gdi::SizeOf(Layout.BarRect), description.Fill);
    Picture.EnableRegionPaint(description.Shape != PictureShape::Field);
}

bool CQXColorModel::CreateCtrlWindow(const RECT& place, HWND parent, int id, COLORREF color, bool visible)
{
    const wnd::CreateParams params{.Parent = parent,
                                   .Id = id,
                                   .Bounds = gdi::RectAt(gdi::TopLeft(place), Size),
                                   .Style = WS_CHILD | (visible ? WS_VISIBLE : 0u),
                                   .ExStyle = WS_EX_STATICEDGE};
    if (!parent || !Create(description_.Class, params)) return false;
    TakeColor(RgbOf(color));
    return true;
}

void CQXColorModel::SetColor(const ColorRecord& color)
{
    ChangeColor([&] { return TakeColor(color); });
}

LRESULT CQXColorModel::NotifyParent(UINT code) const
{
    return NotifyFlags & COLORMODEL_MUTED ? 0 : SendToParent(NotifyHeader(code));
}

void CQXColorModel::ChangeColor(const std::function<Repaint()>& change)
{
    if (IsWindowVisible(Handle())) {
        // The first XorMarks still sees the old colour and erases the marks where they stand. The
        // change must come next, then the changed parts, and last the marks for the new colour.
        const auto dc = gdi::ClientDcOf(Handle());
        XorMarks(dc.get());
        Render(dc.get(), change());
        XorMarks(dc.get());
    } else {
        change();
    }
    // Sent after the change, so that a parent asking for the colour gets the new one.
    NotifyParent(COLORMODEL_COLORCHANGE);
}

bool CQXColorModel::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_ERASEBKGND>(&CQXColorModel::OnEraseBackground),
                         wnd::On<WM_PAINT>(&CQXColorModel::OnPaint),
                         wnd::On<WM_LBUTTONDOWN>(&CQXColorModel::OnLButtonDown),
                         wnd::On<WM_MOUSEMOVE>(&CQXColorModel::OnMouseMove),
                         wnd::On<WM_LBUTTONUP>(&CQXColorModel::OnLButtonUp),
                         wnd::On<WM_RBUTTONUP>(&CQXColorModel::OnRButtonUp));
}

bool CQXColorModel::OnEraseBackground(HDC dc)
{
    FillBackground(dc, Layout.PictureRect);
    return true;
}

void CQXColorModel::OnPaint()
{
    // Must come before the background is filled, since HasRegion depends on the region set here.
    PreparePicture();
    const wnd::PaintDc paint(Handle());
    // The marks jut out of the pictures and may have been drawn since the background was erased. Inverting
    // comes out right only on pixels that are all fresh.
    FillBackground(paint.Dc(), Picture.HasRegion() || Picture.IsEmpty() ? RECT{} : Layout.PictureRect);
    PaintParts(paint.Dc());
    XorMarks(paint.Dc());
}

void CQXColorModel::OnLButtonDown(UINT /*keys*/, POINT point)
{
    if (!HasCapture()) Press(point);
    Default();
}

void CQXColorModel::OnMouseMove(UINT /*keys*/, POINT point)
{
    // Without the capture a move only updates the target and the cursor. A window hidden during a
    // drag gives up the capture at the next move.
    if (!HasCapture())
        AimAt(point);
    else if (IsWindowVisible(Handle()))
        DragTo(point);
    else
        EndDrag();
    Default();
}

void CQXColorModel::OnLButtonUp()
{
    if (HasCapture()) EndDrag();
    Default();
}

void CQXColorModel::OnRButtonUp()
{
    NotifyParent(COLORMODEL_RBUTTONUP);
    Default();
}

// True over a mark, which a drag from here would then move.
bool CQXColorModel::AimAt(POINT point)
{
    DragTarget = HitTestMarkers(point);
    const bool onMark = DragTarget != Part::None;
    SetCursor(LoadCursorA(nullptr, onMark ? IDC_CROSS : IDC_ARROW));
    return onMark;
}

void CQXColorModel::Press(POINT point)
{
    // A press on a mark starts a drag without changing the colour. Elsewhere on the bar or the
    // picture it may first change the colour, which can bring a mark under the pointer; the second
    // AimAt tests for that, and without a mark no drag begins.
    if (!AimAt(point)) {
        if (gdi::Contains(WithFarEdges(Layout.BarRect), point))
            DragBar(BarValueAt(Layout.BarRect, point.y, BarMaximum()));
        else if (gdi::Contains(WithFarEdges(Layout.PictureRect), point))
            PressPicture(point);
        if (!AimAt(point)) return;
    }
    SetCapture(Handle());
    NotifyParent(COLORMODEL_BEGINDRAG);
}

void CQXColorModel::DragTo(POINT point)
{
    if (DragTarget == Part::Bar)
        DragBar(BarValueAt(Layout.BarRect, point.y, BarMaximum()));
    else if (DragTarget == Part::Picture)
        DragPicture(point);
}

void CQXColorModel::EndDrag()
{
    // The capture is released first, so the parent's handler for the end of the drag runs without
    // it.
    ReleaseCapture();
    NotifyParent(COLORMODEL_ENDDRAG);
}

void CQXColorModel::PreparePicture()
{
    // The region is read from the picture's pixels, so a waiting rendering must run before it is
    // set. Both happen once.
    if (std::exchange(isPictureReady_, true)) return;
    if (pendingPicture_) std::exchange(pendingPicture_, nullptr)();
    // What lies around a wheel or a cube is left out of its painting.
    if (Picture.IsRegionPaintEnabled()) Picture.SetRegionFromColor(description_.Fill, KRN_REGION_SET_INVERSE);
}

// Spares what is about to be painted over, which would flicker.
void CQXColorModel::FillBackground(HDC dc, const RECT& sparedPicture) const
{
    // Restores the clipping on return; otherwise the spared parts would stay excluded when the
    // pictures are painted next.
    const gdi::SavedState state(dc);
    for (const RECT& spared : {Layout.BarRect, sparedPicture})
        ExcludeClipRect(dc, spared.left, spared.top, spared.right, spared.bottom);
    gdi::FillSolid(dc, ClientRect(), GetSysColor(COLOR_BTNFACE));
}

void CQXColorModel::PaintParts(HDC dc) { Render(dc, {.Picture = true, .Bar = true}); }

void CQXColorModel::Render(HDC dc, Repaint parts)
{
    if (parts.Picture) {
        PreparePicture();
        Picture.RenderToDc(dc, nullptr, nullptr, &Layout.PictureRect, nullptr, FALSE);
    }
    if (parts.Bar) Bar.RenderToDc(dc, nullptr, nullptr, &Layout.BarRect, nullptr, FALSE);
}

void CQXColorModel::XorMarks(HDC dc) const
{
    // White with R2_XORPEN flips the bits of a pixel: 0x336699 becomes 0xCC9966, and a second pass
    // gives 0x336699 back. The hollow brush leaves the inside of an outline untouched.
    const gdi::ScopedSelection pen(dc, GetStockObject(WHITE_PEN));
    const gdi::ScopedSelection brush(dc, GetStockObject(HOLLOW_BRUSH));
    const gdi::ScopedMixMode mode(dc, R2_XORPEN);
    DrawPictureMarks(dc);
    DrawOutline(dc, BarMarkerRect());
    // Lies one pixel outside the first, so the two thicken the mark rather than cancel.
    DrawOutline(dc, gdi::Inflated(BarMarkerRect(), 1, 1));
}

void CQXColorModel::DrawOutline(HDC dc, const RECT& rect)
{
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}
