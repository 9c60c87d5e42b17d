// The colour list's content, layout and painting. Its mouse handling has a file of its own.
#include "dialogs/color_picker/color_list.h"

#include "platform/gdi/frames.h"
#include "platform/gdi/palettes.h"
#include "platform/window/paint_dc.h"

#include <algorithm>

namespace {

// Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and COLORLIST_DBLCLK would never be
// sent.
const wnd::WindowClass kClass("QXColorListClass", CS_DBLCLKS, COLOR_BTNFACE);

constexpr UINT_PTR kHoverCheckTimer = 10;
// A pointer that leaves the window sends it no more mouse moves, so a timer looks ten times a
// second whether the hovered cell has been left.
constexpr UINT kHoverCheckMs = 100;
constexpr int kRoomAboveRevealedCell = 3;

} // namespace

bool CQXColorListCtrl::CreateCtrlWindow(const char* text, const RECT& bounds, HWND parent, int id)
{
    return parent && Create(kClass, {.Parent = parent,
                                     .Id = id,
                                     .Bounds = bounds,
                                     .Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                     .ExStyle = WS_EX_STATICEDGE,
                                     .Text = text});
}

bool CQXColorListCtrl::InsertColor(COLORREF color, int index)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > GetColorCount()) return false;
    Items.insert(Items.begin() + index, color);
    OnContentChanged();
    return true;
}

bool CQXColorListCtrl::RemoveColor(int index)
{
    if (!GetColorAt(index)) return false;
    Items.erase(Items.begin() + index);
    OnContentChanged();
    return true;
}

void CQXColorListCtrl::RemoveAllColors()
{
    Items.clear();
    OnContentChanged();
}

std::optional<COLORREF> CQXColorListCtrl::GetColorAt(int index) const
{
    if (index < 0 || index >= GetColorCount()) return std::nullopt;
    return Items[index];
}

bool CQXColorListCtrl::SelectColor(int index)
{
    // kNoSelection passes as a request to clear the selection; any other index must name a colour.
    if (index != kNoSelection && !GetColorAt(index)) return false;
    Selection.clear();
    if (index != kNoSelection) {
        Selection.push_back(index);
        ScrollIntoView(index);
    }
    RedrawNow();
    // Sent for a cleared selection too, and after the redraw, so that the parent finds list and
    // screen in step.
    Notify(COLORLIST_SELCHANGE);
    return true;
}

void CQXColorListCtrl::ResetSelection()
{
    // Neither repaints nor notifies: a caller that needs the screen to follow must see to it.
    HoverIndex.reset();
    Selection.clear();
}

bool CQXColorListCtrl::HandleMessage(wnd::Message& message)
{
    using List = CQXColorListCtrl;
    return wnd::Dispatch(
               *this, message, wnd::On<WM_CREATE>(&List::OnCreate), wnd::On<WM_SIZE>(&List::OnSize),
               wnd::On<WM_PAINT>(&List::OnPaint), wnd::On<WM_PALETTECHANGED>(&List::OnPaletteChanged),
               wnd::On<WM_MOUSEMOVE>(&List::OnMouseMove), wnd::On<WM_TIMER>(&List::OnTimer),
               wnd::On<WM_LBUTTONDOWN>(&List::OnLeftButtonDown), wnd::On<WM_LBUTTONUP>(&List::OnLeftButtonUp),
               wnd::On<WM_LBUTTONDBLCLK>(&List::OnDoubleClick),
               wnd::On<WM_RBUTTONUP>(&List::OnRightButtonUp)) ||
           CQXScrollWnd::HandleMessage(message);
}

void CQXColorListCtrl::OnCreate()
{
    SmoothScroll = true;
    // Each new window starts empty, whatever the object held before.
    Items.clear();
    ResetSelection();
    LayoutCells();
    SetTimer(Handle(), kHoverCheckTimer, kHoverCheckMs, nullptr);
    SetupTooltip(true);
}

void CQXColorListCtrl::OnSize()
{
    Default();
    LayoutCells();
    Invalidate();
}

