// The system's controls, as references with their own operations: dialog.Item<wnd::Edit>(id).SelectAll().
#pragma once

#include "platform/window/window_ref.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>

namespace wnd {

struct Range {
    constexpr bool Contains(int value) const { return value >= Min && value <= Max; }

    int Min;
    int Max;
};

// Without the spaces and tabs around it, which a user does not see as part of what was typed.
std::string_view Trimmed(std::string_view text);
// The whole number that a text is: decimal digits after an optional minus sign, with spaces around them.
// Nothing for any other text, and for a number beyond an int.
std::optional<int> ReadWholeNumber(std::string_view text);
// A text on its way to a number: empty, or a lone minus sign.
bool IsUnfinishedNumber(std::string_view text);

class Button : public WindowRef {
public:
    using WindowRef::WindowRef;

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    bool IsPushed() const { return (Send(BM_GETSTATE) & BST_PUSHED) != 0; }
};

class Edit : public WindowRef {
public:
    using WindowRef::WindowRef;

    // As ReadWholeNumber reads it.
    std::optional<int> Number() const { return ReadWholeNumber(Text()); }
    // Nothing for a number outside the range either.
    std::optional<int> NumberIn(Range range) const;
    void SetSigned(int value) const { SetText(std::to_string(value)); }

    // Max is the place after the last selected character.
    Range Selection() const;
    void Select(int start, int end) const { Send(EM_SETSEL, start, end); }
    void SelectAll() const { Select(0, -1); }
    void LimitText(int length) const { Send(EM_LIMITTEXT, length); }
};

class ComboBox : public WindowRef {
public:
    using WindowRef::WindowRef;

    void Clear() const { Send(CB_RESETCONTENT); }
    // The new item's index; negative when it could not be added.
    int Add(const std::string& text, LPARAM data = 0) const;
    int Count() const { return Send(CB_GETCOUNT); }
    LPARAM Data(int index) const { return Send(CB_GETITEMDATA, index); }
    void SetData(int index, LPARAM data) const { Send(CB_SETITEMDATA, index, data); }

    // CB_ERR stands for no selection.
    int Selection() const { return Send(CB_GETCURSEL); }
    void Select(int index) const { Send(CB_SETCURSEL, index); }
    LPARAM SelectedData() const { return Data(Selection()); }
    // False, and no change, when no item has that data.
    bool SelectData(LPARAM data) const;
};

class ScrollBar : public WindowRef {
public:
    using WindowRef::WindowRef;

    void SetRange(Range range) const { SetScrollRange(Handle(), SB_CTL, range.Min, range.Max, FALSE); }
    int Position() const { return GetScrollPos(Handle(), SB_CTL); }
    void SetPosition(int position, bool redraw = true) const
    {
        SetScrollPos(Handle(), SB_CTL, position, redraw);
    }
};

class TreeView : public WindowRef {
public:
    using WindowRef::WindowRef;

    // Appends an item under TVI_ROOT or another item.
    HTREEITEM Insert(HTREEITEM parent, const std::string& text, LPARAM data) const;
    LPARAM Data(HTREEITEM item) const;

    HTREEITEM Root() const { return Related(nullptr, TVGN_ROOT); }
    HTREEITEM FirstChild(HTREEITEM item) const { return Related(item, TVGN_CHILD); }
    HTREEITEM NextSibling(HTREEITEM item) const { return Related(item, TVGN_NEXT); }
    HTREEITEM Selection() const { return Related(nullptr, TVGN_CARET); }
    void Select(HTREEITEM item) const { Send(TVM_SELECTITEM, TVGN_CARET, item); }

private:
    HTREEITEM Related(HTREEITEM item, UINT relation) const
    {
        return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
    }
};

} // namespace wnd
