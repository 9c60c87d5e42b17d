// Shows, moves and enables a dialog's controls by their ids.
#pragma once

#include "platform/window/dialog.h"
#include "platform/window/window_ref.h"

#include <windows.h>

#include <array>
#include <span>
#include <vector>

// Without repainting.
void DlgMoveControl(wnd::WindowRef dialog, int id, int dx, int dy);

// The last id is included. A focus inside the range moves once, out of it.
void DlgEnableControlRange(const wnd::Dialog& dialog, int firstId, int lastId, bool enable);

// Controls that a template hides, and that any one of the flags shows.
struct ControlGroup {
    UINT Flags;
    std::array<int, 6> Ids; // the top of the first is the group's top; those left out are 0
};

// Shows the groups of one column, listed from the top. Those below a group that stays hidden move up by the
// distance from its top to the next one's. A control may belong to several groups.
void ShowControlGroups(wnd::WindowRef dialog, std::span<const ControlGroup> column, UINT uiFlags);

// The controls of the groups, each once.
std::vector<int> IdsOf(std::span<const ControlGroup> groups);

// Of the groups that any of the flags `among` names, enables those that a flag of `enabled` names and
// disables the rest in one go. A control in groups of both kinds stays enabled.
void EnableControlGroups(const wnd::Dialog& dialog, std::span<const ControlGroup> groups, UINT among,
                         UINT enabled);
