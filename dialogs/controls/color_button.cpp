/*
 * Shows a colour swatch on a bitmap button and lets the user choose another colour in the system
 * dialog. The parent is offered a click first; if it leaves it, the dialog runs with the button's
 * down state flipped, and an accepted colour is stored, redrawn and then reported to the parent.
 * Painting and notifications both read Color, so it has to be set before either.
 */
#include "dialogs/controls/color_button.h"

#include "platform/gdi/frames.h"
#include "platform/scope_exit.h"

#include <commdlg.h>

#include <array>

namespace {

constexpr int kSwatchInset = 5;
constexpr int kSwatchHeight = 22;
constexpr int kDeepestPaletteDisplay = 8;
constexpr int kCustomColorCount = 16;

} // namespace

void CQXColorPickerCtrl::SetColor(COLORREF color, bool redraw)
{
    Color = color;
    if (redraw) RedrawNow(false);
}

void CQXColorPickerCtrl::SetColorNotify(COLORREF color)
{
    SetColor(color, true);
    NotifyParent(COLORBUTTON_COLORCHANGED);
}

void CQXColorPickerCtrl::SetHelpInfo(bool contextHelp, HelpCallback helpProc, void* userData)
{
    contextHelp_ = contextHelp;
    HelpProc = helpProc;
    HelpUserData = userData;
}

LRESULT CQXColorPickerCtrl::NotifyParent(UINT code) const
{
    const ValueNotify notify{NotifyHeader(code), Color};
    return SendToParent(notify.Header);
}

bool CQXColorPickerCtrl::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(
               *this, message, wnd::On<WM_ERASEBKGND>(&CQXColorPickerCtrl::OnEraseBackground),
               wnd::On<WM_PALETTECHANGED>(&CQXColorPickerCtrl::OnPaletteChanged),
               wnd::OnNotify(0, COLORBUTTON_COLORCHANGED, &CQXColorPickerCtrl::OnChildColorChanged)) ||
           CQXBitmapButton::HandleMessage(message);
}

bool CQXColorPickerCtrl::OnEraseBackground()
{
    CaptureBackgroundOnce();
    return true;
}

void CQXColorPickerCtrl::OnPaletteChanged(HWND changer)
{
    // Realising a palette makes Windows send this message again, so answering our own change could
    // go on without end.
    if (changer == Handle() || !Palette()) return;
    const auto dc = gdi::ClientDcOf(Handle());
    if (GetDeviceCaps(dc.get(), BITSPIXEL) > kDeepestPaletteDisplay) return;
    const auto realised = SelectButtonPalette(dc.get());
    Invalidate();
}

void CQXColorPickerCtrl::PerformClick()
{
    if (ParentLeavesClick(BITMAPBUTTON_DROPDOWN)) HandleDropDown();
    RedrawNow();
}

void CQXColorPickerCtrl::HandleDropDown()
{
    const auto invertDown = [this] { SetPushState(GetPushState() ^ BITMAPBUTTON_STATE_DOWN, true); };
    // The flag is flipped, not set, so the second flip on leaving, even by an exception, puts back
    // the state found on entry, provided that nothing else changed it meanwhile.
    invertDown();
    const ScopeExit restore(invertDown);
    RunColorPicker();
}

void CQXColorPickerCtrl::RunColorPicker() { RunSystemColorDialog(); }

void CQXColorPickerCtrl::RunSystemColorDialog()
{
    // The dialog reads and writes 16 entries through this pointer, so the array may not be
    // shorter. Being local, it starts out white at each opening.
    std::array<COLORREF, kCustomColorCount> customColors{};
    customColors.fill(RGB(255, 255, 255));
    CHOOSECOLORA choice{.lStructSize = sizeof choice,
                        .hwndOwner = GetAncestor(Handle(), GA_ROOT),
                        .lpCustColors = customColors.data()};
    if (ChooseColorA(&choice)) SetColorNotify(choice.rgbResult);
}

SIZE CQXColorPickerCtrl::GetArrowPartSize() const
{
    const SIZE arrow = CQXBitmapButton::GetArrowPartSize();
    return {arrow.cx, arrow.cy + kSwatchHeight};
}

void CQXColorPickerCtrl::PaintFace(HDC dc, UINT state, const RECT& rect)
{
    const RECT face = FaceOf(rect);
    // The background goes first because the other parts are drawn over it.
    PaintBackground(dc, state, rect);
    PaintArrow(dc, state, rect);
    PaintSwatch(dc, state,
                gdi::Inflated({rect.left, rect.top, face.right, rect.bottom}, -kSwatchInset, -kSwatchInset));
    PaintFocusCue(dc, state, rect, LayoutParts(state, face).Image);
}

void CQXColorPickerCtrl::PaintSwatch(HDC dc, UINT state, RECT rect) const
{
    if (IsDown() || (state & ODS_SELECTED)) rect = gdi::Moved(rect, kPressedOffset);
    gdi::Frame(dc, rect, GetSysColor(COLOR_BTNSHADOW));
    // Without a colour, or when disabled, the swatch is just its frame. Filling one pixel further
    // in keeps that frame visible.
    if (Color != kNoColor && !(state & ODS_DISABLED)) gdi::FillSolid(dc, gdi::Inflated(rect, -1, -1), Color);
}
