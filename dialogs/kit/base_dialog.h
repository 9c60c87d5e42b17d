// A dialog that takes its font and texts from the dialog kit and passes requests for help to a callback.
#pragma once

#include "dialogs/kit/help_callback.h"
#include "platform/window/dialog.h"

#include <windows.h>

class CQXBaseDialog : public wnd::Dialog {
public:
    CQXBaseDialog(int templateId, HWND parent, UINT dlgFrom) : Dialog(templateId, parent), DlgFrom(dlgFrom) {}

    // Null means that there is no help.
    void SetHelpCallback(HelpCallback helpProc) { HelpProc = helpProc; }
    HelpCallback GetHelpCallback() const { return HelpProc; }
    void SetHelpUserData(void* userData) { HelpUserData = userData; }
    void* GetHelpUserData() const { return HelpUserData; }
    void SetDlgFrom(UINT dlgFrom) { DlgFrom = dlgFrom; }
    UINT GetDlgFrom() const { return DlgFrom; }
    // For a dialog that this one opens, such as the colour picker: its requests for help then come this way,
    // with its own number. No callback where there is no help.
    HelpCallback RelayedHelpCallback() const { return HelpProc ? RelayHelp : nullptr; }
    void* RelayedHelpUserData() { return this; }

protected:
    // Ends the dialog with RESULT_DIALOGS_NOT_READY when the kit is not ready.
    bool OnInitDialog() override;
    virtual void LoadKitTexts() {}
    // Every request for help that the dialog passes on comes this way, with the number of the dialog that
    // asks: its own, or that of a dialog opened from it. There is a callback.
    virtual void AskForHelp(UINT dlgFrom, int controlId) { HelpProc(dlgFrom, controlId, HelpUserData); }

    bool HandleMessage(wnd::Message& message) override;

private:
    static void CALLBACK RelayHelp(UINT dlgFrom, int controlId, void* dialog)
    {
        static_cast<CQXBaseDialog*>(dialog)->AskForHelp(dlgFrom, controlId);
    }
    bool OnHelpRequest(const HELPINFO& info) { return RequestHelp(info.iCtrlId); }
    void OnClickedHelp() { RequestHelp(kHelpOnDialog); }
    bool RequestHelp(int controlId);

    HelpCallback HelpProc = nullptr;
    void* HelpUserData = nullptr;
    UINT DlgFrom;
};

// On all descendants. Without a font they keep theirs.
void SetFontOnChildren(HWND dialog, HFONT font);
