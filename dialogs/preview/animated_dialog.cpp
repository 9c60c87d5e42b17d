/*
 * Keeps an edit, a scroll bar and a field of the caller's record in step for each number of an
 * effect, and plays the effect as a preview. Scrolling only writes the edit's text; the report of
 * that change leads to OnNumberChanged, which moves the bar to the field's value. Requests for a
 * preview go to preview_, which calls back through the stage: HoldsControl before a play, SetUp at
 * its start and GiveControlsBack after it if the dialog is still open. The rows and pointers are
 * filled by RunOnEffect before the dialog runs and point into its record.
 */
#include "dialogs/preview/animated_dialog.h"

#include "engine/effects/style_numbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPageStep = 10;

// The result may lie outside the range, and the caller clamps it: a page to the left from 5 gives
// -5. Codes not listed, such as SB_ENDSCROLL, leave the value unchanged.
int ScrolledValue(int value, const wnd::ScrollRequest& request, wnd::Range range)
{
    switch (request.Code) {
    case SB_LINELEFT: return value - 1;
    case SB_LINERIGHT: return value + 1;
    case SB_PAGELEFT: return value - kPageStep;
    case SB_PAGERIGHT: return value + kPageStep;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return request.Thumb;
    case SB_LEFT: return range.Min;
    case SB_RIGHT: return range.Max;
    default: return value;
    }
}

} // namespace

// The preview gets the dialog twice, as the window whose messages it handles during a play and as
// the stage that it calls back.
AnimatedDialog::AnimatedDialog(const AnimatedDialogTraits& traits, RequestDuringPlay duringPlay, HWND parent)
    : OptionDialog(traits.Dialog, parent), traits_(traits), preview_(*this, *this, duringPlay)
{
}

bool AnimatedDialog::OnInitDialog()
{
    const bool leavesFocus = OptionDialog::OnInitDialog();
    // A preview asked for while a watched control is handling a message waits until the control is
    // done with it, so the play does not run inside the control's own code.
    preview_.WatchControl(Item(traits_.StyleId));
    for (const ValueRow& row : rows_)
        preview_.WatchControl(Item(row.Controls.EditId));
    return leavesFocus;
}

bool AnimatedDialog::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message,
                         wnd::OnClicked(traits_.TransparentId, &AnimatedDialog::OnClickedTransparent),
                         wnd::On<WM_HSCROLL>(&AnimatedDialog::OnHScroll),
                         wnd::On<WM_PREVIEWREQUEST>(&AnimatedDialog::OnPreviewRequest)) ||
           OptionDialog::HandleMessage(message);
}

void AnimatedDialog::LoadEffectValues()
{
    const auto quiet = IgnoreControls();
    for (const ValueRow& row : rows_) {
        // A hidden row keeps the record's number, even one out of range.
        if (Item(row.Controls.EditId).IsShown()) row.Number.Repair(*row.Field);
        const auto bar = Item<wnd::ScrollBar>(row.Controls.BarId);
        // The range comes first, since a scroll bar limits its position to the range it has.
        bar.SetRange(row.Number.Range);
        bar.SetPosition(*row.Field);
        Numbers().ShowHeld(row.Controls.EditId);
    }
    Item<wnd::Button>(traits_.TransparentId).SetChecked(*transparent_);
    UpdateEffectControls();
}

void AnimatedDialog::UpdateEffectControls()
{
    const bool hasWand = std::ranges::count(kWandOfferedStyles, *effectStyle_) != 0;
    // IsPlaying keeps the wand off when a setting changes in the middle of a play.
    EnableGroup(IdsOf({&traits_.WandRow, 1}), hasWand && !IsPlaying());
    EnableGroup(std::array{traits_.TransparentColorId}, *transparent_ != FALSE);
}

