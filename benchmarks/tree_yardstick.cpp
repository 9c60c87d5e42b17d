#include "benchmarks/tree_yardstick.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

// Its parent answers every message with DefWindowProc, so that no code of ours runs on the way.
void FillBareTree()
{
    constexpr int kItems = 2018;
    constexpr char kParentClass[] = "BareTreeParent";

    const HINSTANCE module = GetModuleHandleA(nullptr);
    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    const WNDCLASSA parentClass{
        .lpfnWndProc = DefWindowProcA, .hInstance = module, .lpszClassName = kParentClass};
    RegisterClassA(&parentClass);

    const HWND parent =
        CreateWindowExA(0, kParentClass, "", WS_POPUP, 0, 0, 240, 320, nullptr, nullptr, module, nullptr);
    const HWND tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE, 0, 0, 220, 300, parent,
                                      nullptr, module, nullptr);
    const auto insert = [tree](HTREEITEM under, const std::string& text, LPARAM data) {
        TVINSERTSTRUCTA item{.hParent = under, .hInsertAfter = TVI_LAST};
        item.item = {
            .mask = TVIF_TEXT | TVIF_PARAM, .pszText = const_cast<char*>(text.c_str()), .lParam = data};
        return reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    };
    // Under a closed root, as in the dialogs: an open branch would be laid out again after each item.
    const HTREEITEM root = insert(TVI_ROOT, "Effects", 0);
    for (int item = 1; item < kItems; ++item)
        insert(root, "Effect " + std::to_string(item), item);
    DestroyWindow(parent);
}
