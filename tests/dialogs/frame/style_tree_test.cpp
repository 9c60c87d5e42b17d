/*
 * Checks the tree of styles, first filled from a small class table in a bare window, then as the
 * gradient, shape and effect dialogs show it. The dialog tests take the chosen item from the
 * tree's selection and judge by a snapshot's pixels, or by the item's rectangle, whether a user
 * can see it. They leave with Escape, for which the entry points return 101.
 */
#include "dialogs/frame/style_tree.h"
#include "dialogs/start/entry_points.h"
#include "platform/window/module.h"
#include "platform/window/window.h"
#include "resources/effect_dialog_ids.h"
#include "resources/gradient_dialog_ids.h"
#include "resources/shape_dialog_ids.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/dialogs/preview/during_preview.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Item = std::pair<std::string, LPARAM>;

// Each item followed by those under it.
void Collect(wnd::TreeView tree, HTREEITEM first, std::vector<Item>& items)
{
    // Depth first, the order in which a fully opened tree reads from top to bottom. An item
    // without children passes a null `first`, which ends the recursion.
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
    // The mask 0x2 leaves out the first class. In the second, text 1464 names style 7000, and the
    // extra entry starts the names again at 1487 for 7001, so 7002 gets 1488. The class item
    // itself carries -1 in place of a style.
    constexpr ClassTableEntry kClasses[] = {
        {1519, 0x1, 1000, 1001, 1464},
        {1525, 0x2, 7000, 7002, 1464, StyleItem{1487, 7001}},
    };
    ASSERT_TRUE(wnd::Start(GetModuleHandleA(nullptr)));
    wnd::Window window;
    ASSERT_TRUE(window.Create(WC_TREEVIEWA, {.Style = WS_POPUP}));
    const wnd::TreeView tree(window.Handle());

    int style = 7002;
    // 7002 is on offer, so the variable keeps its value and its item becomes the selection.
    EXPECT_TRUE(FillStyleTree(tree, kClasses, 0x2, style));
    EXPECT_EQ(style, 7002);
    EXPECT_EQ(tree.Data(tree.Selection()), 7002);
    std::vector<Item> items;
    Collect(tree, tree.Root(), items);
    EXPECT_THAT(items,
                testing::ElementsAre(Item{DlgLoadKitString(1525), -1}, Item{DlgLoadKitString(1464), 7000},
                                     Item{DlgLoadKitString(1487), 7001}, Item{DlgLoadKitString(1488), 7002}));
}

// Two colours this far apart in some channel are plainly told apart.
constexpr int kPlainlyApart = 40;

int Distance(COLORREF a, COLORREF b)
{
    // The largest difference in one channel, not the sum: (0, 0, 0) and (30, 30, 30) are 30 apart,
    // which is less than kPlainlyApart.
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

// The colour of most of an item's text rectangle: what lies around and between its letters.
COLORREF BackgroundOf(wnd::TreeView tree, const Canvas& shown, HTREEITEM item)
{
    // TVM_GETITEMRECT reads the item's handle from the start of the rectangle that it then fills.
    // TRUE asks for the text alone, and the answer is FALSE for an item that is not visible.
    RECT text{};
    *reinterpret_cast<HTREEITEM*>(&text) = item;
    if (!tree.Send(TVM_GETITEMRECT, TRUE, &text)) throw std::runtime_error("The item is out of sight");
    std::map<COLORREF, int> counts;
    for (const COLORREF pixel : shown.Pixels(text))
        ++counts[pixel];
    // Of two colors that are equally frequent the lower value wins, as the map is sorted and
    // max_element returns the first.
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

// The chosen item against another one in sight, as the tree shows them now.
testing::AssertionResult MarksTheChosenStyle(wnd::TreeView tree)
{
    // Pending painting is done first, so that the snapshot does not show an older state.
    UpdateWindow(tree.Handle());
    const Canvas shown = Snapshot(tree);
    const HTREEITEM chosen = tree.Selection();
    // Any visible item but the chosen one will do for comparison, so the next one is taken if the
    // chosen one is at the top.
    auto other = reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE));
    if (other == chosen)
        other = reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, other));
    const COLORREF mark = BackgroundOf(tree, shown, chosen);
    const COLORREF plain = BackgroundOf(tree, shown, other);
    if (Distance(mark, plain) >= kPlainlyApart) return testing::AssertionSuccess();
    const auto rgb = [](COLORREF color) {
        return std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) + ", " +
               std::to_string(GetBValue(color));
    };
    return testing::AssertionFailure()
           << "the chosen item is (" << rgb(mark) << "), another (" << rgb(plain) << ")";
}