void CQXColorListCtrl::OnPaint()
{
    const wnd::PaintDc paint(Handle());
    const HDC dc = paint.Dc();
    const gdi::ScopedPalette palette(dc, PaletteFor(dc), gdi::PaletteRole::Background);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);

    // Cells are laid out in content coordinates; subtracting the scroll offset brings them into
    // the client area.
    const POINT origin = -GetScrollOffset();
    for (int index = 0; index < GetColorCount(); ++index) {
        const RECT cell = gdi::Moved(grid_.CellRect(index), origin);
        // Only cells that touch the area to be painted are filled, which keeps scrolling through a
        // long list cheap.
        if (gdi::IsEmpty(gdi::Intersection(cell, paint.UpdateRect()))) continue;
        gdi::FillSolid(dc, gdi::Shrunk(cell, 1), Items[index]);
        gdi::Frame(dc, cell, RGB(0, 0, 0));
    }
    // The hover frame comes before the selection's, so that on a selected cell the selection's
    // frames are drawn over it.
    if (HoverIndex) gdi::Frame3d(dc, CellRect(*HoverIndex), light, shadow);
    for (const int index : Selection) {
        gdi::Frame(dc, CellRect(index), RGB(255, 255, 255));
        gdi::Frame3d(dc, gdi::Shrunk(CellRect(index), 1), shadow, light);
    }
}

// Painting realises the palette again.
void CQXColorListCtrl::OnPaletteChanged(HWND changer)
{
    if (changer != Handle() && gdi::IsPaletteDevice(gdi::ScreenDc().get())) Invalidate();
}

void CQXColorListCtrl::OnContentChanged()
{
    // The palette was made from the former colours, and the selection and hover hold indices that
    // may now name other cells or none. Both go before the new layout, and the parent hears of the
    // change last, when the list is consistent again.
    CellPalette.reset();
    ResetSelection();
    LayoutCells();
    Invalidate();
    Notify(COLORLIST_CONTENTCHANGE);
}

// Setting the content's size can itself show or hide a scroll bar. With the default cells, a
// client width of 100 gives 5 columns; if a bar 17 wide then appears, the 83 left give only 4, and
// the second pass lays them out. The tooltip's area is set last, as it depends on the final
// margin.
void CQXColorListCtrl::LayoutCells()
{
    const auto layOut = [this] {
        const int width = gdi::Width(ClientRect());
        grid_ = CellGrid(metrics_, width, GetColorCount());
        SetContentSizes(MM_TEXT, grid_.ContentSize());
        return width;
    };
    // A scroll bar that comes or goes changes the width, and the bars were laid out for the former.
    if (const int width = layOut(); width != gdi::Width(ClientRect())) layOut();
    ToolTip.SetToolArea(kToolId, ToolArea());
}

HPALETTE CQXColorListCtrl::PaletteFor(HDC dc)
{
    if (!gdi::IsPaletteDevice(dc)) return nullptr;
    // A palette holds a limited number of entries, so colours beyond it get none of their own.
    // CellPalette keeps ownership: the caller must not delete the handle, and a change of the
    // content ends its life.
    if (!CellPalette)
        CellPalette = gdi::PaletteOf(std::span(Items).first(std::min(GetColorCount(), gdi::kMaxPaletteSize)));
    return CellPalette.get();
}

void CQXColorListCtrl::ScrollIntoView(int index)
{
    const RECT client = ClientRect();
    const RECT shown = CellRect(index);
    // A cell whose two opposite corners are in view is wholly visible, and the list does not move.
    if (gdi::Contains(client, gdi::TopLeft(shown)) && gdi::Contains(client, {shown.right, shown.bottom}))
        return;
    // The anchor is a place in the content, so the cell is taken from the grid, without the scroll
    // offset that the test above needed.
    const RECT cell = grid_.CellRect(index);
    ScrollToAnchorPoint({cell.left, cell.top - kRoomAboveRevealedCell}, Anchor::TopLeft);
}
