// Plays the user of a real modal dialog, from inside its message loop:
//
//     const int result = DriveDialog([&] { return DlgShowGradient(owner, &params); }, [](DialogDriver&
//     dialog) {
//         dialog.Type(IDC_GRADIENT_STEPS, "12");
//         dialog.Click(IDOK);
//     });
//
// A script may call DriveDialog in turn, for a dialog that one of its clicks opens.
#pragma once

#include "platform/window/controls.h"
#include "tests/support/canvas.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The input functions throw for a control that is hidden or disabled, and return when the dialog has
// answered.
class DialogDriver : public wnd::WindowRef {
public:
    using WindowRef::WindowRef;

    void Click(int id) const;
    // Runs the script on the dialog that the button opens.
    void ClickAndDrive(int id, const std::function<void(DialogDriver&)>& script) const;
    // A key such as VK_TAB, to the control that has the focus.
    void Press(UINT key) const;
    // Over the edit's present text, one character at a time. No text deletes it.
    void Type(int editId, std::string_view text) const;
    void Choose(int comboBoxId, int index) const;
    // Selects the item with that data.
    void ChooseInTree(int treeId, LPARAM data) const;

    // Handles the messages that are waiting.
    void Settle() const;
    // Handles messages until the condition holds. Throws if it never does.
    void WaitUntil(const std::function<bool()>& condition) const;

    bool IsOpen() const;
    int FocusedId() const { return GetDlgCtrlID(GetFocus()); }
    // Ascending.
    std::vector<int> ShownIds() const;
    // Describes the shown controls that overlap or reach outside the dialog. A group box may hold others.
    std::vector<std::string> LayoutFaults() const;

    // What is on the screen: the whole dialog, or one control.
    Canvas Screenshot() const;
    Canvas Screenshot(int id) const;

private:
    WindowRef Usable(int id) const;
};

// Calls `show`, runs the script once its dialog is showing, and answers what `show` does. Throws when no
// dialog showed, or when the script left it open.
int DriveDialog(const std::function<int()>& show, const std::function<void(DialogDriver&)>& script);

// For a call that is to fail: throws if a dialog shows.
int WithoutDialog(const std::function<int()>& show);
