// A child window that zooms and scrolls content of a given size. It draws nothing: a derived class paints the
// content at GetContentOrigin.
#pragma once

#include "dialogs/controls/scroll_geometry.h"
#include "platform/window/window.h"

#include <windows.h>

// Asks the parent, with a RECT to fill, for the client area to lay the bars out in. 0 declines.
inline constexpr UINT WM_RECALCPARENT = 0x0368;

// The place in the window that keeps its point of the content while the zoom changes.
enum class Anchor { Default, TopLeft, Bottom, Center };

// SB_LINEUP and its like, for each axis.
struct ScrollCodes {
    static constexpr BYTE kNone = 0xFF;

    BYTE Horizontal = kNone;
    BYTE Vertical = kNone;
};

// A parameter named `bar` is SB_HORZ or SB_VERT.
class CQXScrollWnd : public wnd::Window {
public:
    enum class Adjust { Border, Outside };

    // In logical units. A page of 0 is a tenth of the content, and a line of 0 a tenth of the page.
    void SetContentSizes(int mapMode, SIZE total, SIZE page = {}, SIZE line = {});
    void SetContentAlignment(ContentAlignment alignment);
    // In client coordinates. A context's viewport is scaled by the zoom on the way.
    POINT GetContentOrigin(HDC dc = nullptr) const;
    // The window's rectangle for a client area: with its border, or with the bars that the content needs.
    RECT CalcWindowRect(RECT client, Adjust adjust) const;

    int GetZoomPercent() const { return ZoomPercent; }
    // These two answer the previous zoom.
    int SetZoomPercent(int percent, Anchor anchor, bool redraw);
    int ZoomToFit(bool redraw);
    void SetZoomAnchor(Anchor anchor) { ZoomAnchor = Resolved(anchor); }
    RECT ApplyZoomToRect(const RECT& rect) const { return ZoomedRect(rect, ZoomPercent); }

    // Anchor points are logical points of the content.
    POINT GetAnchorPoint(Anchor anchor) const;
    void ScrollToAnchorPoint(POINT point, Anchor anchor);
    POINT GetScrollOffset() const { return {ScrollPos(SB_HORZ), ScrollPos(SB_VERT)}; }
    void ScrollToDevicePos(POINT offset);

    // These answer whether the content moved or, without `doScroll`, would have.
    virtual bool HandleScrollCode(ScrollCodes codes, int thumb, bool doScroll);
    virtual bool ScrollContentBy(POINT distance, bool doScroll);
    // Plays a line or a page in steps, and handles no messages meanwhile.
    virtual bool SmoothScrollBy(ScrollCodes codes, int thumb, bool doScroll);
    bool ScrollByWheel(int delta);
    // False for a key that does not scroll.
    virtual bool HandleScrollKey(UINT key);

    void ApplyMapMode(HDC dc) const;
    // Readies a context for drawing the content in its logical units.
    virtual void PrepareViewDC(HDC dc, bool printing) const;
    virtual void PaintOutsideArea(HDC dc, HBRUSH brush) const;

    bool PreTranslateMessage(MSG& message) override;

    bool SmoothScroll = false; // a page is scrolled in steps
    int StepsPerLine = 4;
    int StepsPerPage = 12;
    DWORD StepDelay = 10;       // the least milliseconds from one step to the next
    bool ZoomToFitMode = false; // the zoom follows the window's size, and there is no rubber band
    bool RubberBandZoom = false;
    bool KeyboardScroll = true;

protected:
    bool HandleMessage(wnd::Message& message) override;
    void OnLButtonDown(UINT keys, POINT point);

    // A control to be driven in place of the window's own bar.
    virtual wnd::WindowRef GetScrollBarCtrl(int /*bar*/) const { return {}; }
    void RecalcScrollBars();

    int MapMode = 0; // until the content's sizes are set
    SIZE TotalLog{};
    POINT WindowOrg{};
    SIZE TotalDev{}; // at the present zoom
    SIZE PageDev{};  // at a zoom of 100, as is the line
    SIZE LineDev{};
    int ZoomPercent = kActualSizeZoom;
    Anchor ZoomAnchor = Anchor::TopLeft;
    ContentAlignment Alignment = ContentAlignment::TopLeft;

private:
    void OnHScroll(const wnd::ScrollRequest& request);
    void OnVScroll(const wnd::ScrollRequest& request);
    bool OnMouseWheel(UINT keys, int delta, POINT point);
    LRESULT OnMouseActivate();
    void OnWindowPosChanged(const WINDOWPOS& change);

    Anchor Resolved(Anchor anchor) const { return anchor == Anchor::Default ? ZoomAnchor : anchor; }
    SIZE ClientSize() const;
    POINT Converted(POINT point, int zoom, decltype(&LPtoDP) convert) const;
    SIZE DeviceSize(SIZE logical, int zoom) const;
    void ZoomInto(const RECT& band);

    SIZE MeasureScrollBars() const;
    SIZE GetClientSizeWithoutBars() const;
    void LayOutBars(SIZE client, SIZE bars);
    void UpdateBar(int bar, bool needed, int page);
    // Enabled or not.
    bool HasBar(int bar) const;
    bool CanScroll(int bar) const;
    SCROLLINFO ScrollInfo(int bar) const;
    int ScrollPos(int bar) const { return ScrollInfo(bar).nPos; }
    void SetBar(int bar, SCROLLINFO info);
    int ScrollableBy(int bar, int distance) const;
    bool ScrollOneStep(int bar, BYTE lineCode, int step, bool doScroll);

    bool InsideSmoothScroll = false;
    bool InsideUpdate = false;
};
