// Fetches the dialogs' texts from the dialog kit; the templates give only the layout.
#pragma once

#include "platform/window/controls.h"

#include <windows.h>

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

// Replaces a list's entries. Each has its value as its data.
void FillList(wnd::ComboBox list, std::span<const StyleItem> items);
