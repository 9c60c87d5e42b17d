/*
 * Shows a colour in a swatch beside the button's drop-down arrow and has the user replace it. A
 * click that the parent leaves to the button holds it down while the picker runs, and a picker
 * that fails gives way to the system's colour dialog. Whichever dialog is accepted, the new colour
 * is stored before the parent is notified, so that a parent that reads it back gets the new one.
 * The picker's model and display are kept for its next opening.
 */
#include "dialogs/color_picker/color_button.h"

#include "dialogs/color_picker/picker_dialog.h"
#include "platform/gdi/frames.h"
#include "platform/gdi/palettes.h"
#include "platform/scope_exit.h"

#include <commdlg.h>

#include <array>

namespace {

constexpr int kSwatchInset = 5;
constexpr int kSwatchHeight = 22;
constexpr int kCustomColorCount = 16;
constexpr UINT kPickerParts = COLORPICKER_SHOW_OLDCOLOR | COLORPICKER_SHOW_NEWCOLOR | COLORPICKER_SHOW_NAME;

// IDOK with the choice in the record, IDCANCEL, or a failure.
int ShowPicker(HWND owner, ColorPickerParams& params, HelpCallback helpProc, void* helpUserData)
{
    CQXColorPickerDlg picker(owner);
    picker.SetHelpCallback(helpProc);
    picker.SetHelpUserData(helpUserData);
    // This code goes back unchanged: the caller takes whatever is neither IDOK nor IDCANCEL as a
    // failure and turns to the system's dialog.
    if (const int result = picker.SetParams(params); result != RESULT_SUCCESS) return result;
    const int end = picker.DoModal();
    if (end == IDOK) picker.GetResult(params);
    return end;
}

} // namespace

CQXColorPickerCtrl::CQXColorPickerCtrl()
    : ModelFlag(COLORPICKER_MODEL_RGB), DisplayFlag(COLORPICKER_DISPLAY_RGB)
{
}

void CQXColorPickerCtrl::SetColor(COLORREF color, bool redraw)
{
    Color = color;
    // Without a redraw the old colour stays on the screen until the next painting. The parent
    // hears nothing either way.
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
    // The handlers named here come first; the base class gets a message only when none of them has
    // handled it.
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
    // A window that answered its own change by realising its palette again would set off the next
    // such message, without end.
    if (changer == Handle() || !Palette()) return;
    const auto dc = gdi::ClientDcOf(Handle());
    if (!gdi::IsPaletteDevice(dc.get())) return;
    const auto realised = SelectButtonPalette(dc.get());
    Invalidate();
}

void CQXColorPickerCtrl::PerformClick()
{
    // The parent is asked first. If it takes the click itself, no picker opens, but the button is
    // still redrawn.
    if (ParentLeavesClick(BITMAPBUTTON_DROPDOWN)) HandleDropDown();
    RedrawNow();
}

void CQXColorPickerCtrl::HandleDropDown()
{
    // Flips the one bit, so that the same call presses the button and later releases it. The
    // second call runs on leaving the scope, also when the picker throws.
    const auto invertDown = [this] { SetPushState(GetPushState() ^ BITMAPBUTTON_STATE_DOWN, true); };
    invertDown();
    const ScopeExit restore(invertDown);
    RunColorPicker();
}

void CQXColorPickerCtrl::RunColorPicker()
{
    const UINT offered = OfferedPickerFlags();
    ColorPickerParams params{.Color = Color,
                             .ModelFlag = ModelFlag,
                             .DisplayFlag = DisplayFlag,
                             .Flags =
                                 offered | kPickerParts | (contextHelp_ ? COLORPICKER_SHOW_CONTEXTHELP : 0)};
    // With no model on offer the picker is not even built; the code set instead leads to the
    // system's dialog below.
    const int end =
        offered != 0 ? ShowPicker(Handle(), params, HelpProc, HelpUserData) : RESULT_COLOR_NOT_READY;
    if (end == IDOK) {
        ModelFlag = params.ModelFlag;
        DisplayFlag = params.DisplayFlag;
        // Stored without a redraw of its own, since the click ends with one.
        Color = params.Color;
        NotifyParent(COLORBUTTON_COLORCHANGED);
    } else if (end != IDCANCEL && Handle()) {
        // A cancelled picker must not bring up a second dialog, and a button whose window has gone
        // while the picker ran has nothing to own one.
        RunSystemColorDialog();
    }
}

void CQXColorPickerCtrl::RunSystemColorDialog()
{
    // ChooseColor reads and writes 16 entries here, so the array must have that size and outlive
    // the call. It starts white each time: custom colours are not kept from one opening to the
    // next.
    std::array<COLORREF, kCustomColorCount> customColors{};
    customColors.fill(RGB(255, 255, 255));
    CHOOSECOLORA choice{.lStructSize = sizeof choice,
                        .hwndOwner = GetAncestor(Handle(), GA_ROOT),
                        .lpCustColors = customColors.data()};
    // A cancelled dialog returns FALSE, and the colour stays without a notification.
    if (ChooseColorA(&choice)) SetColorNotify(choice.rgbResult);
}

SIZE CQXColorPickerCtrl::GetArrowPartSize() const
{
    const SIZE arrow = CQXBitmapButton::GetArrowPartSize();
    // The swatch's height is asked for on top of the arrow's.
    return {arrow.cx, arrow.cy + kSwatchHeight};
}

void CQXColorPickerCtrl::PaintFace(HDC dc, UINT state, const RECT& rect)
{
    const RECT face = FaceOf(rect);
    PaintBackground(dc, state, rect);
    PaintArrow(dc, state, rect);
    // The swatch spans the face's width but the whole height of the button, less 5 pixels on each
    // side.
    PaintSwatch(dc, state,
                gdi::Inflated({rect.left, rect.top, face.right, rect.bottom}, -kSwatchInset, -kSwatchInset));
    PaintFocusCue(dc, state, rect, LayoutParts(state, face).Image);
}

void CQXColorPickerCtrl::PaintSwatch(HDC dc, UINT state, RECT rect) const
{
    if (IsDown() || (state & ODS_SELECTED)) rect = gdi::Moved(rect, kPressedOffset);
    gdi::Frame(dc, rect, GetSysColor(COLOR_BTNSHADOW));
    // The frame is drawn in any case; without a colour, or disabled, it stays empty.
    if (Color != kNoColor && !(state & ODS_DISABLED)) gdi::FillSolid(dc, gdi::Inflated(rect, -1, -1), Color);
}
