// A popup menu of the module's, to be adjusted and then shown.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <string>

namespace wnd {

// A command is looked for in the submenus too; one that is not there is passed over.
class PopupMenu {
public:
    // The first popup of a menu resource. Without that resource the menu does nothing.
    explicit PopupMenu(int resourceId);

    HMENU Handle() const { return GetSubMenu(bar_.get(), 0); }

    void SetText(int command, const std::string& text) const;
    void Check(int command) const { CheckMenuItem(Handle(), command, MF_BYCOMMAND | MF_CHECKED); }
    void Delete(int command) const { DeleteMenu(Handle(), command, MF_BYCOMMAND); }
    void DeleteAt(int position) const { DeleteMenu(Handle(), position, MF_BYPOSITION); }

    // With its top-left corner at a point of the screen. The choice reaches the owner as a WM_COMMAND.
    void Track(HWND owner, POINT corner) const;

private:
    UniqueHandle<HMENU, DestroyMenu> bar_;
};

} // namespace wnd
