// The image viewer's window, image and painting. Its mouse handling has a file of its own.
#include "dialogs/controls/image_viewer.h"

#include "dialogs/kit/kit_texts.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/work_picture.h"
#include "platform/window/cursors.h"
#include "platform/window/paint_dc.h"
#include "resources/image_viewer_ids.h"

namespace {

// A change of size moves an aligned or fitted image, so the whole window is repainted. There is no
// class background because OnPaint covers the client area itself, and erasing first would flicker.
const wnd::WindowClass kClass("CQXImageViewer", CS_HREDRAW | CS_VREDRAW, wnd::WindowClass::kNoBackground);

constexpr int kVertBarId = 1;
constexpr int kHorzBarId = 2;
constexpr SIZE kInitialContent{1, 1};
constexpr SIZE kInitialPage{100, 100};
constexpr SIZE kInitialLine{10, 10};

bool IsPaletteDisplay() { return GetDeviceCaps(gdi::ScreenDc().get(), BITSPIXEL) <= gdi::kMaxPaletteDepth; }

} // namespace

CQXImageViewer::CQXImageViewer()
    : PanCursor(wnd::ModuleCursor(IDC_VIEWER_PAN)),
      DragCursor(wnd::ModuleCursor(IDC_VIEWER_DRAG)),
      PickMarker(wnd::ModuleIcon(IDI_VIEWER_PICK_MARKER)),
      BackgroundBrush(CreateSolidBrush(GetSysColor(COLOR_WINDOW)))
{
    SmoothScroll = true;
    RubberBandZoom = true;
}

bool CQXImageViewer::Create(wnd::CreateParams params)
{
    // The bars lie over the picture.
    params.Style |= WS_CLIPCHILDREN;
    return Window::Create(kClass, params);
}

bool CQXImageViewer::SetImage(const KernelBitmap* image, KernelBitmap* previous, bool redraw)
{
    // A null image or a refusal returns before Lent or the layout changes. Lent decides whether
    // the destructor lets go of the picture or leaves it to be freed, so it has to change together
    // with the picture.
    if (!image || !Image.TakeOver(image, previous)) return false;
    Image.Lent = false;
    RefreshImage(redraw);
    return true;
}

bool CQXImageViewer::Show(PictureLoan loan, bool redraw)
{
    if (!Image.TakeOver(&loan.Picture(), nullptr)) return false;
    Image.Lent = true;
    RefreshImage(redraw);
    return true;
}

void CQXImageViewer::ReleaseImage(KernelBitmap* out, bool redraw)
{
    Image.HandOver(out);
    // Nothing is held any more, so the destructor must not hand over a second time.
    Image.Lent = false;
    if (redraw) RedrawWithBars();
}

void CQXImageViewer::RefreshImage(bool redraw)
{
    // The layout is updated without drawing, so that the window is painted once, with the new
    // sizes in place.
    UpdateImageLayout({}, {}, false);
    if (redraw) RedrawWithBars();
}

void CQXImageViewer::UpdateImageLayout(SIZE page, SIZE line, bool redraw)
{
    const EfxRegionTransform asShown;
    // The order matters: ImageRect reads RegionRect, so the bounds come before the content size,
    // and fitting the zoom needs that size.
    KrnGetRegionBounds(&Image.Bitmap, &asShown, &RegionRect);
    SetContentSizes(MM_TEXT, gdi::SizeOf(ImageRect()), page, line);
    SetZoomAnchor(Anchor::Center);
    if (ZoomToFitMode) ZoomToFit(false);
    if (redraw) RedrawWithBars();
}

RECT CQXImageViewer::ImageRect() const
{
    if (UseRegionBounds && Image.HasRegion()) return gdi::Normalised(RegionRect);
    return {0, 0, Image.GetViewWidth(), Image.GetViewHeight()};
}

