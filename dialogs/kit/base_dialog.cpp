/*
 * Gives a dialog the kit's font and its own texts as it opens, and passes help requests, from
 * WM_HELP or the Help button, through RequestHelp to AskForHelp.
 */
#include "dialogs/kit/base_dialog.h"

#include "libraries/dialog_kit/dialog_kit.h"

namespace {

BOOL CALLBACK DlgSetChildFontProc(HWND child, LPARAM font)
{
    wnd::WindowRef(child).SetFont(reinterpret_cast<HFONT>(font));
    // FALSE would stop the enumeration after the first child.
    return TRUE;
}

} // namespace

void SetFontOnChildren(HWND dialog, HFONT font)
{
    if (font) EnumChildWindows(dialog, DlgSetChildFontProc, reinterpret_cast<LPARAM>(font));
}

bool CQXBaseDialog::OnInitDialog()
{
    // The result is true on this path too, so an override has to check HasEnded before it goes on.
    if (DkIsInitialized() != TRUE) {
        End(RESULT_DIALOGS_NOT_READY);
        return true;
    }
    SetFontOnChildren(Handle(), DkGetDialogFont());
    LoadKitTexts();
    return true;
}

bool CQXBaseDialog::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_HELP>(&CQXBaseDialog::OnHelpRequest),
                         wnd::OnClicked(IDHELP, &CQXBaseDialog::OnClickedHelp)) ||
           Dialog::HandleMessage(message);
}

bool CQXBaseDialog::RequestHelp(int controlId)
{
    // AskForHelp calls the callback without a check of its own, so a null one must stop here.
    if (!HelpProc) return false;
    AskForHelp(DlgFrom, controlId);
    return true;
}
