/*
 * Narrows the pressed handles down to one axis. ChooseAxis judges the movement since the press,
 * and AxisFor keeps its answer by dropping the other candidates.
 */
#include "dialogs/color_picker/models/cube_drag.h"

#include "platform/gdi/geometry.h"

#include <algorithm>

namespace {

std::optional<int> ChooseAxis(const PerAxis<bool>& candidates, POINT movement)
{
    const auto [up, left, right] = candidates;
    if (std::ranges::count(candidates, true) == 1) return up ? kUpAxis : left ? kLeftAxis : kRightAxis;

    // With three handles, up wins: a movement of (-5, -1) gives the up axis, but with only up and
    // left pressed it gives the left one.
    if (up && left && right && movement.y < 0) return kUpAxis;
    if (left && movement.x < 0) return kLeftAxis;
    if (right && movement.x > 0) return kRightAxis;
    if (up && movement.y < 0) return kUpAxis;
    // Down leads to a side axis only if one side alone is pressed; with both, the choice stays
    // open.
    if (up && left != right && movement.y > 0) return left ? kLeftAxis : kRightAxis;
    return std::nullopt;
}

} // namespace

bool CubeDrag::HasHandle() const { return candidates_ != PerAxis<bool>{}; }

std::optional<int> CubeDrag::AxisFor(POINT pointer)
{
    const std::optional<int> axis = ChooseAxis(candidates_, pointer - PressPoint);
    if (axis) {
        candidates_ = {};
        candidates_[*axis] = true;
    }
    return axis;
}
