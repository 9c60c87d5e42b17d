/*
 * Runs a painter under changed conditions and compares the pictures pixel by pixel with that of a
 * plain run. A snapshot of the context's state, taken before and after, shows whether the painter
 * gave the context back as it found it. Differences are reported to googletest and not returned,
 * so callers have nothing to check.
 */
#include "tests/engine/painter_checks.h"

#include "libraries/result_codes.h"
#include "platform/gdi/dc_state.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// The settings are gathered in one tuple so that a single == compares them. GetClipBox answers in
// logical units, so an origin that was moved and not put back shows up in the clip box.
auto StateOf(HDC dc)
{
    RECT clip{};
    GetClipBox(dc, &clip);
    return std::tuple(clip, GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_PEN),
                      GetCurrentObject(dc, OBJ_FONT), GetCurrentObject(dc, OBJ_PAL), GetTextColor(dc),
                      GetBkColor(dc), GetBkMode(dc), GetTextAlign(dc), GetPolyFillMode(dc), GetROP2(dc));
}

} // namespace

// Both canvases must have the same size, because their pixels are walked in step. On a canvas 70
// wide, index 143 is reported as the point (3, 2).
void ExpectSamePicture(const Canvas& actual, const Canvas& expected)
{
    const auto actualPixels = actual.Pixels();
    const auto expectedPixels = expected.Pixels();
    const auto [got, wanted] = std::ranges::mismatch(actualPixels, expectedPixels);
    if (got == actualPixels.end()) return;
    const int at = got - actualPixels.begin();
    ADD_FAILURE() << "at " << POINT{at % actual.Size().cx, at / actual.Size().cx} << std::hex << ": " << *got
                  << " instead of " << *wanted;
}

RECT BoundsOf(const Canvas& canvas, COLORREF color)
{
    RECT bounds{};
    const auto pixels = canvas.Pixels();
    for (int at = 0; at < std::ssize(pixels); ++at) {
        const RECT pixel = gdi::RectAt({at % canvas.Size().cx, at / canvas.Size().cx}, {1, 1});
        // UnionRect ignores an empty rectangle, so the first match replaces the initial bounds and
        // does not stretch them from (0, 0).
        if (pixels[at] == color) UnionRect(&bounds, &bounds, &pixel);
    }
    return bounds;
}

// Tries eight starts for each way and asks for an unbroken run of one period. Diagonals start in
// the right half: going left from x = 8 ends at 1, while going right from 15 wraps round to 0,
// which works because hatches repeat every 8 pixels.
std::string HatchLines(const Canvas& canvas, POINT corner, COLORREF color)
{
    constexpr int kPeriod = 8;
    constexpr std::pair<char, POINT> kWays[] = {{'-', {1, 0}}, {'|', {0, 1}}, {'/', {-1, 1}}, {'\\', {1, 1}}};
    const auto runsFrom = [&](POINT at, POINT way) {
        for (int length = 0; length < kPeriod; ++length, at = at + way)
            if (canvas.Pixel(corner.x + at.x % (2 * kPeriod), corner.y + at.y) != color) return false;
        return true;
    };
    std::string lines;
    for (const auto& [sign, way] : kWays) {
        bool found = false;
        for (int start = 0; start < kPeriod; ++start)
            found = found || runsFrom(way.y == 0 ? POINT{0, start} : POINT{kPeriod + start, 0}, way);
        if (found) lines += sign;
    }
    return lines;
}

void ExpectRespectForTheContext(SIZE size, const Painting& paint)
{
    const Canvas plain(size);
    ASSERT_EQ(paint(plain.Dc()), RESULT_SUCCESS);

    // Whole periods of the hatches, which follow the device's origin.
    constexpr POINT kOrigin{16, 8};
    const RECT clip{0, 0, size.cx * 2 / 3, size.cy};
    const RECT clipOnDevice = gdi::Moved(clip, kOrigin);
    const Canvas actual({size.cx + kOrigin.x, size.cy + kOrigin.y});
    const HDC dc = actual.Dc();
    // The origin is set before the clip because IntersectClipRect takes logical units; the clip
    // then lands on the pixels of clipOnDevice.
    SetViewportOrgEx(dc, kOrigin.x, kOrigin.y, nullptr);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    SelectObject(dc, GetStockObject(GRAY_BRUSH));
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    const auto before = StateOf(dc);
    EXPECT_EQ(paint(dc), RESULT_SUCCESS);
    EXPECT_EQ(StateOf(dc), before);

    Canvas expected(actual.Size());
    expected.Paint([&](int x, int y) {
        return gdi::Contains(clipOnDevice, {x, y}) ? plain.Pixel(x - kOrigin.x, y - kOrigin.y) : kMarker;
    });
    ExpectSamePicture(actual, expected);
}

void ExpectSoundFailures(SIZE size, OnFailure picture, const Painting& paint)
{
    const Canvas usual(size);
    ASSERT_EQ(paint(usual.Dc()), RESULT_SUCCESS);
    const Canvas untouched(size);
    Canvas canvas(size);
    const auto state = StateOf(canvas.Dc());
    const int objects = LiveGdiObjects();
    int failures = 0;
    for (int skipped = 0;; ++skipped) {
        SCOPED_TRACE(testing::Message() << "allocation " << skipped);
        // Each attempt starts from a blank canvas, or the remains of the last one could pass for
        // its picture.
        canvas.Fill(kMarker);
        const auto result = AllocationFailure::During(skipped, [&] { return paint(canvas.Dc()); });
        EXPECT_EQ(LiveGdiObjects(), objects);
        EXPECT_EQ(StateOf(canvas.Dc()), state);
        // No result means that the painting made too few allocations to reach the failing one, so
        // the series is complete.
        if (!result) break;
        if (*result == RESULT_SUCCESS) {
            ExpectSamePicture(canvas, usual);
            continue;
        }
        ++failures;
        EXPECT_EQ(*result, RESULT_NO_MEMORY);
        if (picture == OnFailure::Untouched) ExpectSamePicture(canvas, untouched);
    }
    // Without this, a painter whose allocations are never made to fail would pass unnoticed.
    EXPECT_GT(failures, 0);
}
