// The base of the colour picker's models: a picture of a slice of a colour space beside a bar for the
// remaining component, with marks that show the colour and that the user drags.
#pragma once

#include "dialogs/color_picker/models/color_record.h"
#include "dialogs/color_picker/models/model_layout.h"
#include "dialogs/color_picker/models/muted_notifications.h"
#include "engine/bitmap_object.h"
#include "libraries/kernel/owners.h"
#include "platform/window/window.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>

// Each comes as a bare NMHDR.
inline constexpr UINT COLORMODEL_COLORCHANGE = 1;
inline constexpr UINT COLORMODEL_BEGINDRAG = 2;
inline constexpr UINT COLORMODEL_ENDDRAG = 3;
inline constexpr UINT COLORMODEL_RBUTTONUP = 4;

// The notification flag that stops them all.
inline constexpr UINT COLORMODEL_MUTED = NOTIFY_MUTED;

inline wnd::WindowClass ModelClass(const char* name) { return {name, CS_DBLCLKS, COLOR_BTNFACE}; }

// A model is constructed with its width and height in dialog units. Some also take the dialog kit's prepared
// picture, which they copy; given none or an empty one, they render their own.
class CQXColorModel : public wnd::Window {
public:
    // Only the top-left corner of `place` counts. Nothing is notified.
    bool CreateCtrlWindow(const RECT& place, HWND parent, int id, COLORREF color, bool visible = true);

    // Takes a colour of any space, and notifies also when it is the one shown.
    void SetColor(const ColorRecord& color);
    // In the model's own space.
    virtual ColorRecord GetColor() const = 0;

    void SetNotifyFlags(UINT flags) { NotifyFlags = flags; }
    UINT GetNotifyFlags() const { return NotifyFlags; }
    // The parent's answer; 0 without one, or while muted.
    LRESULT NotifyParent(UINT code) const;

protected:
    enum class Part { None, Picture, Bar };

    struct Description {
        const wnd::WindowClass& Class;
        PictureShape Shape = PictureShape::Field;
        // Of the blank pictures. Around a wheel or a cube it is left unpainted.
        COLORREF Fill = RGB(0, 0, 0);
        // The index of the bar's maximum among the dialog kit's limits.
        int BarLimit = DK_LIMIT_BRIGHTNESS_MAX;
    };

    // The parts that a change of colour has made look different.
    struct Repaint {
        bool Picture = false;
        bool Bar = false;
    };

    CQXColorModel(int width, int height, const Description& description, const CQXBitmap* prepared = nullptr);

    // Holds the colour and brings the pictures up to date.
    virtual Repaint TakeColor(const ColorRecord& color) = 0;

    virtual int BarValue() const = 0;
    virtual void DragBar(int value) = 0;

    // A press away from the marks and the bar.
    virtual void PressPicture(POINT point) = 0;
    virtual void DragPicture(POINT point) = 0;
    // The part whose mark lies under the point.
    virtual Part HitTestMarkers(POINT point) = 0;

    virtual void PaintParts(HDC dc);
    // With a pen that inverts and no brush.
    virtual void DrawPictureMarks(HDC dc) const = 0;

    // Takes the marks away, makes the change, shows its outcome and tells the parent.
    void ChangeColor(const std::function<Repaint()>& change);

    // For a picture that the model renders once: the picker makes all seven models and shows one, so the
    // rendering waits until the model is painted.
    void RenderPictureLater(std::function<void()> render) { pendingPicture_ = std::move(render); }

    bool HasPreparedPicture() const { return hasPreparedPicture_; }
    int BarMaximum() const { return DkGetComponentLimit(description_.BarLimit); }
    RECT BarMarkerRect() const { return BarMarkerAt(Layout, BarValue(), BarMaximum()); }
    static void DrawOutline(HDC dc, const RECT& rect);

    bool HandleMessage(wnd::Message& message) override;

    const SIZE Size;
    const ModelLayout Layout;
    CQXBitmap Picture;
    CQXBitmap Bar;

private:
    bool OnEraseBackground(HDC dc);
    void OnPaint();
    void OnLButtonDown(UINT keys, POINT point);
    void OnMouseMove(UINT keys, POINT point);
    void OnLButtonUp();
    void OnRButtonUp();

    bool AimAt(POINT point);
    void Press(POINT point);
    void DragTo(POINT point);
    void EndDrag();

    void PreparePicture();
    void FillBackground(HDC dc, const RECT& sparedPicture) const;
    void Render(HDC dc, Repaint parts);
    void XorMarks(HDC dc) const;

    const Description description_;
    std::optional<krn::ScopedNoProgress> SavedStatusCallback;
    UINT NotifyFlags = 0;
    Part DragTarget = Part::None;
    bool hasPreparedPicture_ = false;
    std::function<void()> pendingPicture_;
    bool isPictureReady_ = false; // rendered, and given its region
};
