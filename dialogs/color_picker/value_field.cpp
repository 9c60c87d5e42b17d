#include "dialogs/color_picker/value_field.h"

#include "dialogs/kit/dialog_units.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

const wnd::WindowClass kClass("QXValueComboClass", 0, COLOR_BTNFACE);

int SpinWidth()
{
    constexpr int kDialogUnits = 10;

    int width = kDialogUnits;
    int height = 0;
    DlgDluToPixels(&width, &height);
    return width;
}

gdi::Font MakeEditFont()
{
    constexpr int kPoints = 8;
    constexpr int kPointsPerInch = 72;

    const int pixelsPerInch = GetDeviceCaps(gdi::ScreenDc().get(), LOGPIXELSY);
    LOGFONTA font{.lfHeight = -MulDiv(kPoints, pixelsPerInch, kPointsPerInch), .lfWeight = FW_THIN};
    lstrcpynA(font.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    return gdi::Font(CreateFontIndirectA(&font));
}

// The digits of the longer bound, its sign, and one to spare for typing before deleting.
int TextLimit(wnd::Range range)
{
    const auto digits = std::to_string(std::max(std::llabs(range.Min), std::llabs(range.Max))).size();
    return static_cast<int>(digits) + (range.Min < 0 ? 1 : 0) + 1;
}

// A text without digits is 0.
int NumberIn(const std::string& text)
{
    constexpr int kDecimal = 10;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, kDecimal));
}

} // namespace

bool CQXValueCombo::CreateCtrlWindow(HWND parent, const RECT& bounds, int id, UINT notifyFlags)
{
    NotifyFlags = notifyFlags;
    return Create(kClass, {.Parent = parent, .Id = id, .Bounds = bounds, .ExStyle = WS_EX_CONTROLPARENT});
}

int CQXValueCombo::GetValue() const { return NumberIn(NumberEdit.Text()); }

int CQXValueCombo::SettledValue() const
{
    // The text is read once: each read is a message through the edit's two subclasses.
    const std::string text = NumberEdit.Text();
    if (text.empty()) return range_.Min;
    return std::max(range_.Min, std::min(NumberIn(text), range_.Max));
}

// Each change of a window's text costs a trip to the window server, so the same text is left as it is.
void CQXValueCombo::SetValue(int value)
{
    const std::string text = std::to_string(value);
    if (NumberEdit.Text() != text) {
        NumberEdit.ReplaceText(text);
    } else {
        // What the edit's report of the change would have done: the range may have moved under the number.
        OnEditChange();
        NumberEdit.PlaceCaret(static_cast<int>(text.size()));
    }
    NumberSpin.SetSpinPos(value);
}

void CQXValueCombo::Preset(wnd::Range range, int value)
{
    if (Handle()) return;
    range_ = range;
    CurrentValue = value;
}

void CQXValueCombo::SetValueRange(wnd::Range range)
{
    range_ = range;
    ApplyRange();
    NumberSpin.SetSpinPos(CurrentValue);
}

void CQXValueCombo::SetValueRange(wnd::Range range, int value)
{
    range_ = range;
    ApplyRange();
    SetValue(value);
}

void CQXValueCombo::ClampValue()
{
    if (range_.Contains(GetValue())) return;
    // Typing has reported the bound already, unless the range moved under the number.
    const int reported = std::exchange(CurrentValue, SettledValue());
    SetValue(CurrentValue);
    if (CurrentValue != reported) Notify(VALUECOMBO_CHANGE);
}

bool CQXValueCombo::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(
        *this, message, wnd::On<WM_CREATE>(&CQXValueCombo::OnCreate),
        wnd::On<WM_DESTROY>(&CQXValueCombo::OnDestroy), wnd::On<WM_SIZE>(&CQXValueCombo::OnSize),
        wnd::On<WM_ENABLE>(&CQXValueCombo::OnEnable), wnd::On<WM_KILLFOCUS>(&CQXValueCombo::OnKillFocus),
        wnd::OnCommand(kEditId, EN_CHANGE, &CQXValueCombo::OnEditChange),
        wnd::OnNotify(kEditId, NUMEDIT_KILLFOCUS, &CQXValueCombo::OnEditKillFocus),
        wnd::OnNotify(kSpinId, SPIN_RELEASE, &CQXValueCombo::OnSpinRelease),
        wnd::OnNotify(kSpinId, SPIN_SETFOCUS, &CQXValueCombo::OnSpinSetFocus),
        wnd::OnNotify(kSpinId, UDN_DELTAPOS, &CQXValueCombo::OnSpinStep),
        wnd::On<WM_HELP>(&CQXValueCombo::OnHelp));
}

void CQXValueCombo::OnAttached()
{
    SetExStyle(WS_EX_CONTROLPARENT);
    CreateChildren(1);
    Show();
}

LRESULT CQXValueCombo::OnCreate() { return CreateChildren(0) ? 0 : -1; }

void CQXValueCombo::OnDestroy()
{
    // The spin first, since it has subclassed its buddy.
    NumberSpin.Destroy();
    NumberEdit.Destroy();
    Default();
}

