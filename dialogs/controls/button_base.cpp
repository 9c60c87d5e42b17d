#include "dialogs/controls/button_base.h"

#include "platform/gdi/blit.h"
#include "platform/scoped_value.h"
#include "platform/window/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kToolId = 1000;
constexpr char kTooltipSeparator = '\n';

bool IsInput(UINT message)
{
    constexpr UINT kInput[] = {BM_CLICK,     WM_KEYDOWN,   WM_KEYUP,     WM_LBUTTONDBLCLK, WM_LBUTTONDOWN,
                               WM_LBUTTONUP, WM_MBUTTONUP, WM_MOUSEMOVE, WM_SYSKEYDOWN,    WM_SYSKEYUP};
    return std::ranges::count(kInput, message) != 0;
}

} // namespace

std::string DlgExtractSubstring(std::string_view text, int part, char separator)
{
    if (part < 1) return {};
    for (; part > 1; --part) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    return std::string(text.substr(0, text.find(separator)));
}

void CQXButtonBase::SetStyleFlags(UINT flags, bool redraw)
{
    if (std::exchange(styleFlags_, flags) != flags && redraw) RedrawNow();
}

void CQXButtonBase::SetPushState(UINT flags, bool redraw)
{
    if (std::exchange(pushState_, flags) != flags && redraw) RedrawNow();
}

bool CQXButtonBase::ToggleState()
{
    if (!IsDropDownStyle() && !IsToggleStyle()) return false;
    const bool hasThirdState = IsToggleStyle() && (styleFlags_ & BITMAPBUTTON_STYLE_TRISTATE);
    if (!IsDown())
        SetPushState(BITMAPBUTTON_STATE_DOWN, true);
    else if (hasThirdState && !IsIndeterminate())
        SetPushState(BITMAPBUTTON_STATE_DOWN | BITMAPBUTTON_STATE_INDETERMINATE, true);
    else
        SetPushState(0, true);
    return IsDown();
}

bool CQXButtonBase::SetInputEnabled(bool enable)
{
    const bool before = IsInputEnabled();
    if (enabledMode_ == EnabledMode::Window) {
        Enable(enable);
        return before;
    }
    ownEnabled_ = enable;
    if (enabledMode_ == EnabledMode::OwnWithTabStop) SetStyle(WS_TABSTOP, enable);
    // Deaf to the mouse, the button would never let go of the capture.
    if (!enable && hot_) LeaveHover();
    if (enable != before) Invalidate();
    return before;
}

std::string CQXButtonBase::GetCaptionText() const
{
    return DlgExtractSubstring(Text(), 1, kTooltipSeparator);
}
std::string CQXButtonBase::GetTooltipText() const
{
    return DlgExtractSubstring(Text(), 2, kTooltipSeparator);
}

void CQXButtonBase::SetTooltipActive(bool active)
{
    if (!active) {
        tooltip_.Destroy();
    } else if (!tooltip_ && tooltip_.Create(Handle())) {
        RenewTool();
        tooltip_.Activate();
    }
}

void CQXButtonBase::RenewTool()
{
    if (!tooltip_) return;
    if (const std::string text = GetTooltipText(); text.empty())
        tooltip_.RemoveTool(kToolId);
    else
        tooltip_.SetTool(kToolId, ClientRect(), text);
}

void CQXButtonBase::SetCursors(HCURSOR enabled, HCURSOR disabled)
{
    enabledCursor_ = enabled;
    disabledCursor_ = disabled;
}

bool CQXButtonBase::LoadAnimation(const char* clip)
{
    animation_.Destroy();
    if (!animation_.Create(ANIMATE_CLASSA,
                           {.Parent = Handle(), .Style = WS_CHILD | WS_VISIBLE | ACS_TRANSPARENT}))
        return false;
    if (animation_.Send(ACM_OPENA, 0, clip)) return true;
    animation_.Destroy();
    return false;
}

