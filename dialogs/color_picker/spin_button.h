// An up-down control that paints itself, repeats ever faster, and may have a part between its arrows by which
// the value is dragged.
#pragma once

#include "dialogs/color_picker/spin_geometry.h"
#include "platform/window/controls.h"
#include "platform/window/window.h"

#include <windows.h>

#include <optional>

// Notifications, each a bare header.
inline constexpr UINT SPIN_PRESS = 1;
inline constexpr UINT SPIN_MOUSEMOVE = 2;
inline constexpr UINT SPIN_RELEASE = 3;  // only if the position is not what it was at the press
inline constexpr UINT SPIN_SETFOCUS = 4; // also before every press

// Create it with the system's class UPDOWN_CLASSA.
class CQXSpinCtrl : public wnd::Window {
public:
    enum class DragScale { UnitPerPixel, ToScreenEdge };

    explicit CQXSpinCtrl(bool dragArea) : DragArea(dragArea) {}

    int GetSpinPos() const { return Send(UDM_GETPOS32); }
    void SetSpinPos(int position) const { Send(UDM_SETPOS32, 0, position); }
    wnd::Range GetSpinRange() const;
    void SetSpinRange(wnd::Range range) const { Send(UDM_SETRANGE32, range.Min, range.Max); }
    bool IsPressed() const { return PressedPart != Part::None; }

    DragScale DragMode = DragScale::UnitPerPixel;

protected:
    bool HandleMessage(wnd::Message& message) override;

private:
    enum class Part { None, FirstArrow, SecondArrow, Drag };

    void OnPaint();
    void OnLButtonDown(UINT keys, POINT point);
    void OnMouseMove(UINT keys, POINT point);
    void OnLButtonUp(UINT keys, POINT point);
    void OnCaptureChanged();
    void OnTimer(UINT_PTR timer);
    void OnSetFocus() { Notify(SPIN_SETFOCUS); }

    bool IsHorizontal() const { return (Style() & UDS_HORZ) != 0; }
    int Along(POINT point) const { return IsHorizontal() ? point.x : point.y; }
    // Between client coordinates and those of a vertical button, either way.
    RECT Oriented(const RECT& rect) const;
    SpinLayout Layout() const;
    Part PartAt(POINT point) const;
    void PaintFrame(HDC dc, const RECT& part, bool pushed) const;
    void PaintArrow(HDC dc, const RECT& part, ArrowTip tip, bool pushed) const;

    bool IsRepeating() const { return PressedPart == Part::FirstArrow || PressedPart == Part::SecondArrow; }
    void ArmRepeat(int ticks);

    void BeginDrag(POINT point);
    void EndDrag(POINT point);
    int DragValueAt(POINT point) const;
    void ShowDragCursor() const;

    void Notify(UINT code) const { SendToParent(NotifyHeader(code)); }

    bool DragArea;
    Part PressedPart = Part::None;
    std::optional<int> PressPos; // until the release has been reported
    int RepeatCount = 0;
    SpinDrag drag_{};
    int DragStartCoord = 0; // on the screen
    std::optional<DWORD> LastReleaseTime;
};
