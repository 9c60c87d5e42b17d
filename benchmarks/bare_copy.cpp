#include "benchmarks/bare_copy.h"

#include "platform/gdi/geometry.h"
#include "platform/window/module.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kBarePrefix = "Bare ";

std::string ClassOf(HWND window)
{
    std::array<char, 256> name{};
    GetClassNameA(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

std::string TextOf(HWND window)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// By where the class's procedure lies: the common controls may register theirs for the program's module.
bool IsOurs(HWND window)
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(GetClassLongPtrA(window, GCLP_WNDPROC)), &module);
    return module == wnd::Module();
}

// Under a class that has the same class style and background, and no code of ours.
std::string BareClassFor(HWND window, const std::string& name)
{
    std::string bare = std::string(kBarePrefix) + name;
    const auto background = GetClassLongPtrA(window, GCLP_HBRBACKGROUND);
    const WNDCLASSA description{
        .style = static_cast<UINT>(GetClassLongPtrA(window, GCL_STYLE)),
        .lpfnWndProc = DefWindowProcA,
        .hInstance = wnd::Module(),
        .hCursor = LoadCursorA(nullptr, IDC_ARROW),
        // A system colour's brush is given as its index and one; a brush of our own may be gone by then.
        .hbrBackground = background <= COLOR_MENUBAR + 1 ? reinterpret_cast<HBRUSH>(background) : nullptr,
        .lpszClassName = bare.c_str()};
    RegisterClassA(&description);
    return bare;
}

std::vector<std::string> ItemsOf(HWND list, UINT count, UINT length, UINT text)
{
    std::vector<std::string> items(
        static_cast<size_t>(std::max<LRESULT>(SendMessageA(list, count, 0, 0), 0)));
    for (size_t index = 0; index < items.size(); ++index) {
        items[index].resize(static_cast<size_t>(SendMessageA(list, length, index, 0)) + 1);
        SendMessageA(list, text, index, reinterpret_cast<LPARAM>(items[index].data()));
        items[index].resize(std::strlen(items[index].c_str()));
    }
    return items;
}

std::vector<BareCopy::TreeItem> TreeItemsOf(HWND tree, HTREEITEM first)
{
    std::vector<BareCopy::TreeItem> items;
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree, item)) {
        std::array<char, 256> text{};
        TVITEMA description{.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE,
                            .hItem = item,
                            .stateMask = TVIS_EXPANDED | TVIS_SELECTED,
                            .pszText = text.data(),
                            .cchTextMax = static_cast<int>(text.size())};
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&description));
        items.push_back({text.data(), description.lParam, description.state,
                         TreeItemsOf(tree, TreeView_GetChild(tree, item))});
    }
    return items;
}

// The expanded branches are opened after they are filled, and the selection comes last.
HTREEITEM FillTree(HWND tree, HTREEITEM under, const std::vector<BareCopy::TreeItem>& items)
{
    HTREEITEM selected = nullptr;
    for (const BareCopy::TreeItem& item : items) {
        TVINSERTSTRUCTA insertion{.hParent = under, .hInsertAfter = TVI_LAST};
        insertion.item = {.mask = TVIF_TEXT | TVIF_PARAM | (item.Children.empty() ? 0u : TVIF_CHILDREN),
                          .pszText = const_cast<char*>(item.Text.c_str()),
                          .cChildren = item.Children.empty() ? 0 : 1,
                          .lParam = item.Data};
        const auto inserted = reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insertion)));
        if (const HTREEITEM below = FillTree(tree, inserted, item.Children)) selected = below;
        if (item.State & TVIS_EXPANDED) TreeView_Expand(tree, inserted, TVE_EXPAND);
        if (item.State & TVIS_SELECTED) selected = inserted;
    }
    return selected;
}

void Make(const BareCopy::Control& control, HWND parent)
{
    const HWND window =
        CreateWindowExA(control.ExStyle, control.Class.c_str(), control.Text.c_str(), control.Style,
                        control.Bounds.left, control.Bounds.top, control.Bounds.right - control.Bounds.left,
                        control.Bounds.bottom - control.Bounds.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.Id)), wnd::Module(), nullptr);
    if (control.Font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(control.Font), FALSE);
    const UINT add = control.Class == WC_COMBOBOXA ? CB_ADDSTRING : LB_ADDSTRING;
    for (const std::string& item : control.Items)
        SendMessageA(window, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if (!control.Items.empty())
        SendMessageA(window, add == CB_ADDSTRING ? CB_SETCURSEL : LB_SETCURSEL, control.Selection, 0);
    if (const HTREEITEM selected = FillTree(window, TVI_ROOT, control.Tree))
        TreeView_SelectItem(window, selected);
    if (control.Class == WC_SCROLLBARA) SetScrollInfo(window, SB_CTL, &control.Scroll, FALSE);
    if (control.Class == UPDOWN_CLASSA) {
        SendMessageA(window, UDM_SETRANGE32, control.Scroll.nMin, control.Scroll.nMax);
        SendMessageA(window, UDM_SETPOS32, 0, control.Scroll.nPos);
    }
    for (const BareCopy::Control& child : control.Children)
        Make(child, window);
}

