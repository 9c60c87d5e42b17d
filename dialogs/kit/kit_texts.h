// Fetches the dialogs' texts from the dialog kit; the templates give only the layout.
#pragma once

#include "platform/window/controls.h"

#include <windows.h>

#include <array>
#include <span>
#include <string>

// Empty for a number that the kit has no text for.
std::string DlgLoadKitString(UINT stringId);

struct ControlText {
    int ControlId;
    UINT StringId;
};

// Sets the caption, the listed controls, and OK, Cancel and Help.
void SetKitTexts(wnd::WindowRef dialog, UINT captionId, std::span<const ControlText> controls);

// An entry of a list or a tree.
struct StyleItem {
    UINT StringId;
    int Value;
};

// Entries with consecutive texts, each with its position as its value.
template <int Count>
constexpr std::array<StyleItem, Count> NumberedItems(UINT firstStringId)
{
    std::array<StyleItem, Count> items{};
    for (int value = 0; value < Count; ++value)
        items[value] = {firstStringId + value, value};
    return items;
}

// Replaces a list's entries. Each has its value as its data.
void FillList(wnd::ComboBox list, std::span<const StyleItem> items);