const AnimatedDialog::ValueRow* AnimatedDialog::RowWith(int ValueControls::*control, int id) const
{
    // The member pointer chooses whether the edit's or the bar's id is compared. No match gives
    // null.
    const auto row =
        std::ranges::find(rows_, id, [&](const ValueRow& each) { return each.Controls.*control; });
    return row != rows_.end() ? &*row : nullptr;
}

void AnimatedDialog::OnNumberChanged(int editId)
{
    // Only for an edit of one of the rows, and only once its field holds the new number.
    const ValueRow* const row = RowWith(&ValueControls::EditId, editId);
    Item<wnd::ScrollBar>(row->Controls.BarId).SetPosition(*row->Field);
    OptionDialog::OnNumberChanged(editId);
}

void AnimatedDialog::OnHScroll(const wnd::ScrollRequest& request)
{
    const ValueRow* const row = RowWith(&ValueControls::BarId, GetDlgCtrlID(request.Bar));
    if (!row) return;
    // Told before the edit's text is looked at, so that a preview waiting for the release starts
    // even if that text is no number of the range.
    if (request.Code == SB_ENDSCROLL) preview_.OnControlReleased();

    const auto edit = Item<wnd::Edit>(row->Controls.EditId);
    const wnd::Range range = row->Number.Range;
    // Scrolling starts from the number shown, not from the bar's position. In a range of 1 to 100,
    // a page to the right from 97 gives 107, clamped to 100.
    const auto typed = edit.NumberIn(range);
    if (!typed) return;
    const int value = std::clamp(ScrolledValue(*typed, request, range), range.Min, range.Max);
    // The edit's report of its change does the rest.
    if (value != *typed) edit.SetSigned(value);
}

void AnimatedDialog::OnClickedTransparent()
{
    // With an automatic preview this can run a whole play before it returns. The update below is
    // still needed for when nothing played.
    Change(*transparent_, Item<wnd::Button>(traits_.TransparentId).IsChecked());
    UpdateEffectControls();
}

// OK needs no such care: a preview does not outlast the end of its dialog.
void AnimatedDialog::OnCancel()
{
    // The first Cancel during a play only stops it; the dialog stays open until a further one.
    if (preview_.IsBusy())
        preview_.Stop();
    else
        OptionDialog::OnCancel();
}

void AnimatedDialog::OnClickedPreview()
{
    if (HasPreview()) preview_.Want();
}

void AnimatedDialog::RequestPreview()
{
    if (HasAutoPreview()) preview_.Want();
}

// Disabling a bar would snatch it from the user.
bool AnimatedDialog::HoldsControl() const
{
    // A scroll bar has the mouse capture while the user drags or presses it. The preview then
    // waits for SB_ENDSCROLL.
    const HWND held = GetCapture();
    return IsChild(Handle(), held) && RowWith(&ValueControls::BarId, GetDlgCtrlID(held));
}

void AnimatedDialog::SetUp()
{
    Numbers().CheckLeftNow();
    focusedBeforePlay_ = WindowRef(IsChild(Handle(), GetFocus()) ? GetFocus() : nullptr);
    // The focus moves before the controls are disabled, as a disabled window that kept it would
    // leave the keyboard without effect. A focus outside the dialog is left alone.
    if (const auto quiet = IgnoreControls(); focusedBeforePlay_) Item(IDOK).Focus();
    EnableEffectControls(false);
    ShowStartPicture();
}

// A button that the user pressed during the play and still holds keeps the focus that the press gave it, as
// it would without a play: one that loses the focus lets go of the press, and its release is then no click.
void AnimatedDialog::GiveControlsBack()
{
    EnableEffectControls(true);
    // Narrows what was just enabled to what the current style and transparency use.
    UpdateEffectControls();
    const bool pressHeld = IsChild(Handle(), GetCapture());
    // The control may have ended up disabled, and a dialog that is not active must not pull the
    // focus from another window.
    if (focusedBeforePlay_.IsEnabled() && GetActiveWindow() == Handle() && !pressHeld)
        focusedBeforePlay_.Focus();
}
