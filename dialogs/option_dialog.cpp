/*
 * Runs a modal dialog that edits its caller's settings in place, and turns the way it ended into a
 * result code. Colour buttons and number edits are bound to fields by pointer, in maps keyed by
 * control id, so the fields have to outlive the run. A colour is stored as soon as its button
 * reports it, while OK stores the numbers of the shown edits once more and keeps the dialog open
 * if one is refused. An edit that loses the focus is checked later, through a posted WM_LEFTEDIT,
 * when the input that took the focus has been handled.
 */
#include "dialogs/option_dialog.h"

#include "dialogs/control_layout.h"
#include "dialogs/private_messages.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/geometry.h"
#include "platform/window/wait_cursor.h"

OptionDialog::OptionDialog(const OptionDialogTraits& traits, HWND parent)
    : CQXBaseDialog(traits.TemplateId, parent, traits.DlgFrom), traits_(traits)
{
}

int OptionDialog::RunWithFlags(UINT uiFlags)
{
    // Set before DoModal, since the start-up already asks for the flags.
    uiFlags_ = uiFlags;
    // The host's progress display has no business with what is painted here.
    const krn::ScopedStatusCallback noProgress(nullptr, nullptr);
    switch (DoModal()) {
    case IDOK: return RESULT_DIALOG_OK;
    case IDCANCEL: return RESULT_DIALOG_CANCEL;
    // Reached after Fail, and for any other end of DoModal, when failure_ still has its initial
    // RESULT_COMMON_DIALOG_FAILED.
    default: return failure_;
    }
}

void OptionDialog::Fail(int code)
{
    // The first failure is the one reported: a later one, or one after OK or Cancel, leaves the
    // code as it is.
    if (!HasEnded()) failure_ = code;
    End(IDABORT);
}

bool OptionDialog::OnInitDialog()
{
    const auto quiet = IgnoreControls();
    CQXBaseDialog::OnInitDialog();
    // The base class may have ended the dialog already, and then no control is set up.
    if (HasEnded()) return false;

    SetExStyle(WS_EX_CONTEXTHELP, HasFlag(traits_.ContextHelpFlag));
    Item(IDHELP).Show(GetHelpCallback() != nullptr);
    if (const int result = InitControls(); result != RESULT_SUCCESS) {
        Fail(result);
        return false;
    }
    // Windows has made its choice before any control was shown.
    Send(WM_NEXTDLGCTL, GetNextDlgTabItem(Handle(), nullptr, FALSE), TRUE);
    // Tells Windows to leave the focus where it was just put.
    return false;
}

void OptionDialog::OnOK()
{
    if (TakeShownNumbers()) End(IDOK);
}

bool OptionDialog::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(
               *this, message, wnd::On<WM_DRAWITEM>(&OptionDialog::OnDrawItem),
               wnd::OnClicked(traits_.PreviewButtonId, &OptionDialog::OnClickedPreview),
               wnd::On<WM_LEFTEDIT>(&OptionDialog::OnLeftEdit),
               wnd::OnNotify(wnd::kAnyId, COLORBUTTON_COLORCHANGED, &OptionDialog::OnColorNotify)) ||
           CQXBaseDialog::HandleMessage(message);
}

void OptionDialog::ArrangePreview(std::initializer_list<int> rightAlignedIds)
{
    const auto preview = Item(traits_.PreviewId);
    if (HasPreview()) {
        preview.Show();
        Item(traits_.PreviewButtonId).Show(!HasAutoPreview());
        return;
    }
    // With a dialog 500 wide and a preview of 120, the dialog shrinks to 380 and each listed
    // control moves 120 to the left. Every call takes the width off again, so one call per dialog
    // is enough.
    const int width = gdi::Width(preview.Bounds());
    RECT bounds = Bounds();
    bounds.right -= width;
    SetBounds(bounds, false);
    for (const int id : rightAlignedIds)
        DlgMoveControl(*this, id, -width, 0);
}

bool OptionDialog::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (static_cast<int>(item.CtlID) != traits_.PreviewId || HasEnded()) return false;
    const wnd::WaitCursor wait;
    DrawPreview(item.hDC, item.rcItem);
    return true;
}

void OptionDialog::RedrawPreview() const { Item(traits_.PreviewId).RedrawNow(false); }

