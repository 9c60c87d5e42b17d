#include "dialogs/frame/option_dialog.h"

#include "dialogs/frame/neutral_paint.h"
#include "dialogs/kit/control_layout.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/geometry.h"
#include "platform/scoped_value.h"
#include "platform/window/wait_cursor.h"

#include <algorithm>
#include <vector>

OptionDialog::OptionDialog(const OptionDialogTraits& traits, HWND parent)
    : CQXBaseDialog(traits.TemplateId, parent, traits.DlgFrom), traits_(traits)
{
}

int OptionDialog::RunWithFlags(UINT uiFlags, KernelBitmap* image)
{
    uiFlags_ = uiFlags;
    const ScopedNeutralPaint neutral(traits_.PaintsNeutral ? image : nullptr);
    // The host's progress display has no business with what is painted here.
    const krn::ScopedNoProgress noProgress;
    switch (DoModal()) {
    case IDOK: return RESULT_DIALOG_OK;
    case IDCANCEL: return RESULT_DIALOG_CANCEL;
    default: return failure_;
    }
}

void OptionDialog::Fail(int code)
{
    if (!HasEnded()) failure_ = code;
    End(IDABORT);
}

bool OptionDialog::OnInitDialog()
{
    const auto quiet = IgnoreControls();
    CQXBaseDialog::OnInitDialog();
    if (HasEnded()) return false;

    if (!numbers_.WatchCancel()) {
        Fail(RESULT_COMMON_DIALOG_FAILED);
        return false;
    }
    SetExStyle(WS_EX_CONTEXTHELP, HasFlag(traits_.ContextHelpFlag));
    Item(IDHELP).Show(GetHelpCallback() != nullptr);
    if (const int result = InitControls(); result != RESULT_SUCCESS) {
        Fail(result);
        return false;
    }
    ShowRecord();
    // Windows has made its choice before any control was shown.
    Send(WM_NEXTDLGCTL, GetNextDlgTabItem(Handle(), nullptr, FALSE), TRUE);
    return false;
}

// A help handler may end the dialog, and what it has put by then is shown first.
void OptionDialog::OnOK()
{
    if (beforeHelp_) ShowHostChanges(*beforeHelp_);
    if (!numbers_.TakeShown()) return;
    StoreOnOK();
    End(IDOK);
}

void OptionDialog::OnCancel()
{
    if (beforeHelp_) ShowHostChanges(*beforeHelp_);
    numbers_.TakeShownOnCancel();
    End(IDCANCEL);
}

void OptionDialog::AskForHelp(UINT dlgFrom, int controlId)
{
    // As if the edit being typed in were left for another window that does not come back: the host then
    // reads what each edit shows, and a text that is no number yet gives way to the number held.
    numbers_.TakeShownOnCancel();
    std::vector<std::byte> before(record_.begin(), record_.end());
    {
        const ScopedValue asking(beforeHelp_, &before);
        CQXBaseDialog::AskForHelp(dlgFrom, controlId);
    }
    if (HasEnded() || !ShowHostChanges(before)) return;
    // No play starts behind a dialog opened from this one, such as the colour picker; its picture is put
    // right.
    if (IsEnabled())
        RequestPreview();
    else if (HasAutoPreview())
        RedrawPreview();
}

bool OptionDialog::ShowHostChanges(std::vector<std::byte>& before)
{
    if (!TakeHostChanges(before)) return false;
    before.assign(record_.begin(), record_.end());
    const auto quiet = IgnoreControls();
    ShowRecord();
    return true;
}

bool OptionDialog::TakeHostChanges(std::span<const std::byte> before)
{
    return !std::ranges::equal(before, record_);
}

bool OptionDialog::HandleMessage(wnd::Message& message)
{
    return numbers_.HandleMessage(message) ||
           wnd::Dispatch(
               *this, message, wnd::On<WM_DRAWITEM>(&OptionDialog::OnDrawItem),
               wnd::OnClicked(traits_.PreviewButtonId, &OptionDialog::OnClickedPreview),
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

void OptionDialog::OnClickedPreview()
{
    if (numbers_.TakeShown()) RedrawPreview();
}

void OptionDialog::RequestPreview()
{
    if (HasAutoPreview()) RedrawPreview();
}

void OptionDialog::BindColorButton(int id, COLORREF& field)
{
    BoundColorButton& bound = colorButtons_[id];
    bound.Field = &field;
    if (!bound.Button.Subclass(Item(id).Handle())) Fail(RESULT_COMMON_DIALOG_FAILED);
    bound.Button.SetHelpInfo(HasFlag(traits_.ContextHelpFlag), RelayedHelpCallback(), RelayedHelpUserData());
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
    if (sender == colorButtons_.end()) return;
    *sender->second.Field = notify.Value;
    OnColorChanged(sender->first);
}
