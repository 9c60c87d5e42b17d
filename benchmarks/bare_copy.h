// A dialog as it shows itself, copied with the platform's calls alone: the same windows of the same classes
// and styles at the same places, with the same texts, fonts, tree items and list contents. A window of one
// of our own classes becomes a window that leaves every message to DefWindowProc, so that no code of ours
// runs in the copy.
#pragma once

#include "platform/gdi/handles.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class BareCopy {
public:
    // Of a dialog that is shown, children and all.
    static BareCopy Of(HWND dialog);

    // Shows the copy modally over the owner, filled as the dialog was, until it is ended with IDOK or
    // IDCANCEL.
    void Show(HWND owner) const;

    // The dialog and every window made for it, as the controls count them.
    int WindowCount() const;

    struct TreeItem {
        std::string Text;
        LPARAM Data;
        UINT State;
        std::vector<TreeItem> Children;
    };

    struct Control {
        std::string Class;
        std::string Text;
        DWORD Style;
        DWORD ExStyle;
        RECT Bounds; // in its parent's client area
        int Id;
        HFONT Font;                     // one of the copy's own
        std::vector<std::string> Items; // of a list or combo box
        int Selection;
        std::vector<TreeItem> Tree;
        SCROLLINFO Scroll;             // of a scroll bar, or an up-down's range in nMin, nMax and nPos
        std::vector<Control> Children; // those that the control does not make itself
    };

private:
    Control Capture(HWND window);
    HFONT FontOf(HWND window);

    std::string caption_;
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    RECT bounds_{}; // on the screen
    HFONT font_ = nullptr;
    std::vector<Control> controls_;
    std::vector<std::shared_ptr<gdi::Font>> fonts_;
};
