#include "dialogs/frame/control_layout.h"

#include "platform/gdi/geometry.h"

#include <map>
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
    // Placing a window costs the window server a round trip even when it stays where it is.
    if (dx == 0 && dy == 0) return;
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
    // Each control is moved once, by what all the hidden groups above it free, before any is shown.
    std::map<int, int> rise;
    std::set<int> shown;
    for (; !column.empty(); column = column.subspan(1)) {
        const auto below = column.subspan(1);
        if (uiFlags & column.front().Flags) {
            const auto ids = IdsOf(column.first(1));
            shown.insert(ids.begin(), ids.end());
        } else if (!below.empty()) {
            const int gap = TopOf(dialog, below.front()) - TopOf(dialog, column.front());
            for (const int id : IdsOf(below))
                rise[id] += gap;
        }
    }
    for (const auto& [id, gap] : rise)
        DlgMoveControl(dialog, id, 0, -gap);
    for (const int id : shown)
        dialog.Item(id).Show();
}
