// What the opening of a dialog is measured against: the least that showing every paint effect's name takes.
#pragma once

#include "platform/window/controls.h"
#include "platform/window/module.h"
#include "platform/window/window.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

inline constexpr const char* kBareTreesUnit = "bare trees";

// Makes a hidden tree view, fills it with 2,018 items and destroys it.
inline void FillBareTree()
{
    constexpr int kItems = 2018;

    wnd::Start(wnd::Module());
    wnd::Window owner;
    owner.Create("Static", {.Style = WS_POPUP});
    const wnd::TreeView tree(CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE, 0, 0, 220, 300,
                                             owner.Handle(), nullptr, nullptr, nullptr));
    // Under a closed root, as in the dialogs: an open branch would be laid out again after each item.
    const HTREEITEM root = tree.Insert(TVI_ROOT, "Effects", 0);
    for (int item = 1; item < kItems; ++item)
        tree.Insert(root, "Effect " + std::to_string(item), item);
}