struct Showing {
    RECT Bounds;
    HFONT Font;
    const std::vector<BareCopy::Control>& Controls;
};

INT_PTR CALLBACK BareProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto& showing = *reinterpret_cast<const Showing*>(lParam);
        const RECT& bounds = showing.Bounds;
        SetWindowPos(dialog, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                     bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (showing.Font) SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(showing.Font), FALSE);
        for (const BareCopy::Control& control : showing.Controls)
            Make(control, dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

int CountOf(const std::vector<BareCopy::Control>& controls)
{
    int count = 0;
    for (const BareCopy::Control& control : controls)
        count += 1 + CountOf(control.Children);
    return count;
}

} // namespace

BareCopy BareCopy::Of(HWND dialog)
{
    BareCopy copy;
    copy.caption_ = TextOf(dialog);
    copy.style_ = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    copy.exStyle_ = static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE));
    GetWindowRect(dialog, &copy.bounds_);
    copy.font_ = copy.FontOf(dialog);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        copy.controls_.push_back(copy.Capture(child));
    return copy;
}

BareCopy::Control BareCopy::Capture(HWND window)
{
    const std::string name = ClassOf(window);
    Control control{.Class = IsOurs(window) ? BareClassFor(window, name) : name,
                    .Text = TextOf(window),
                    .Style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                    .ExStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)),
                    .Bounds = {},
                    .Id = GetDlgCtrlID(window),
                    .Font = FontOf(window),
                    .Items = {},
                    .Selection = 0,
                    .Tree = {},
                    .Scroll = {.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL},
                    .Children = {}};
    GetWindowRect(window, &control.Bounds);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&control.Bounds), 2);
    if (name == WC_COMBOBOXA) {
        // Made as high as its list drops, as a template gives it; its window is only as high as its edit.
        RECT dropped{};
        SendMessageA(window, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        control.Bounds.bottom =
            control.Bounds.top + std::max(gdi::Height(dropped), gdi::Height(control.Bounds));
        control.Items = ItemsOf(window, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
        control.Selection = static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0));
    } else if (name == WC_LISTBOXA) {
        control.Items = ItemsOf(window, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
        control.Selection = static_cast<int>(SendMessageA(window, LB_GETCURSEL, 0, 0));
    } else if (name == WC_TREEVIEWA) {
        control.Tree = TreeItemsOf(window, TreeView_GetRoot(window));
    } else if (name == WC_SCROLLBARA) {
        GetScrollInfo(window, SB_CTL, &control.Scroll);
    } else if (name == UPDOWN_CLASSA) {
        SendMessageA(window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&control.Scroll.nMin),
                     reinterpret_cast<LPARAM>(&control.Scroll.nMax));
        control.Scroll.nPos = static_cast<int>(SendMessageA(window, UDM_GETPOS32, 0, 0));
    }
    // A combo box makes its own.
    if (name != WC_COMBOBOXA)
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            control.Children.push_back(Capture(child));
    return control;
}

HFONT BareCopy::FontOf(HWND window)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    LOGFONTA description{};
    if (!font || !GetObjectA(font, sizeof description, &description)) return nullptr;
    for (const auto& made : fonts_) {
        LOGFONTA other{};
        GetObjectA(made->get(), sizeof other, &other);
        if (std::memcmp(&other, &description, sizeof other) == 0) return made->get();
    }
    fonts_.push_back(std::make_shared<gdi::Font>(CreateFontIndirectA(&description)));
    return fonts_.back()->get();
}

void BareCopy::Show(HWND owner) const
{
    // A template without controls, which the procedure makes as they were; the dialog manager shows it.
    struct alignas(DWORD) Template {
        DLGTEMPLATE Header;
        WORD Menu;
        WORD Class;
        std::array<WCHAR, 128> Caption;
    } description{.Header = {.style = style_ & ~(WS_VISIBLE | DS_SETFONT), .dwExtendedStyle = exStyle_},
                  .Menu = 0,
                  .Class = 0,
                  .Caption = {}};
    MultiByteToWideChar(CP_ACP, 0, caption_.c_str(), -1, description.Caption.data(),
                        static_cast<int>(description.Caption.size() - 1));
    const Showing showing{bounds_, font_, controls_};
    DialogBoxIndirectParamA(wnd::Module(), &description.Header, owner, BareProcedure,
                            reinterpret_cast<LPARAM>(&showing));
}

int BareCopy::WindowCount() const { return 1 + CountOf(controls_); }
