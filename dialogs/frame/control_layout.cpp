#include "dialogs/frame/control_layout.h"

#include "platform/gdi/geometry.h"

#include <set>

namespace {

std::set<int> IdsOf(std::span<const ControlGroup> groups)
{
    std::set<int> ids;
    for (const ControlGroup& group : groups)
        ids.insert(group.Ids.begin(), group.Ids.end());
    ids.erase(0);
    return ids;
}

int TopOf(wnd::WindowRef dialog, const ControlGroup& group)
{
    return dialog.Item(group.Ids.front()).Bounds().top;
}

} // namespace

void DlgMoveControl(wnd::WindowRef dialog, int id, int dx, int dy)
{
    const auto control = dialog.Item(id);
    control.SetBounds(gdi::Moved(control.Bounds(), {dx, dy}), false);
}

void DlgEnableControlRange(wnd::WindowRef dialog, int firstId, int lastId, bool enable)
{
    for (int id = firstId; id <= lastId; ++id)
        dialog.Item(id).Enable(enable);
}

void ShowControlGroups(wnd::WindowRef dialog, std::span<const ControlGroup> column, UINT uiFlags)
{
    for (; !column.empty(); column = column.subspan(1)) {
        const auto below = column.subspan(1);
        if (uiFlags & column.front().Flags) {
            for (const int id : IdsOf(column.first(1)))
                dialog.Item(id).Show();
        } else if (!below.empty()) {
            const int gap = TopOf(dialog, below.front()) - TopOf(dialog, column.front());
            for (const int id : IdsOf(below))
                DlgMoveControl(dialog, id, 0, -gap);
        }
    }
}
