// Silences a control's reports to its parent for a scope, as a parent does around a change that it makes
// itself and has no wish to hear of again.
#pragma once

#include "platform/scope_exit.h"

#include <windows.h>

// Bit 0 of the flag word of every control that has one.
inline constexpr UINT NOTIFY_MUTED = 0x1;

// For any control with GetNotifyFlags and SetNotifyFlags. Its other flags are kept, and all are as they were
// at the end of the scope.
template <typename Control>
[[nodiscard]] auto MuteNotifications(Control& control)
{
    const UINT before = control.GetNotifyFlags();
    control.SetNotifyFlags(before | NOTIFY_MUTED);
    return ScopeExit([&control, before] { control.SetNotifyFlags(before); });
}
