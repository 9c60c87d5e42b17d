// A child window that shows an image, zoomed and scrolled. It can be panned with the left button, have a
// point picked with the right one, and tells its parent where the pointer is.
#pragma once

#include "dialogs/controls/scroll_window.h"
#include "engine/bitmap_object.h"
#include "platform/gdi/handles.h"

#include <windows.h>

#include <functional>

struct ImageViewerNotify {
    NMHDR Header;
    LPARAM Param;
    LPARAM Data;
};
static_assert(sizeof(ImageViewerNotify) == 20);

inline constexpr UINT IMAGEVIEWER_PANSTART = 1;
inline constexpr UINT IMAGEVIEWER_PANEND = 2;
// Param points to the POINT that the mouse moved by, Data to the new anchor point.
inline constexpr UINT IMAGEVIEWER_PANMOVE = 3;
// Param is a ViewerButton, Data points to the client POINT.
inline constexpr UINT IMAGEVIEWER_MOUSEOVER = 4;
inline constexpr UINT IMAGEVIEWER_MOUSELEAVE = 5;
// Param points to the image POINT.
inline constexpr UINT IMAGEVIEWER_PICKPOINT = 6;

enum ViewerButton { VIEWER_BUTTON_NONE = 1, VIEWER_BUTTON_LEFT, VIEWER_BUTTON_RIGHT };

// ImageViewerOptions::Flags: the values that are meant.
inline constexpr UINT VIEWER_USE_REGION_BOUNDS = 1;
inline constexpr UINT VIEWER_PAINT_IN_REGION = 2;
inline constexpr UINT VIEWER_FRAME_REGION = 4;

struct ImageViewerOptions {
    UINT Flags;
    bool UseRegionBounds;
    bool PaintInRegion;
    bool FrameRegion;
};

// A picture that stays its lender's while a viewer shows it. Only one that lives on can be lent, so a
// temporary cannot, and the lender keeps it until the viewer shows another or is gone.
class PictureLoan {
public:
    explicit PictureLoan(const KernelBitmap& picture) : picture_(picture) {}
    PictureLoan(const KernelBitmap&&) = delete;

    const KernelBitmap& Picture() const { return picture_; }

private:
    const KernelBitmap& picture_;
};

class CQXImageViewer : public CQXScrollWnd {
public:
    CQXImageViewer();

    bool Create(wnd::CreateParams params);

    // These move records, not pixels. An image given by SetImage becomes the viewer's, which frees it when
    // it is destroyed unless it was released before; a lent one it never frees.
    virtual bool SetImage(const KernelBitmap* image, KernelBitmap* previous, bool redraw);
    bool Show(PictureLoan loan, bool redraw);
    virtual void ReleaseImage(KernelBitmap* out, bool redraw);
    virtual bool IsImageEmpty() const { return Image.IsEmpty(); }
    void RefreshImage(bool redraw);
    virtual void UpdateImageLayout(SIZE page, SIZE line, bool redraw);

    // Asked at each paint for a picture to show in place of the image, as large as the image shows: one made
    // from it, or another in its place. An answer of another size, or none, leaves the image to be painted.
    using Face = std::function<const KernelBitmap*(HDC dc, const KernelBitmap& image, SIZE shown)>;
    void SetFace(Face face) { face_ = std::move(face); }

    RECT GetImageClientRect() const;
    POINT ClientToImage(POINT point) const;
    POINT ImageToClient(POINT point) const;

    // The viewer makes a brush of its own like it.
    void SetBackgroundBrush(HBRUSH brush, bool redraw);
    // SB_HORZ, SB_VERT or SB_BOTH.
    void SetScrollBarsVisible(int bars, bool show);
    void EnablePanMode(bool enable) { PanMode = enable; }
    void EnableWheelScroll(bool enable) { WheelScroll = enable; }
    void SetViewOptions(const ImageViewerOptions& options);

    bool PickEnabled = false;
    bool UseDefaultCursor = true; // otherwise the parent's cursor stays, where the hand does not show

protected:
    virtual void PaintBackground(HDC dc, const RECT& area) const;
    virtual void PaintRegionFrame(HDC dc, const RECT& frame) const;
    virtual void PaintView(HDC dc, RECT src, RECT* srcClip, const RECT& dst, const RECT* dstClip);

    bool HandleMessage(wnd::Message& message) override;
    wnd::WindowRef GetScrollBarCtrl(int bar) const override;
    void NotifyParent(UINT code, LPARAM param = 0, LPARAM data = 0) const;

private:
    LRESULT OnCreate();
    void OnDestroy() { StopHoverTimer(); }
    void OnSize();
    void OnPaint();
    bool OnEraseBackground() { return true; }
    void OnSysColorChange();
    void OnSetFocus();
    void OnKillFocus();
    LRESULT OnSetCursor();
    bool OnMouseWheel(UINT keys, int delta, POINT point);
    void OnLButtonDown(UINT keys, POINT point);
    void OnLButtonUp();
    void OnRButtonDown(UINT keys, POINT point);
    void OnMouseMove(UINT keys, POINT point);
    void OnTimer(UINT_PTR timer);

    RECT ImageRect() const;
    void PaintEmptyView(HDC dc) const;
    const KernelBitmap* FaceFor(HDC dc, const RECT& src, const RECT* srcClip, const RECT& dst) const;
    void PaintPickMarker(HDC dc) const;
    void RedrawWithBars() const;
    bool IsPanActive() const { return PanMode && !ZoomToFitMode; }
    void PanTo(POINT point);
    bool IsOverImage(POINT point) const;
    void EndHover();
    void StopHoverTimer();

    // An image that is only lent is forgotten, not freed, as the viewer goes.
    class ShownImage : public CQXBitmap {
    public:
        ~ShownImage() override
        {
            if (Lent) HandOver(nullptr);
        }
        bool Lent = false;
    };

    wnd::Window VertBar;
    wnd::Window HorzBar;
    ShownImage Image;
    bool PanMode = false;
    bool Panning = false;
    POINT LastPoint{};
    bool WheelScroll = true;
    HCURSOR PanCursor;
    HCURSOR DragCursor;
    UINT_PTR HoverTimer = 0;
    POINT PickedPoint{};
    HICON PickMarker;
    gdi::Brush BackgroundBrush;
    bool UseRegionBounds = true; // an image with a region shows just the box around that region
    RECT RegionRect{};
    bool Hovering = false;
    Face face_;
};