void CQXButtonBase::FitToIdealSize()
{
    const RECT before = Bounds();
    const RECT after = gdi::RectAt(gdi::TopLeft(before), ComputeIdealSize());
    SetBounds(after);
    RECT both{};
    UnionRect(&both, &before, &after);
    Parent().Invalidate(both);
}

bool CQXButtonBase::PreTranslateMessage(MSG& message)
{
    tooltip_.Relay(message);
    return false;
}

bool CQXButtonBase::HandleMessage(wnd::Message& message)
{
    if (IsInput(message.Id) && !IsInputEnabled()) return true;
    // The system's owner-drawn button takes a second press soon after a click for a double-click, and reports
    // no click for it; a user means a press, as when the menu that the first click opened was left by a key.
    if (message.Id == WM_LBUTTONDBLCLK) message.Id = WM_LBUTTONDOWN;
    // clang-format off
    return wnd::Dispatch(*this, message,
        wnd::On<WM_KEYDOWN>(&CQXButtonBase::OnKeyDown),
        wnd::On<WM_KEYUP>(&CQXButtonBase::OnKeyUp),
        wnd::On<WM_MOUSEMOVE>(&CQXButtonBase::OnMouseMove),
        wnd::On<WM_LBUTTONDOWN>(&CQXButtonBase::OnLeftButtonDown),
        wnd::On<WM_LBUTTONUP>(&CQXButtonBase::OnLeftButtonUp),
        wnd::On<BM_CLICK>(&CQXButtonBase::OnSimulatedClick),
        wnd::On<WM_MBUTTONUP>(&CQXButtonBase::OnHoverInterrupted),
        wnd::On<WM_SYSKEYUP>(&CQXButtonBase::OnHoverInterrupted),
        wnd::On<WM_ENABLE>(&CQXButtonBase::OnHoverInterrupted),
        wnd::On<BITMAPBUTTON_CHECKLEAVE>(&CQXButtonBase::OnCheckLeave),
        wnd::On<WM_SETTEXT>(&CQXButtonBase::OnSetText),
        wnd::On<WM_SETCURSOR>(&CQXButtonBase::OnSetCursor),
        wnd::On<WM_ERASEBKGND>(&CQXButtonBase::OnEraseBackground),
        wnd::On<WM_MOVE>(&CQXButtonBase::OnMovedOrSized),
        wnd::On<WM_SIZE>(&CQXButtonBase::OnMovedOrSized),
        wnd::On<WM_SYSCOLORCHANGE>(&CQXButtonBase::OnSysColorChange),
        wnd::OnReflected<WM_DRAWITEM>(&CQXButtonBase::DrawItem),
        wnd::OnReflectedCommand(BN_CLICKED, &CQXButtonBase::HandleClick));
    // clang-format on
}

void CQXButtonBase::HandleClick()
{
    if (IsDropDownStyle()) {
        if (ParentLeavesClick(BITMAPBUTTON_DROPDOWN)) HandleDropDown();
        ToggleState();
        RedrawNow();
    } else if (IsToggleStyle() && ParentLeavesClick(BITMAPBUTTON_TOGGLE)) {
        HandleToggle();
    }
}

void CQXButtonBase::OnKeyDown(UINT key)
{
    if (key == VK_RETURN) ToggleState();
    Default();
}

void CQXButtonBase::OnKeyUp(UINT key)
{
    if (key == VK_SPACE) ToggleState();
    OnHoverInterrupted();
}

void CQXButtonBase::OnMouseMove(UINT /*keys*/, POINT point)
{
    TrackHover(ToScreen(point));
    Default();
}

void CQXButtonBase::OnLeftButtonDown()
{
    leftButtonHeld_ = true;
    OnHoverInterrupted();
}

void CQXButtonBase::OnLeftButtonUp(UINT /*keys*/, POINT point)
{
    const bool completesClick = gdi::Contains(ClientRect(), point) && wnd::Button(Handle()).IsPushed();
    if (completesClick && !simulatingClick_) ToggleForClick();
    Default();
    leftButtonHeld_ = false;
    EndHover();
}

