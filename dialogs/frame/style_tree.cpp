#include "dialogs/frame/style_tree.h"

namespace {

constexpr LPARAM kClassData = -1;

UINT StringIdOf(const ClassTableEntry& styleClass, int style)
{
    StyleItem run{styleClass.FirstStyleStringId, styleClass.FirstStyle};
    if (styleClass.SecondRun && style >= styleClass.SecondRun->Value) run = *styleClass.SecondRun;
    return run.StringId + (style - run.Value);
}

// Answers the item of the wanted style, if the class has it.
HTREEITEM AppendClass(wnd::TreeView tree, const ClassTableEntry& styleClass, int wanted)
{
    const HTREEITEM root = tree.Insert(TVI_ROOT, DlgLoadKitString(styleClass.StringId), kClassData);
    HTREEITEM found = nullptr;
    for (int style = styleClass.FirstStyle; root && style <= styleClass.LastStyle; ++style) {
        const HTREEITEM item = tree.Insert(root, DlgLoadKitString(StringIdOf(styleClass, style)), style);
        if (style == wanted) found = item;
    }
    return found;
}

// The first style on offer, if any.
HTREEITEM FirstStyle(wnd::TreeView tree) { return tree.Root() ? tree.FirstChild(tree.Root()) : nullptr; }

// Selects a style's item, whose style `style` becomes.
void Choose(wnd::TreeView tree, HTREEITEM item, int& style)
{
    tree.Select(item);
    style = static_cast<int>(tree.Data(item));
}

// Halfway from a button's face to its shadow, as dark as the face is in the classic scheme.
COLORREF InactiveSelectionColor()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    return RGB((GetRValue(face) + GetRValue(shadow)) / 2, (GetGValue(face) + GetGValue(shadow)) / 2,
               (GetBValue(face) + GetBValue(shadow)) / 2);
}

} // namespace

bool FillStyleTree(wnd::TreeView tree, std::span<const ClassTableEntry> classes, UINT uiFlags, int& style)
{
    HTREEITEM selection = nullptr;
    // Without redrawing, the tree neither measures nor lays out each class as it comes. The selection waits
    // until it redraws again, or it would not scroll to it. The tree is shown: in Windows the default
    // handling of this message sets or clears WS_VISIBLE.
    tree.Send(WM_SETREDRAW, FALSE);
    for (const ClassTableEntry& styleClass : classes) {
        if (!(uiFlags & styleClass.ClassFlag)) continue;
        if (const HTREEITEM item = AppendClass(tree, styleClass, style)) selection = item;
    }
    if (!selection) selection = FirstStyle(tree);
    tree.Send(WM_SETREDRAW, TRUE);
    if (!selection) return false;
    Choose(tree, selection, style);
    return true;
}

void SelectStyle(wnd::TreeView tree, int& style)
{
    const HTREEITEM selected = tree.Selection();
    if (selected && tree.Data(selected) == style) return;
    for (HTREEITEM root = tree.Root(); root; root = tree.NextSibling(root)) {
        for (HTREEITEM item = tree.FirstChild(root); item; item = tree.NextSibling(item)) {
            if (tree.Data(item) != style) continue;
            tree.Select(item);
            return;
        }
    }
    if (const HTREEITEM first = FirstStyle(tree)) Choose(tree, first, style);
}

std::optional<int> SelectedStyle(const NMTREEVIEWA& change)
{
    if (!change.itemNew.hItem || change.itemNew.lParam == kClassData) return std::nullopt;
    return change.itemNew.lParam;
}

LRESULT DrawStyleTreeItem(NMTVCUSTOMDRAW& draw)
{
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    const HWND tree = draw.nmcd.hdr.hwndFrom;
    const bool chosen = draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && (draw.nmcd.uItemState & CDIS_SELECTED);
    if (chosen && (GetFocus() != tree || !IsWindowEnabled(tree))) {
        draw.clrText = GetSysColor(COLOR_BTNTEXT);
        draw.clrTextBk = InactiveSelectionColor();
    }
    return CDRF_DODEFAULT;
}
