/*
 * Turns the system's up-down control into one that draws itself, repeats at its own pace and can
 * be dragged by its middle. Position and range stay in the system control and are read and written
 * by messages. A press stores the part hit in PressedPart, which painting, moves, timer ticks and
 * the release then consult until the release clears it. An arrow's first step is left to the
 * system's handler and later ones come from the repeat timer, while a drag derives each value from
 * the distance to where it began.
 */
#include "dialogs/color_picker/spin_button.h"

#include "platform/gdi/frames.h"
#include "platform/window/module.h"
#include "platform/window/paint_dc.h"
#include "resources/color_picker_ids.h"

#include <utility>

namespace {

constexpr UINT_PTR kRepeatTimer = 99;
constexpr int kShortestFramedPart = 4;

COLORREF Halved(COLORREF color)
{
    return RGB(GetRValue(color) / 2, GetGValue(color) / 2, GetBValue(color) / 2);
}

} // namespace

wnd::Range CQXSpinCtrl::GetSpinRange() const
{
    wnd::Range range{};
    Send(UDM_GETRANGE32, &range.Min, &range.Max);
    return range;
}

bool CQXSpinCtrl::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(
        *this, message, wnd::On<WM_PAINT>(&CQXSpinCtrl::OnPaint),
        wnd::On<WM_LBUTTONDOWN>(&CQXSpinCtrl::OnLButtonDown),
        wnd::On<WM_MOUSEMOVE>(&CQXSpinCtrl::OnMouseMove), wnd::On<WM_LBUTTONUP>(&CQXSpinCtrl::OnLButtonUp),
        wnd::On<WM_CAPTURECHANGED>(&CQXSpinCtrl::OnCaptureChanged), wnd::On<WM_TIMER>(&CQXSpinCtrl::OnTimer),
        wnd::On<WM_SETFOCUS>(&CQXSpinCtrl::OnSetFocus));
}

void CQXSpinCtrl::OnPaint()
{
    const wnd::PaintDc paint(Handle());
    // From here on the parts are laid out as if the button were vertical; PaintFrame and
    // PaintArrow turn each rectangle back just before drawing.
    const RECT whole = Oriented(ClientRect());
    const auto [firstEnd, secondStart] = Layout();
    const RECT middle{0, firstEnd, whole.right, secondStart};
    const bool dragging = PressedPart == Part::Drag;

    PaintFrame(paint.Dc(), middle, dragging);
    PaintArrow(paint.Dc(), {0, 0, whole.right, firstEnd}, ArrowTip::Up,
               dragging || PressedPart == Part::FirstArrow);
    PaintArrow(paint.Dc(), {0, secondStart, whole.right, whole.bottom}, ArrowTip::Down,
               dragging || PressedPart == Part::SecondArrow);
    // Without a drag part the gap between the arrows is 0 or 1 pixel, too thin for a frame, so it
    // is filled as a dark line. A drag part is normally 4 or 5 pixels and keeps its frame.
    if (gdi::Height(middle) < kShortestFramedPart)
        gdi::FillSolid(paint.Dc(), Oriented(middle), Halved(GetSysColor(COLOR_BTNFACE)));
}

void CQXSpinCtrl::OnLButtonDown(UINT /*keys*/, POINT point)
{
    // Sent before PressedPart is set and before the position is read: CQXValueCombo answers by
    // settling its text, so BeginDrag and PressPos start from the settled number.
    Notify(SPIN_SETFOCUS);
    PressedPart = PartAt(point);
    if (IsRepeating()) ArmRepeat(0);
    if (PressedPart == Part::Drag) BeginDrag(point);
    RedrawNow();
    Notify(SPIN_PRESS);
    // Read before Default takes the arrow's first step. Otherwise a single click would look
    // unchanged at the release, and SPIN_RELEASE would not be sent.
    PressPos = GetSpinPos();
    // The system's control takes an arrow's first step, and the mouse.
    if (PressedPart != Part::Drag) Default();
}

void CQXSpinCtrl::OnMouseMove(UINT /*keys*/, POINT point)
{
    if (PressedPart == Part::Drag) {
        const int position = DragValueAt(point);
        SetSpinPos(position);
        Parent().Send(IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, position));
    }
    if (PressedPart == Part::Drag || (!IsRepeating() && PartAt(point) == Part::Drag)) ShowDragCursor();
    Notify(SPIN_MOUSEMOVE);
    Default();
}

// Letting the mouse go leads here a second time, when there is nothing left to report.
void CQXSpinCtrl::OnLButtonUp(UINT /*keys*/, POINT point)
{
    KillTimer(Handle(), kRepeatTimer);
    if (PressedPart == Part::Drag) EndDrag(point);
    // Cleared before SPIN_RELEASE goes out, because CQXValueCombo holds its change back for as
    // long as IsPressed is true.
    PressedPart = Part::None;
    RedrawNow();
    if (const auto before = std::exchange(PressPos, std::nullopt); before && *before != GetSpinPos())
        Notify(SPIN_RELEASE);
    Default();
    // Losing the capture leads to OnCaptureChanged, which sends the button-up again. By then
    // PressPos is empty and PressedPart is None, so the second pass neither reports nor ends a
    // drag.
    if (HasCapture()) ReleaseCapture();
}