// Windows plays BM_CLICK as a press and a release of the mouse button, which must not toggle once more.
void CQXButtonBase::OnSimulatedClick()
{
    ToggleForClick();
    const ScopedValue simulating(simulatingClick_, true);
    Default();
}

// Windows' handling of these messages may take the capture away, after which no move reports the pointer
// gone.
void CQXButtonBase::OnHoverInterrupted()
{
    Default();
    EndHover();
}

bool CQXButtonBase::OnCheckLeave()
{
    POINT pointer{};
    GetCursorPos(&pointer);
    TrackHover(pointer);
    return true;
}

LRESULT CQXButtonBase::OnSetText()
{
    const LRESULT result = Default();
    RenewTool();
    return result;
}

LRESULT CQXButtonBase::OnSetCursor()
{
    const HCURSOR cursor = IsInputEnabled() ? enabledCursor_ : disabledCursor_;
    if (!cursor) return Default();
    SetCursor(cursor);
    return TRUE;
}

LRESULT CQXButtonBase::OnEraseBackground() { return CaptureBackgroundOnce() ? TRUE : Default(); }

void CQXButtonBase::OnMovedOrSized()
{
    Default();
    if (!seeThrough_) return;
    parentBackground_.reset();
    if (!IsShown()) return;

    // The parent paints beneath the button only while that is hidden.
    const bool hadFocus = HasFocus();
    Show(false);
    UpdateWindow(Parent().Handle());
    CaptureBackgroundOnce();
    ShowWindow(Handle(), SW_SHOWNA);
    if (hadFocus) Focus();
}

void CQXButtonBase::OnSysColorChange()
{
    Default();
    Invalidate();
}

void CQXButtonBase::TrackHover(POINT screenPoint)
{
    if (!flat_ && !animation_) return;
    if (gdi::Contains(ScreenRect(), screenPoint) && IsInputEnabled())
        BeginHover();
    else
        LeaveHover();
}

void CQXButtonBase::BeginHover()
{
    constexpr UINT kOnce = 1;
    constexpr LPARAM kAllFrames = MAKELPARAM(0, -1);

    if (!leftButtonHeld_ && !HasCapture()) SetCapture(Handle());
    if (flat_ && !hot_ && !(IsIndeterminate() && HasFocus())) Invalidate();
    hot_ = true;
    if (animation_ && !std::exchange(animationPlaying_, true)) animation_.Send(ACM_PLAY, kOnce, kAllFrames);
}

void CQXButtonBase::LeaveHover()
{
    if (!leftButtonHeld_ && HasCapture()) ReleaseCapture();
    if (flat_ && hot_ && !IsIndeterminate()) Invalidate();
    hot_ = false;
    animationPlaying_ = false;
}

void CQXButtonBase::EndHover()
{
    if (!hot_ || HasCapture()) return;
    hot_ = false;
    if (flat_ && !IsIndeterminate()) Invalidate();
    Post(BITMAPBUTTON_CHECKLEAVE);
}

bool CQXButtonBase::CaptureBackgroundOnce()
{
    if (seeThrough_ && !parentBackground_ && IsWindowVisible(Parent().Handle())) CaptureParentBackground();
    return seeThrough_;
}

void CQXButtonBase::CaptureParentBackground()
{
    const RECT own = ScreenRect();
    const auto parentDc = gdi::WholeWindowDcOf(Parent().Handle());
    parentBackground_ = gdi::WorkPicture::CompatibleWith(parentDc.get(), gdi::SizeOf(own));
    if (!parentBackground_) return;
    gdi::Blit(parentBackground_->Dc(), gdi::RectOf(gdi::SizeOf(own)), parentDc.get(),
              gdi::TopLeft(own) - gdi::TopLeft(Parent().ScreenRect()));
}
