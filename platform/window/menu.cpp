#include "platform/window/menu.h"

#include "platform/window/module.h"

namespace wnd {

PopupMenu::PopupMenu(int resourceId) : bar_(LoadMenuA(Module(), MAKEINTRESOURCEA(resourceId))) {}

void PopupMenu::SetText(int command, const std::string& text) const
{
    ModifyMenuA(Handle(), command, MF_BYCOMMAND | MF_STRING, command, text.c_str());
}

void PopupMenu::Track(HWND owner, POINT corner) const
{
    TrackPopupMenu(Handle(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, corner.x, corner.y, 0, owner, nullptr);
}

} // namespace wnd
