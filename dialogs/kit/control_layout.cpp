/*
 * Lays out stacked groups of controls and switches controls on and off in batches. IdSetOf turns
 * groups into a set of ids, and the functions that show, list and enable groups all build on it.
 * Nothing is kept between calls: positions are read from the dialog's windows, and the rest comes
 * from the caller's groups.
 */
#include "dialogs/kit/control_layout.h"

#include "platform/gdi/geometry.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

std::set<int> IdSetOf(std::span<const ControlGroup> groups)
{
    std::set<int> ids;
    for (const ControlGroup& group : groups)
        ids.insert(group.Ids.begin(), group.Ids.end());
    ids.erase(0);
    return ids;
}

int TopOf(wnd::WindowRef dialog, const ControlGroup& group)
{
    // The first id has to be a real control, not the 0 of an unused place.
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

void DlgEnableControlRange(const wnd::Dialog& dialog, int firstId, int lastId, bool enable)
{
    // Clamped before the cast, as a negative count would become a huge size: 7 to 5 counts -1 and
    // gives no ids, 5 to 7 gives three.
    std::vector<int> ids(static_cast<std::size_t>(std::max(lastId - firstId + 1, 0)));
    std::iota(ids.begin(), ids.end(), firstId);
    dialog.EnableGroup(ids, enable);
}

void ShowControlGroups(wnd::WindowRef dialog, std::span<const ControlGroup> column, UINT uiFlags)
{
    // Each control is moved once, by what all the hidden groups above it free, before any is shown.
    std::map<int, int> rise;
    std::set<int> shown;
    for (; !column.empty(); column = column.subspan(1)) {
        const auto below = column.subspan(1);
        if (uiFlags & column.front().Flags) {
            const auto ids = IdSetOf(column.first(1));
            shown.insert(ids.begin(), ids.end());
        } else if (!below.empty()) {
            // Tops are read before the first control moves. With tops at 10, 30 and 55 and the
            // first two groups hidden, the third rises by 20 + 25 = 45, to 10. A hidden group at
            // the end frees nothing.
            const int gap = TopOf(dialog, below.front()) - TopOf(dialog, column.front());
            // As a set, so that a control in several of the groups below rises once for this gap.
            for (const int id : IdSetOf(below))
                rise[id] += gap;
        }
    }
    for (const auto& [id, gap] : rise)
        DlgMoveControl(dialog, id, 0, -gap);
    for (const int id : shown)
        dialog.Item(id).Show();
}

std::vector<int> IdsOf(std::span<const ControlGroup> groups)
{
    const std::set<int> ids = IdSetOf(groups);
    return {ids.begin(), ids.end()};
}

void EnableControlGroups(const wnd::Dialog& dialog, std::span<const ControlGroup> groups, UINT among,
                         UINT enabled)
{
    std::set<int> on;
    std::set<int> off;
    for (const ControlGroup& group : groups) {
        if (!(group.Flags & among)) continue;
        const auto ids = IdSetOf({&group, 1});
        (group.Flags & enabled ? on : off).insert(ids.begin(), ids.end());
    }
    // Otherwise a control in groups of both kinds would be disabled for a moment before it is
    // enabled again.
    std::erase_if(off, [&](int id) { return on.contains(id); });
    dialog.EnableGroup(std::vector<int>(off.begin(), off.end()), false);
    dialog.EnableGroup(std::vector<int>(on.begin(), on.end()), true);
}