RECT CQXImageViewer::GetImageClientRect() const
{
    // Only the size of ImageRect counts here; its corner is dropped and the content origin takes
    // its place. A 200 by 100 image at half size with its origin at (30, 20) covers (30, 20) to
    // (130, 70).
    return gdi::Moved(ApplyZoomToRect(gdi::RectOf(gdi::SizeOf(ImageRect()))), GetContentOrigin());
}

POINT CQXImageViewer::ClientToImage(POINT point) const
{
    // The result counts from the corner of the shown rectangle, which is the region's box when
    // region bounds are in use, not the bitmap's corner. At twice the actual size with the origin
    // at (30, 20), client point (130, 60) gives (65 - 15, 30 - 10) = (50, 20). Each term is
    // rounded on its own, so converting back can be slightly off.
    const auto unzoomed = [this](POINT zoomed) {
        return POINT{MulDiv(zoomed.x, kActualSizeZoom, ZoomPercent),
                     MulDiv(zoomed.y, kActualSizeZoom, ZoomPercent)};
    };
    return unzoomed(point) - unzoomed(GetContentOrigin());
}

POINT CQXImageViewer::ImageToClient(POINT point) const
{
    // Reverses ClientToImage: at twice the actual size and origin (30, 20), image point (50, 20)
    // comes back as (130, 60). The rectangle is empty and just carries the point through the zoom.
    return gdi::TopLeft(ApplyZoomToRect(gdi::RectAt(point, {}))) + GetContentOrigin();
}

void CQXImageViewer::SetBackgroundBrush(HBRUSH brush, bool redraw)
{
    LOGBRUSH description{};
    // A handle that cannot be described, or a copy that cannot be made, leaves the present brush
    // in use.
    if (GetObjectA(brush, sizeof description, &description) == 0) return;
    if (gdi::Brush copy{CreateBrushIndirect(&description)}) BackgroundBrush = std::move(copy);
    if (redraw && (IsImageEmpty() || IsPaletteDisplay())) RedrawWithBars();
}