void OptionDialog::RequestPreview()
{
    if (HasAutoPreview()) RedrawPreview();
}

void OptionDialog::BindColorButton(int id, COLORREF& field)
{
    // A map's entries stay where they are when others are added, so the subclassed button object
    // does not move while its window uses it.
    BoundColorButton& bound = colorButtons_[id];
    bound.Field = &field;
    if (!bound.Button.Subclass(Item(id).Handle())) Fail(RESULT_COMMON_DIALOG_FAILED);
    bound.Button.SetHelpInfo(HasFlag(traits_.ContextHelpFlag), GetHelpCallback(), GetHelpUserData());
    bound.Button.SetColor(field, false);
}

void OptionDialog::ReloadColorButtons()
{
    for (auto& [id, bound] : colorButtons_)
        bound.Button.SetColor(*bound.Field, true);
}

void OptionDialog::OnColorNotify(const ValueNotify& notify)
{
    // Other kinds of control give this code a meaning of their own.
    const auto sender = colorButtons_.find(static_cast<int>(notify.Header.idFrom));
    // An id that was never bound is left alone.
    if (sender == colorButtons_.end()) return;
    *sender->second.Field = notify.Value;
    OnColorChanged(sender->first);
}

void OptionDialog::Refuse(int editId)
{
    const auto edit = Item<wnd::Edit>(editId);
    MessageBeep(MB_OK);
    {
        const auto quiet = IgnoreControls();
        edit.Focus();
    }
    edit.SelectAll();
}

bool OptionDialog::IsLeavingFor(HWND focus) const
{
    // The user remains free to turn to another window, and to give up.
    return HasEnded() || !IsChild(Handle(), focus) || GetDlgCtrlID(focus) == IDCANCEL;
}

// A mouse button that went down on a button has the focus taken from it by a refusal within the same message,
// and would still click it when it goes up.
void OptionDialog::RequireNumber(int editId) { Post(WM_LEFTEDIT, editId); }

bool OptionDialog::ShowsAcceptedText(int editId) const
{
    // The edit has to be bound: at() throws for an unknown id.
    return Item<wnd::Edit>(editId).NumberIn(numberEdits_.at(editId).Range).has_value();
}

void OptionDialog::RequireNumbersNow()
{
    // Each waiting check is taken out of the queue and made here. Left there, it would find its
    // edit disabled, and PutRight would then replace the text with the held number instead of
    // refusing it.
    MSG left{};
    while (PeekMessageA(&left, Handle(), WM_LEFTEDIT, WM_LEFTEDIT, PM_REMOVE))
        OnLeftEdit(static_cast<int>(left.wParam));
}

void OptionDialog::OnLeftEdit(int editId)
{
    const HWND focus = GetFocus();
    // A choice made by the same click may have disabled the edit.
    if (focus != Item(editId).Handle() && !IsLeavingFor(focus) && !ShowsAcceptedText(editId))
        PutRight(editId);
}

bool OptionDialog::PutRight(int editId)
{
    // This is the edit's state now, not when the focus left it.
    if (!Item(editId).IsEnabled()) {
        ShowHeldNumber(editId);
        return false;
    }
    RefuseNumber(editId);
    return true;
}

void OptionDialog::ShowHeldNumber(int editId)
{
    // Keeps the new text from being taken for the user's typing.
    const auto quiet = IgnoreControls();
    Item<wnd::Edit>(editId).SetSigned(*numberEdits_.at(editId).Field);
}

std::optional<int> OptionDialog::TypedNumber(int editId)
{
    // The field is not written here: storing the number is up to the caller.
    const auto edit = Item<wnd::Edit>(editId);
    const auto number = edit.NumberIn(numberEdits_.at(editId).Range);
    if (!number && !edit.IsUnfinishedNumber()) RefuseNumber(editId);
    return number;
}

bool OptionDialog::TakeShownNumbers()
{
    // Goes by ascending id and stores as it goes. If the second of three shown edits is refused,
    // the first has its number stored already and the third is not looked at.
    for (const auto& [id, bound] : numberEdits_) {
        const auto edit = Item<wnd::Edit>(id);
        // A hidden edit leaves its field as it was.
        if (!edit.IsShown()) continue;
        if (const auto number = edit.NumberIn(bound.Range))
            *bound.Field = *number;
        else if (PutRight(id))
            return false;
    }
    return true;
}
