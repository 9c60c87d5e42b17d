// A scrolling grid of colours to select from. A tooltip gives the components of the one under the pointer.
#pragma once

#include "dialogs/color_picker/cell_grid.h"
#include "dialogs/controls/scroll_window.h"
#include "platform/gdi/handles.h"
#include "platform/window/tooltip.h"

#include <windows.h>

#include <optional>
#include <vector>

// Notifications, each a bare header.
inline constexpr UINT COLORLIST_HOVER = 1;
inline constexpr UINT COLORLIST_SELCHANGE = 2; // also when a click leaves the selection as it was
inline constexpr UINT COLORLIST_DBLCLK = 3;
inline constexpr UINT COLORLIST_CONTENTCHANGE = 4;
inline constexpr UINT COLORLIST_BEGINDRAG = 5; // at every move of the drag
inline constexpr UINT COLORLIST_ENDDRAG = 6;
inline constexpr UINT COLORLIST_RBUTTONUP = 7;

// An operation that is given an index out of range answers false and changes nothing.
class CQXColorListCtrl : public CQXScrollWnd {
public:
    static constexpr int kNoSelection = -1;

    bool CreateCtrlWindow(const char* text, const RECT& bounds, HWND parent, int id);

    // These three clear the selection.
    bool InsertColor(COLORREF color, int index);
    bool RemoveColor(int index);
    void RemoveAllColors();
    int GetColorCount() const { return static_cast<int>(Items.size()); }
    std::optional<COLORREF> GetColorAt(int index) const;

    // In the order of their selection.
    const std::vector<int>& GetSelection() const { return Selection; }
    // Selects one cell, or none, and scrolls it into view.
    bool SelectColor(int index);
    void ResetSelection();

    // For the next layout.
    void SetCellMetrics(CellMetrics metrics) { metrics_ = metrics; }
    void EnableMultiSelect(bool enable) { MultiSelect = enable; }
    // The list only reports the drag: moving the colours is left to its parent.
    void EnableDragReorder(bool enable) { DragReorder = enable; }
    void SetupTooltip(bool on);

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool HandleMessage(wnd::Message& message) override;

private:
    static constexpr UINT kToolId = 1;

    void OnCreate();
    void OnSize();
    void OnPaint();
    void OnPaletteChanged(HWND changer);
    void OnMouseMove(UINT keys, POINT point);
    void OnTimer();
    void OnLeftButtonDown(UINT keys, POINT point);
    void OnLeftButtonUp();
    void OnDoubleClick();
    void OnRightButtonUp();

    void OnContentChanged();
    void LayoutCells();
    // In client coordinates.
    RECT CellRect(int index) const { return gdi::Moved(grid_.CellRect(index), -GetScrollOffset()); }
    std::optional<int> CellAt(POINT point) const { return grid_.CellAt(point + GetScrollOffset()); }
    RECT ToolArea() const { return gdi::Inflated(ClientRect(), -grid_.LeftMargin(), 0); }
    // None on a display that needs none.
    HPALETTE PaletteFor(HDC dc);

    void Hover(std::optional<int> index);
    bool IsSelected(int index) const;
    void SelectByClick(int index, UINT keys);
    void ScrollIntoView(int index);
    void ContinueDrag();
    void EndDrag();
    void Notify(UINT code) const { SendToParent(NotifyHeader(code)); }

    std::vector<COLORREF> Items;
    std::vector<int> Selection;
    std::optional<int> HoverIndex;
    CellMetrics metrics_;
    CellGrid grid_{metrics_, 0, 0};
    bool MultiSelect = true;
    bool DragReorder = true;
    bool DragArmed = false;
    bool ReclickPending = false; // a click has hit a selected cell and left the selection alone
    wnd::Tooltip ToolTip;
    gdi::Palette CellPalette; // of the present colours, made when it is first needed
};
