#include "dialogs/style_tree.h"
#include "platform/window/module.h"
#include "platform/window/window.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Item = std::pair<std::string, LPARAM>;

// Each item followed by those under it.
void Collect(wnd::TreeView tree, HTREEITEM first, std::vector<Item>& items)
{
    for (HTREEITEM item = first; item; item = tree.NextSibling(item)) {
        char text[100]{};
        TVITEMA query{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = sizeof text};
        tree.Send(TVM_GETITEMA, 0, &query);
        items.emplace_back(text, tree.Data(item));
        Collect(tree, tree.FirstChild(item), items);
    }
}

TEST(StyleTree, NamesTheStylesOfTheClassesOnOffer)
{
    constexpr ClassTableEntry kClasses[] = {
        {1519, 0x1, 1000, 1001, 1464},
        {1525, 0x2, 7000, 7002, 1464, StyleItem{1487, 7001}},
    };
    ASSERT_TRUE(wnd::Start(GetModuleHandleA(nullptr)));
    wnd::Window window;
    ASSERT_TRUE(window.Create(WC_TREEVIEWA, {.Style = WS_POPUP}));
    const wnd::TreeView tree(window.Handle());

    int style = 7002;
    EXPECT_TRUE(FillStyleTree(tree, kClasses, 0x2, style));
    EXPECT_EQ(style, 7002);
    EXPECT_EQ(tree.Data(tree.Selection()), 7002);
    std::vector<Item> items;
    Collect(tree, tree.Root(), items);
    EXPECT_THAT(items,
                testing::ElementsAre(Item{DlgLoadKitString(1525), -1}, Item{DlgLoadKitString(1464), 7000},
                                     Item{DlgLoadKitString(1487), 7001}, Item{DlgLoadKitString(1488), 7002}));
}

TEST(KitString, IsTheKitsTextOrEmpty)
{
    EXPECT_EQ(DlgLoadKitString(1), "Cancel");
    EXPECT_EQ(DlgLoadKitString(999'999), "");
}

} // namespace
