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

// How fast keys come. Quickly, they all wait in the queue before the dialog handles the first; slowly, the
// dialog has handled each, and whatever it started, before the next comes.
enum class Pace { Quick, Slow };

// The input functions throw for a control that is hidden or disabled, and return when the dialog has
// answered. Keys come from the keyboard, and so go to whichever window has the focus when they are read.
class DialogDriver : public wnd::WindowRef {
public:
    using WindowRef::WindowRef;

    void Click(int id) const;
    // Runs the script on the dialog that the button opens.
    void ClickAndDrive(int id, const std::function<void(DialogDriver&)>& script) const;
    // A key such as VK_TAB, or one held with a modifier such as VK_MENU.
    void Press(UINT key) const;
    void Press(UINT key, UINT modifier) const;
    // A key for each character, as SendKeys sends them.
    void PressKeys(std::string_view text, Pace pace = Pace::Quick) const;
    // Over the edit's present text, which is selected first. No text deletes it.
    void Type(int editId, std::string_view text, Pace pace = Pace::Quick) const;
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

// Whether the window is of the class of that name, such as "#32770" for a dialog.
bool HasClass(HWND window, std::string_view name);

// Sends the keys for the characters, and returns before they are handled. "\b" is Backspace, "\t" Tab,
// "\r" Enter and "\x1b" Esc.
void SendKeys(std::string_view text);
// Presses the key while the modifier, such as VK_MENU, is held, and returns before they are handled.
void SendKeyWith(UINT key, UINT modifier);
// The same with no modifier, for keys such as VK_UP.
void SendKey(UINT key);
// Moves the pointer to the middle of the control, enabled or not, and presses and releases the left button
// there. Returns before the mouse's messages are handled.
void SendClick(wnd::WindowRef control);
// The same at a place on the screen, such as one on a window's frame.
void SendClick(POINT spot);
// The same with the right button.
void SendRightClick(wnd::WindowRef control);
// The two halves of a click in the middle of the control, for a press that something is to come between.
void SendPress(wnd::WindowRef control);
void SendRelease(wnd::WindowRef control);
// For Ctrl+V.
void PutOnClipboard(HWND owner, std::string_view text);
// Presses the left button in the middle of one control and releases it in the middle of another.
void SendDrag(wnd::WindowRef from, wnd::WindowRef to);

// Calls `show`, runs the script once its dialog is showing, and answers what `show` does. Throws when no
// dialog showed, or when the script left it open. The script starts from whatever loop handles the dialog's
// messages then, or, with a condition, once that holds: as a user would wait until a control can be used.
int DriveDialog(const std::function<int()>& show, const std::function<void(DialogDriver&)>& script,
                const std::function<bool(const DialogDriver&)>& ready = {});

// For a call that is to fail: throws if a dialog shows.
int WithoutDialog(const std::function<int()>& show);