void CQXImageViewer::SetScrollBarsVisible(int bars, bool show)
{
    for (const int bar : {SB_HORZ, SB_VERT}) {
        if (bars != bar && bars != SB_BOTH) continue;
        // The window style and the bar's own control are switched together, so that neither shows
        // a bar that the other lacks.
        SetStyle(bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL, show);
        GetScrollBarCtrl(bar).Show(show);
        GetScrollBarCtrl(bar).Enable(show);
    }
    // Windows keeps frame data cached, so a changed scroll style takes effect only with
    // SWP_FRAMECHANGED; the other flags leave place, size and order alone.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQXImageViewer::SetViewOptions(const ImageViewerOptions& options)
{
    if (options.Flags & VIEWER_USE_REGION_BOUNDS) UseRegionBounds = options.UseRegionBounds;
    if (options.Flags & VIEWER_PAINT_IN_REGION) Image.EnableRegionPaint(options.PaintInRegion);
    if (options.Flags & VIEWER_FRAME_REGION) Image.EnableRegionFrame(options.FrameRegion);
    // The options can change which part of the image shows and so its size, which calls for a new
    // layout and not just a repaint. Without an image they are kept for the next one.
    if (options.Flags != 0 && !IsImageEmpty()) RefreshImage(true);
}

bool CQXImageViewer::HandleMessage(wnd::Message& message)
{
    // In pan mode the scroll messages end here, even while the image is fitted to the window, so
    // the base class does not scroll by them.
    if (PanMode && (message.Id == WM_HSCROLL || message.Id == WM_VSCROLL)) {
        message.Result = TRUE;
        return true;
    }
    return wnd::Dispatch(*this, message, wnd::On<WM_CREATE>(&CQXImageViewer::OnCreate),
                         wnd::On<WM_DESTROY>(&CQXImageViewer::OnDestroy),
                         wnd::On<WM_SIZE>(&CQXImageViewer::OnSize),
                         wnd::On<WM_PAINT>(&CQXImageViewer::OnPaint),
                         wnd::On<WM_ERASEBKGND>(&CQXImageViewer::OnEraseBackground),
                         wnd::On<WM_SYSCOLORCHANGE>(&CQXImageViewer::OnSysColorChange),
                         wnd::On<WM_SETFOCUS>(&CQXImageViewer::OnSetFocus),
                         wnd::On<WM_KILLFOCUS>(&CQXImageViewer::OnKillFocus),
                         wnd::On<WM_SETCURSOR>(&CQXImageViewer::OnSetCursor),
                         wnd::On<WM_MOUSEWHEEL>(&CQXImageViewer::OnMouseWheel),
                         wnd::On<WM_LBUTTONDOWN>(&CQXImageViewer::OnLButtonDown),
                         wnd::On<WM_LBUTTONUP>(&CQXImageViewer::OnLButtonUp),
                         wnd::On<WM_RBUTTONDOWN>(&CQXImageViewer::OnRButtonDown),
                         wnd::On<WM_MOUSEMOVE>(&CQXImageViewer::OnMouseMove),
                         wnd::On<WM_TIMER>(&CQXImageViewer::OnTimer)) ||
           CQXScrollWnd::HandleMessage(message);
}

wnd::WindowRef CQXImageViewer::GetScrollBarCtrl(int bar) const
{
    // Other values, SB_BOTH among them, name no single bar and get an empty reference.
    if (bar != SB_VERT && bar != SB_HORZ) return {};
    return WindowRef((bar == SB_VERT ? VertBar : HorzBar).Handle());
}

void CQXImageViewer::NotifyParent(UINT code, LPARAM param, LPARAM data) const
{
    const ImageViewerNotify notify{.Header = NotifyHeader(code), .Param = param, .Data = data};
    SendToParent(notify.Header);
}

LRESULT CQXImageViewer::OnCreate()
{
    const auto create = [this](Window& bar, int id, DWORD style) {
        return bar.Create(
            WC_SCROLLBARA,
            {.Parent = Handle(), .Id = id, .Bounds = ClientRect(), .Style = WS_CHILD | WS_VISIBLE | style});
    };
    if (!create(VertBar, kVertBarId, SBS_VERT | SBS_RIGHTALIGN) ||
        !create(HorzBar, kHorzBarId, SBS_HORZ | SBS_BOTTOMALIGN))
        return -1;
    // Gives the scrolling code sizes that are not zero until an image brings its own.
    SetContentSizes(MM_TEXT, kInitialContent, kInitialPage, kInitialLine);
    return 0;
}

// Keeps the bars along their edges, and out of each other's way in the corner.
void CQXImageViewer::OnSize()
{
    const RECT client = ClientRect();
    // In a client area of 300 by 200 with bars 17 thick, the corner is (283, 183): the vertical
    // bar ends at 183 and the horizontal one at 283. If one is hidden, the other runs on to the
    // edge.
    const POINT corner{client.right - GetSystemMetrics(SM_CXVSCROLL),
                       client.bottom - GetSystemMetrics(SM_CYHSCROLL)};
    VertBar.SetBounds({corner.x, 0, client.right, HorzBar.IsShown() ? corner.y : client.bottom});
    HorzBar.SetBounds({0, corner.y, VertBar.IsShown() ? corner.x : client.right, client.bottom});
}

void CQXImageViewer::OnSysColorChange()
{
    RedrawNow();
    Default();
}

void CQXImageViewer::OnSetFocus()
{
    Default();
    // Another window may have had the system palette meanwhile.
    if (IsPaletteDisplay()) RedrawNow();
}

void CQXImageViewer::RedrawWithBars() const
{
    // The image may be set before the window exists, and RedrawWindow takes a null handle for the
    // desktop. The children are named because WS_CLIPCHILDREN keeps the bars out of the viewer's
    // own painting.
    if (Handle())
        RedrawWindow(Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CQXImageViewer::OnPaint()
{
    const wnd::PaintDc paint(Handle());
    if (IsImageEmpty())
        PaintEmptyView(paint.Dc());
    else
        PaintView(paint.Dc(), ImageRect(), nullptr, GetImageClientRect(), &paint.UpdateRect());
}

void CQXImageViewer::PaintEmptyView(HDC dc) const
{
    RECT client = ClientRect();
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const gdi::ScopedSelection font(dc, GetStockObject(DEFAULT_GUI_FONT));
    const gdi::ScopedBkMode transparent(dc, TRANSPARENT);
    DrawTextA(dc, DlgLoadKitString(IDS_VIEWER_NO_IMAGE).c_str(), -1, &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Builds the view in an off-screen picture and copies it over in one go, so the steps are not
// seen. The order is the stacking: background, image or face, marker, region frame. If the
// off-screen picture cannot be made, nothing is drawn.
void CQXImageViewer::PaintView(HDC dc, RECT src, RECT* srcClip, const RECT& dst, const RECT* dstClip)
{
    const RECT client = ClientRect();
    const auto view = gdi::WorkPicture::CompatibleWith(dc, gdi::SizeOf(client));
    if (!view) return;
    PaintBackground(view->Dc(), client);
    if (const KernelBitmap* face = FaceFor(dc, src, srcClip, dst))
        KrnPaintToDc(view->Dc(), face, nullptr, nullptr, &dst, dstClip, SRCCOPY);
    else
        Image.RenderToDc(view->Dc(), &src, srcClip, &dst, dstClip, FALSE);
    if (PickEnabled) PaintPickMarker(view->Dc());
    if (Image.IsRegionFrameEnabled() && Image.HasRegion()) PaintRegionFrame(view->Dc(), dst);

    const bool needsNewPalette = IsPaletteDisplay() || Image.Bitmap.BitsPerPixel == 1;
    // made is declared before palette so that it is destroyed after it: a palette must be out of
    // the device context before it is deleted.
    const gdi::Palette made(needsNewPalette ? KrnMakePaintPalette(dc, &Image.Bitmap) : nullptr);
    const gdi::ScopedPalette palette(dc, needsNewPalette ? made.get() : Image.GetPaletteObject(),
                                     gdi::PaletteRole::Foreground);
    gdi::Blit(dc, client, view->Dc(), {});
}

// Only in place of all of the image, painted whole, on a device where a picture shows the same wherever it
// lands.
const KernelBitmap* CQXImageViewer::FaceFor(HDC dc, const RECT& src, const RECT* srcClip,
                                            const RECT& dst) const
{
    // A region's box smaller than the image makes src differ from the full rectangle, so the face
    // is not asked for then.
    const bool whole = !srcClip && src == gdi::RectOf({Image.GetViewWidth(), Image.GetViewHeight()});
    if (!face_ || !whole || IsPaletteDisplay() || (Image.IsRegionPaintEnabled() && Image.HasRegion()))
        return nullptr;
    const SIZE shown = gdi::SizeOf(gdi::Normalised(dst));
    const KernelBitmap* const face = face_(dc, Image.Bitmap, shown);
    // The size must match exactly: where a 200 by 100 image shows as 100 by 50, a face of 100 by
    // 49 is refused and the image is painted.
    return face && krn::HasPixels(face) && SIZE{face->Width, face->Height} == shown ? face : nullptr;
}

void CQXImageViewer::PaintBackground(HDC dc, const RECT& area) const
{
    const gdi::ScopedSelection brush(dc, BackgroundBrush.get());
    gdi::PatternBlit(dc, area);
}

void CQXImageViewer::PaintPickMarker(HDC dc) const
{
    // Shifts the icon so that its hotspot, not its corner, lies on the point: with a hotspot at
    // (8, 8), a point at (130, 60) puts the icon at (122, 52).
    const POINT corner = ImageToClient(PickedPoint) - wnd::HotspotOf(PickMarker);
    DrawIcon(dc, corner.x, corner.y, PickMarker);
}

void CQXImageViewer::PaintRegionFrame(HDC dc, const RECT& frame) const
{
    const gdi::ScopedSelection pen(dc, GetStockObject(BLACK_PEN));
    // The hollow brush keeps Rectangle from filling over the picture inside the frame.
    const gdi::ScopedSelection brush(dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
}
