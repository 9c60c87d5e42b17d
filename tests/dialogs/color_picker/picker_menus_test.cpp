/*
 * Builds the picker's two menus from model and display flags and compares them as text. Outline
 * turns a menu, with its submenus, into one line of command ids, so a single string shows order,
 * separators, check marks and nesting together. The button's menu is tested against the flags
 * passed to it, the context menu also against the models set through DkConfigure.
 */
#include "dialogs/color_picker/picker_menus.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "platform/scope_exit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The commands in order. A separator is 0, a check mark a star, and a submenu is in brackets.
std::string Outline(HMENU menu)
{
    // Calls itself for a submenu, whose outline then stands in brackets at its place in the
    // parent.
    std::string outline;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (position > 0) outline += ' ';
        if (const HMENU submenu = GetSubMenu(menu, position))
            outline += '(' + Outline(submenu) + ')';
        else
            outline += std::to_string(GetMenuItemID(menu, position)) +
                       (GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED ? "*" : "");
    }
    return outline;
}

TEST(PickerMenus, TheButtonsMenuHasTheAllowedModelsAndNoStraySeparator)
{
    // The menu object is a temporary that lives until the end of the full expression, so its
    // handle has to be read within the same statement.
    EXPECT_EQ(Outline(ModelButtonMenu(0x1FFFF, 0x100).Handle()), "3319 0 3320 3321 3322 3324* 3323 3325");
    EXPECT_EQ(Outline(ModelButtonMenu(0x640, 0x40).Handle()), "3321* 3323 3325");
    // With 3319 as the one entry left, the separator that follows it in the full menu must go too.
    EXPECT_EQ(Outline(ModelButtonMenu(0x810, 0x10).Handle()), "3319*");

    char text[40]{};
    GetMenuStringA(ModelButtonMenu(0x40, 0x40).Handle(), 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "HSB - Wheel Based");
}

TEST(PickerMenus, TheContextMenuHasWhatTheKitOffers)
{
    EXPECT_EQ(Outline(ContextMenu(0x200, 0x2000).Handle()),
              "(3334 3335 3336 3337 3338 3339*) (3340 3341 3342 3343 3345 3344* 3346)");

    const DkSettings few{.Models = DK_MODEL_HSB_WHEEL | DK_MODEL_LAB};
    DkConfigure(&few);
    // Puts the default settings back when the test's scope ends, so the two-model choice does not
    // reach other tests.
    const ScopeExit restore([] {
        const DkSettings defaults;
        DkConfigure(&defaults);
    });
    EXPECT_EQ(Outline(ContextMenu(0x400, 0x1000).Handle()), "(3335* 3338) (3342 3346*)");
    // With 0 as the first argument the second submenu is absent, while the star in the first
    // follows the second argument.
    EXPECT_EQ(Outline(ContextMenu(0, 0x10000).Handle()), "(3335 3338*)");
}

} // namespace
