// The tree in which a style is chosen: a root for each class on offer, with its styles under it.
#pragma once

#include "dialogs/kit/kit_texts.h"
#include "platform/window/controls.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <span>

struct ClassTableEntry {
    UINT StringId;
    UINT ClassFlag;
    int FirstStyle;
    int LastStyle;
    UINT FirstStyleStringId; // the names of the styles are consecutive texts
    // For a class whose names come in two runs: the first style of the second, with its text.
    std::optional<StyleItem> SecondRun;
};

// Selects `style`, which becomes the first one on offer if it is not. False when the tree stays empty.
bool FillStyleTree(wnd::TreeView tree, std::span<const ClassTableEntry> classes, UINT uiFlags, int& style);

// Selects `style` in a filled tree, or, where it has none, the first style on offer, which `style` becomes.
void SelectStyle(wnd::TreeView tree, int& style);

// Nothing when the selection went to a class.
std::optional<int> SelectedStyle(const NMTREEVIEWA& change);

// The tree's NM_CUSTOMDRAW. While the tree is without the focus, or disabled by a preview, it marks the
// chosen style in a grey that stands out from the tree's white: the system's own mark there is the colour of
// a button's face, which some schemes make white too.
LRESULT DrawStyleTreeItem(NMTVCUSTOMDRAW& draw);