void CQXSpinCtrl::OnCaptureChanged()
{
    // The release below has no place to take a value from.
    if (PressedPart == Part::Drag) PressedPart = Part::None;
    // If another window takes the mouse in mid-press, this still stops the timer and reports a
    // changed position. A drag then keeps the value of its last move.
    Send(WM_LBUTTONUP);
    Send(WM_KILLFOCUS);
}

// The system control's own timers are not passed on: it would repeat as well.
void CQXSpinCtrl::OnTimer(UINT_PTR timer)
{
    if (timer != kRepeatTimer || !IsRepeating()) return;
    const bool raises = PressedPart == (IsHorizontal() ? Part::SecondArrow : Part::FirstArrow);
    // The tick that ends the long first wait has a count of 0 and takes no step; it only starts
    // the faster pace. At the end of the range the up-down control limits the new position itself.
    if (RepeatCount > 0) SetSpinPos(GetSpinPos() + (raises ? 1 : -1));
    ArmRepeat(RepeatCount + 1);
}

RECT CQXSpinCtrl::Oriented(const RECT& rect) const
{
    // Swapping the axes is its own inverse, so one function serves both directions: {8, 0, 12, 20}
    // becomes {0, 8, 20, 12}, and back.
    return IsHorizontal() ? RECT{rect.top, rect.left, rect.bottom, rect.right} : rect;
}

SpinLayout CQXSpinCtrl::Layout() const { return LayOutSpin(gdi::Height(Oriented(ClientRect())), DragArea); }

CQXSpinCtrl::Part CQXSpinCtrl::PartAt(POINT point) const
{
    // Only the distance along the button counts. The pixel at SecondArrowStart itself still
    // belongs to the middle.
    const SpinLayout layout = Layout();
    if (Along(point) < layout.FirstArrowEnd) return Part::FirstArrow;
    if (Along(point) > layout.SecondArrowStart) return Part::SecondArrow;
    return DragArea ? Part::Drag : Part::None;
}

void CQXSpinCtrl::PaintFrame(HDC dc, const RECT& part, bool pushed) const
{
    RECT frame = Oriented(part);
    DrawFrameControl(dc, &frame, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0) | (IsEnabled() ? 0 : DFCS_INACTIVE));
}

void CQXSpinCtrl::PaintArrow(HDC dc, const RECT& part, ArrowTip tip, bool pushed) const
{
    PaintFrame(dc, part, pushed);
    const COLORREF color = IsEnabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
    // The lines are computed for a vertical button, so on a horizontal one an Up tip points left
    // and a Down tip right.
    for (const RECT& line : ArrowLines(part, tip))
        gdi::FillSolid(dc, Oriented(line), color);
}

void CQXSpinCtrl::ArmRepeat(int ticks)
{
    RepeatCount = ticks;
    // Setting a timer again under the same id replaces its interval, which is how the steps come
    // faster.
    SetTimer(Handle(), kRepeatTimer, RepeatIntervalMs(ticks), nullptr);
}

void CQXSpinCtrl::BeginDrag(POINT point)
{
    ShowDragCursor();
    // Start and rooms are measured on the screen, because ScaledDraggedValue relates the distance
    // to the screen's edges. Horizontally, a start at 500 on a screen 1920 wide leaves 1419 pixels
    // to raise and 500 to lower; vertically, raising is upwards, so the two change places.
    DragStartCoord = Along(ToScreen(point));
    const int toFarEdge = GetSystemMetrics(IsHorizontal() ? SM_CXSCREEN : SM_CYSCREEN) - DragStartCoord - 1;
    drag_ = {.Range = GetSpinRange(),
             .StartValue = GetSpinPos(),
             .RoomToRaise = IsHorizontal() ? toFarEdge : DragStartCoord,
             .RoomToLower = IsHorizontal() ? DragStartCoord : toFarEdge};
    SetCapture(Handle());
}

void CQXSpinCtrl::EndDrag(POINT point)
{
    const DWORD now = GetTickCount();
    // Two releases of the drag part within the double-click time count as a double click. The
    // unsigned difference stays right when the tick count wraps, and the reset makes a third click
    // start a new pair.
    if (LastReleaseTime && now - *LastReleaseTime <= GetDoubleClickTime()) {
        LastReleaseTime.reset();
        SetSpinPos(DoubleClickedValue(drag_.Range, GetSpinPos()));
    } else {
        LastReleaseTime = now;
        SetSpinPos(DragValueAt(point));
    }
}

int CQXSpinCtrl::DragValueAt(POINT point) const
{
    const int moved = Along(ToScreen(point)) - DragStartCoord;
    // Screen y grows downwards, so a vertical drag from 300 to 290 gives +10 and raises the value.
    const int offset = IsHorizontal() ? moved : -moved;
    return DragMode == DragScale::ToScreenEdge ? ScaledDraggedValue(drag_, offset)
                                               : DraggedValue(drag_, offset);
}

void CQXSpinCtrl::ShowDragCursor() const
{
    const int cursor = IsHorizontal() ? IDC_DRAG_HORIZONTAL : IDC_DRAG_VERTICAL;
    SetCursor(LoadCursorA(wnd::Module(), MAKEINTRESOURCEA(cursor)));
}
