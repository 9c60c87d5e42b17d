// The module's own cursors and icons. Windows shares them among those who ask, so nobody destroys them.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/window/module.h"

#include <windows.h>

namespace wnd {

inline HCURSOR ModuleCursor(int id) { return LoadCursorA(Module(), MAKEINTRESOURCEA(id)); }
inline HICON ModuleIcon(int id) { return LoadIconA(Module(), MAKEINTRESOURCEA(id)); }

inline POINT HotspotOf(HICON icon)
{
    ICONINFO info{};
    GetIconInfo(icon, &info);
    // The answer comes with copies of the pictures.
    const gdi::Bitmap mask(info.hbmMask);
    const gdi::Bitmap color(info.hbmColor);
    return {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
}

} // namespace wnd
