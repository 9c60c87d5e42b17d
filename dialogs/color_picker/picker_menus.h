// The colour picker's two menus. In each, what is in use has a check mark.
#pragma once

#include "platform/window/menu.h"

#include <windows.h>

// The models among the allowed flags, under the dialog kit's names for them.
wnd::PopupMenu ModelButtonMenu(UINT allowed, UINT modelFlag);

// All displays that the dialog kit offers, allowed or not, and all its models unless the model's flag is 0.
wnd::PopupMenu ContextMenu(UINT modelFlag, UINT displayFlag);