void CQXValueCombo::OnSize(SIZE size)
{
    Default();
    const int spinLeft = size.cx - spinSize_.cx;
    NumberEdit.SetBounds({0, 0, spinLeft - 1, size.cy});
    NumberSpin.SetBounds(gdi::RectAt({spinLeft, 0}, spinSize_));
}

void CQXValueCombo::OnEnable(bool enabled)
{
    NumberEdit.Enable(enabled);
    NumberSpin.Enable(enabled);
    Default();
    RedrawNow();
}

void CQXValueCombo::OnKillFocus()
{
    ClampValue();
    Notify(VALUECOMBO_EDITEND);
    Default();
}

// The number that leaving would give is reported while the text is still beyond the range or empty, so that
// what the parent shows of it is what it ends as.
void CQXValueCombo::OnEditChange()
{
    const int value = SettledValue();
    if (value == CurrentValue) return;
    CurrentValue = value;
    Notify(VALUECOMBO_CHANGE);
}

void CQXValueCombo::SettleValue()
{
    ClampValue();
    // A lone minus, a pasted "1-2" or leading zeros read as a number that the text does not show. The spin
    // takes the minimum too, since the up-down control read the empty text as 0.
    if (const std::string text = NumberEdit.Text(); text.empty())
        SetValue(range_.Min);
    else if (text != std::to_string(GetValue()))
        SetValue(GetValue());
    // Enter can end the dialog while the spin is still held, and its number would never be reported.
    if (changeHeldBack_) Report(VALUECOMBO_CHANGE);
}

void CQXValueCombo::OnEditKillFocus()
{
    SettleValue();
    Notify(VALUECOMBO_EDITEND);
}

// The spin's press and drag read its position, which the up-down control takes from the text only while that
// is a number in range.
void CQXValueCombo::OnSpinSetFocus()
{
    SettleValue();
    NumberEdit.Focus();
}

// An arrow key or a press steps from the position; a text beyond the range left it at the last number that
// was in range.
LRESULT CQXValueCombo::OnSpinStep()
{
    SettleValue();
    return 0;
}

// The parent knows the field by its own id; the edit's and the spin's are the same in every field.
bool CQXValueCombo::OnHelp(const HELPINFO& info)
{
    HELPINFO ours = info;
    if (info.iContextType == HELPINFO_WINDOW) {
        ours.iCtrlId = Id();
        ours.hItemHandle = Handle();
    }
    return Parent().Send(WM_HELP, 0, &ours) != 0;
}

void CQXValueCombo::OnSpinRelease()
{
    if (NotifyFlags & VALUECOMBO_HOLD_WHILE_SPINNING) Notify(VALUECOMBO_CHANGE);
}

bool CQXValueCombo::CreateChildren(int margin)
{
    const RECT client = ClientRect();
    spinSize_ = {SpinWidth() + margin, client.bottom};
    const int spinLeft = client.right - spinSize_.cx;
    // With its number already, which the spin then finds there: each change of a window's text afterwards
    // costs a trip to the window server.
    const std::string text = std::to_string(CurrentValue);
    const bool created =
        NumberEdit.Create(WC_EDITA, {.Parent = Handle(),
                                     .Id = kEditId,
                                     .Bounds = {0, 0, spinLeft, client.bottom},
                                     .Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                     .ExStyle = WS_EX_CLIENTEDGE,
                                     .Text = text.c_str()}) &&
        NumberSpin.Create(UPDOWN_CLASSA, {.Parent = Handle(),
                                          .Id = kSpinId,
                                          .Bounds = {spinLeft, 0, client.right - margin, client.bottom},
                                          .Style = WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS |
                                                   UDS_NOTHOUSANDS});
    if (!created) return false;

    EditFont = MakeEditFont();
    NumberEdit.SetFont(EditFont.get());
    NumberEdit.SetNumericOnly(true);
    NumberSpin.DragMode = CQXSpinCtrl::DragScale::ToScreenEdge;
    const auto quiet = IgnoreControls();
    NumberSpin.Send(UDM_SETBUDDY, NumberEdit.Handle());
    ApplyRange();
    NumberSpin.SetSpinPos(CurrentValue);
    return true;
}

void CQXValueCombo::ApplyRange()
{
    NumberSpin.SetSpinRange(range_);
    NumberEdit.AsEdit().LimitText(TextLimit(range_));
    NumberEdit.SetAllowNegative(range_.Min < 0 || range_.Max < 0);
}

void CQXValueCombo::Notify(UINT code)
{
    if (NotifyFlags & VALUECOMBO_MUTED) return;
    if ((NotifyFlags & VALUECOMBO_HOLD_WHILE_SPINNING) && NumberSpin.IsPressed()) {
        changeHeldBack_ = changeHeldBack_ || code == VALUECOMBO_CHANGE;
        return;
    }
    Report(code);
}

void CQXValueCombo::Report(UINT code)
{
    if (NotifyFlags & VALUECOMBO_MUTED) return;
    if (code == VALUECOMBO_CHANGE) changeHeldBack_ = false;
    const ValueNotify notify{NotifyHeader(code), static_cast<DWORD>(CurrentValue)};
    SendToParent(notify.Header);
}
