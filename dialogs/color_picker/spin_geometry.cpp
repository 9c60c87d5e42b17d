/*
 * Works out a spin button's layout, the pixel lines of its arrows, the value that a drag or double
 * click gives, and the pace of a held arrow. The functions keep no state and depend on their
 * arguments alone. Dragged values are computed in 64 bits and only then limited to the range, so a
 * wide range does not overflow on the way.
 */
#include "dialogs/color_picker/spin_geometry.h"

#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kDragPartLength = 5;

int Limited(std::int64_t value, wnd::Range range)
{
    return static_cast<int>(std::max<std::int64_t>(range.Min, std::min<std::int64_t>(value, range.Max)));
}

// The length of a triangle's middle line: three eighths of the part's width, or less if the triangle would
// touch the part's ends. It leaves equal margins.
int MiddleLineLength(const RECT& part, int middle)
{
    const int width = gdi::Width(part);
    for (int tried = width; tried > 0; --tried) {
        int length = (3 * tried / 4 + 1) / 2;
        // Width and length must be both even or both odd for the margins to be equal: a width of
        // 17 first gives 6, which becomes 5. For a tiny part the result can be 0 or -1, and
        // ArrowLines then draws nothing.
        if ((width - length) % 2 != 0) --length;
        const int reach = (length - 1) / 2;
        if (middle - reach > part.top && middle + reach < part.bottom - 1) return length;
    }
    return 0;
}

} // namespace

SpinLayout LayOutSpin(int length, bool dragArea)
{
    const int middle = dragArea ? kDragPartLength : 1;
    // A length of 20 with a drag part gives borders at 8 and 12. On a short button the arrows keep
    // their minimum and the middle shrinks: a length of 12 gives 5 and 7.
    const int arrow = std::max(middle, (length - middle + 1) / 2);
    return {.FirstArrowEnd = arrow, .SecondArrowStart = length - arrow};
}

std::vector<RECT> ArrowLines(const RECT& part, ArrowTip tip)
{
    const int half = gdi::Height(part) / 2;
    const int middle = tip == ArrowTip::Up ? part.top + half : part.bottom - half - 1;
    const int length = MiddleLineLength(part, middle);
    if (length <= 0) return {};

    const int reach = (length - 1) / 2;
    std::vector<RECT> lines;
    for (int towardsBase = -reach; towardsBase <= reach; ++towardsBase) {
        const int y = middle + (tip == ArrowTip::Up ? towardsBase : -towardsBase);
        // Each line towards the base is two pixels wider. A part 16 wide and 12 high has a middle
        // line of 6, so its five lines are 2, 4, 6, 8 and 10 wide.
        const int margin = (gdi::Width(part) - length) / 2 - towardsBase;
        if (y == middle || (y > part.top + 1 && y < part.bottom - 2))
            lines.push_back({part.left + margin, y, part.right - margin, y + 1});
    }
    return lines;
}

int DraggedValue(const SpinDrag& drag, int offset)
{
    return Limited(std::int64_t{drag.StartValue} + offset, drag.Range);
}

int ScaledDraggedValue(const SpinDrag& drag, int offset)
{
    const std::int64_t start = drag.StartValue;
    // Both slopes are tried and the steeper is used in both directions. From 100 in 0 to 255, with
    // 310 pixels to raise and 500 to lower, an offset of 62 gives 31 against 12, hence 131. The
    // divisor is at least 1 for a drag that starts at the screen's edge.
    const std::int64_t raising = offset * (drag.Range.Max - start) / std::max(drag.RoomToRaise, 1);
    const std::int64_t lowering = offset * (start - drag.Range.Min) / std::max(drag.RoomToLower, 1);
    return Limited(start + (std::abs(raising) > std::abs(lowering) ? raising : lowering), drag.Range);
}

int DoubleClickedValue(wnd::Range range, int value)
{
    if (value == range.Min) return range.Max;
    if (value == range.Max) return range.Min;
    // An exact middle goes to the maximum: 50 in 0 to 100 gives 100.
    return value - range.Min < range.Max - value ? range.Min : range.Max;
}

UINT RepeatIntervalMs(int ticks)
{
    constexpr int kFirstWaitMs = 800;
    constexpr int kSlowestMs = 140;
    constexpr int kFastestMs = 40;
    constexpr int kGainPerTickMs = 10;

    // The first wait is 800 ms, then 140, 130 and so on, down to 40 from the eleventh tick.
    return ticks == 0 ? kFirstWaitMs : std::max(kFastestMs, kSlowestMs - kGainPerTickMs * (ticks - 1));
}
