// The colour list's hover and tooltip, its selection by mouse, and its drag gesture.
#include "dialogs/color_picker/color_list.h"
#include "platform/window/module.h"
#include "resources/color_picker_ids.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int kTooltipDelayMs = 10;
constexpr int kTooltipStayMs = 60'000;

std::string ComponentsOf(COLORREF color)
{
    return "RGB: " + std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) + ", " +
           std::to_string(GetBValue(color));
}

// Both ends included, in either direction.
std::vector<int> Run(int from, int to)
{
    // Starts with from, so equal ends give one index; from 5 to 2 gives 5, 4, 3, 2.
    std::vector<int> run{from};
    while (run.back() != to)
        run.push_back(run.back() + (to > from ? 1 : -1));
    return run;
}

} // namespace

void CQXColorListCtrl::SetupTooltip(bool on)
{
    if (!on) return ToolTip.Destroy();
    // An existing tooltip is kept and only set up again. If none can be made, the list works
    // without one.
    if (!ToolTip && !ToolTip.Create(Handle())) return;
    SetWindowPos(ToolTip.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ToolTip.Send(TTM_SETDELAYTIME, TTDT_INITIAL, kTooltipDelayMs);
    ToolTip.Send(TTM_SETDELAYTIME, TTDT_AUTOPOP, kTooltipStayMs);
    ToolTip.SetTool(kToolId, ToolArea(), "RGB:");
    ToolTip.Activate();
}

bool CQXColorListCtrl::PreTranslateMessage(MSG& message)
{
    // Between the cells the tooltip stays off, whatever else arrives.
    if (CellAt(ToClient(message.pt))) ToolTip.Relay(message);
    return CQXScrollWnd::PreTranslateMessage(message);
}

void CQXColorListCtrl::OnMouseMove(UINT /*keys*/, POINT point)
{
    const auto index = CellAt(point);
    // Acts only on entering another cell, so that moves within one cause no repainting or
    // notifications. In a gap the last cell stays hovered until the timer clears it.
    if (index && index != HoverIndex) {
        Hover(index);
        ToolTip.SetToolText(kToolId, ComponentsOf(Items[*index]));
        Notify(COLORLIST_HOVER);
    }
    ToolTip.Activate(index.has_value());

    // A list that is hidden in the middle of a drag must give the mouse back, or its capture would
    // outlast it.
    if (!IsWindowVisible(Handle()))
        EndDrag();
    else if (DragArmed && DragReorder)
        ContinueDrag();
    Default();
}

void CQXColorListCtrl::OnTimer()
{
    POINT pointer{};
    // A selected cell keeps its hover, as does any cell while the pointer's position cannot be
    // read.
    if (!HoverIndex || IsSelected(*HoverIndex) || !GetCursorPos(&pointer)) return;
    if (!gdi::Contains(CellRect(*HoverIndex), ToClient(pointer))) Hover(std::nullopt);
}

void CQXColorListCtrl::OnLeftButtonDown(UINT keys, POINT point)
{
    if (const auto index = CellAt(point)) {
        SelectByClick(*index, keys);
        // Only a press on a cell arms the drag. The next mouse move starts it, however short.
        DragArmed = true;
        Invalidate(false);
        Notify(COLORLIST_SELCHANGE);
    }
    OnLButtonDown(keys, point);
}

void CQXColorListCtrl::OnLeftButtonUp()
{
    // Disarmed before the parent is told, so that a mouse move handled during its answer cannot
    // start the drag anew.
    DragArmed = false;
    EndDrag();
    Default();
}

void CQXColorListCtrl::OnDoubleClick()
{
    if (!Selection.empty()) Notify(COLORLIST_DBLCLK);
    Default();
}

void CQXColorListCtrl::OnRightButtonUp()
{
    Notify(COLORLIST_RBUTTONUP);
    Default();
}

void CQXColorListCtrl::Hover(std::optional<int> index)
{
    // Repaints just the cell that is left and the one that is entered.
    if (const auto previous = std::exchange(HoverIndex, index)) Invalidate(CellRect(*previous), false);
    if (index) Invalidate(CellRect(*index), false);
}

bool CQXColorListCtrl::IsSelected(int index) const { return std::ranges::count(Selection, index) != 0; }

void CQXColorListCtrl::SelectByClick(int index, UINT keys)
{
    if (MultiSelect && (keys & (MK_CONTROL | MK_SHIFT))) {
        // Ctrl only adds: a click on a selected cell does not take it out.
        if ((keys & MK_CONTROL) && !IsSelected(index)) Selection.push_back(index);
        // Shift extends a selection of exactly one cell: with 5 selected, a click on 2 selects 5,
        // 4, 3 and 2. With none or several selected, Shift alone changes nothing.
        if ((keys & MK_SHIFT) && Selection.size() == 1) Selection = Run(Selection.front(), index);
        return;
    }
    // The first click into a selection keeps it, so that all of it can be dragged.
    ReclickPending = MultiSelect && IsSelected(index) && !ReclickPending;
    // With 1, 2 and 3 selected, a first click on 2 keeps all three and a second leaves only 2.
    if (!ReclickPending) Selection = {index};
}

void CQXColorListCtrl::ContinueDrag()
{
    SetCursor(LoadCursorA(wnd::Module(), MAKEINTRESOURCEA(IDC_DRAG_COLOR)));
    // The capture, taken once per drag, keeps the moves and the release coming when the pointer is
    // outside the list.
    if (!HasCapture()) SetCapture(Handle());
    Notify(COLORLIST_BEGINDRAG);
}

void CQXColorListCtrl::EndDrag()
{
    // Every release of the button comes here; without the capture there is no drag to end, and the
    // parent hears nothing.
    if (!HasCapture()) return;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // Released before the notification, so that the parent handles the drop with the mouse free.
    ReleaseCapture();
    Notify(COLORLIST_ENDDRAG);
}