class StyleTreeOfADialog : public OptionDialogTest {
protected:
    // Shows the dialog, and answers how it ended.
    template <typename Params>
    int Show(int (*entryPoint)(HWND, Params*), Params& params,
             const std::function<void(DialogDriver&)>& script)
    {
        return DriveDialog([&] { return entryPoint(owner.Handle(), &params); }, script);
    }
};

TEST_F(StyleTreeOfADialog, KeepsTheChosenStyleInSightOnceTheFocusMovesOn)
{
    const auto leaveTree = [](int treeId) {
        return [treeId](DialogDriver& dialog) {
            const auto tree = dialog.Item<wnd::TreeView>(treeId);
            EXPECT_TRUE(tree.HasFocus());
            // Once the focus is gone, a tree view without TVS_SHOWSELALWAYS no longer marks its
            // selection.
            dialog.Press(VK_TAB);
            EXPECT_FALSE(tree.HasFocus());
            EXPECT_TRUE(MarksTheChosenStyle(tree)) << treeId;
            dialog.Press(VK_ESCAPE);
        };
    };
    auto gradient = RecordWith<GradientDlgParams>(0xF80 | GRADIENT_STEPS);
    gradient.GradientStyle = 2003;
    gradient.Steps = 25;
    EXPECT_EQ(Show(DlgShowGradient, gradient, leaveTree(IDC_GRADIENT_TREE)), 101);
    auto shape = RecordWith<ShapeDlgParams>(0x3FF80000 | SHAPE_BORDERWIDTH);
    shape.ShapeStyle = 9003;
    EXPECT_EQ(Show(DlgShowShape, shape, leaveTree(IDC_SHAPE_TREE)), 101);
}

TEST_F(StyleTreeOfADialog, KeepsTheChosenEffectInSightWhileAPreviewHasTheTreeDisabled)
{
    auto effect = RecordWith<EffectDlgParams>(0x1FFFE00 | EFFECT_SHOW_PREVIEW);
    effect.EffectStyle = 2005;
    // Long enough for the test to look at it.
    std::tie(effect.Delay, effect.Grain, effect.MaxPass) = std::tuple(QueuedAction::kStepDelayMs, 1, 64);
    const int result = Show(DlgShowEffect, effect, [](DialogDriver& dialog) {
        const auto tree = dialog.Item<wnd::TreeView>(IDC_EFFECT_TREE);
        dialog.Post(WM_COMMAND, IDC_EFFECT_PREVIEW_BUTTON);
        // The tree is disabled while the preview plays, so it has to be examined from in here. One
        // Escape is posted during the play, and another is pressed after AtStartOfPreview has
        // returned.
        AtStartOfPreview(dialog, [&] {
            EXPECT_FALSE(tree.IsEnabled());
            EXPECT_TRUE(MarksTheChosenStyle(tree));
            dialog.Item(IDOK).Post(WM_KEYDOWN, VK_ESCAPE);
        });
        dialog.Press(VK_ESCAPE);
    });
    EXPECT_EQ(result, 101);
}

// As the tree opens a class to show a style, it scrolls as many of the class's styles into sight as it can:
// the class comes to the top, unless the style lies further down than that shows.
TEST_F(StyleTreeOfADialog, OpensWithTheChosenStyleInSight)
{
    // The first style is expected with its class as the top row, the other so far down that the
    // class has scrolled out of sight.
    for (const int style : {2000, 2300}) {
        auto effect = RecordWith<EffectDlgParams>(0x1FFFE00);
        effect.EffectStyle = style;
        const int result = Show(DlgShowEffect, effect, [style](DialogDriver& dialog) {
            const auto tree = dialog.Item<wnd::TreeView>(IDC_EFFECT_TREE);
            const HTREEITEM chosen = tree.Selection();
            RECT item{};
            *reinterpret_cast<HTREEITEM*>(&item) = chosen;
            ASSERT_TRUE(tree.Send(TVM_GETITEMRECT, TRUE, &item));
            const RECT client = tree.ClientRect();
            // The whole row has to lie in the client area: one that is cut off at the bottom does
            // not count as in sight.
            EXPECT_TRUE(item.top >= client.top && item.bottom <= client.bottom) << style;
            const auto top = reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE));
            const auto parent = reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, TVGN_PARENT, chosen));
            EXPECT_EQ(top == parent, style == 2000) << style;
            dialog.Press(VK_ESCAPE);
        });
        EXPECT_EQ(result, 101);
    }
}

TEST(KitString, IsTheKitsTextOrEmpty)
{
    EXPECT_EQ(DlgLoadKitString(1), "Cancel");
    EXPECT_EQ(DlgLoadKitString(999'999), "");
}

} // namespace
