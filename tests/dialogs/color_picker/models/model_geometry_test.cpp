/*
 * Checks the arithmetic behind the colour models against fixed pixel values, without opening a
 * window or drawing. The tests go from the layout of picture and bar to the value that a position
 * stands for, then to the wheel, the cube and the drag of the cube's handles. The wheel test and
 * the face test share one picture rectangle, 169 by 191 with its centre at 89, 101. The cube is
 * checked in both directions, so Project and ComponentsAt have to change together.
 */
#include "dialogs/color_picker/models/cube_drag.h"
#include "dialogs/color_picker/models/cube_geometry.h"
#include "dialogs/color_picker/models/field_geometry.h"
#include "dialogs/color_picker/models/model_layout.h"
#include "dialogs/color_picker/models/wheel_geometry.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr RECT kPicture{5, 6, 174, 197};
constexpr CubeComponents kMaxima = {255, 255, 255};

TEST(ModelLayout, CentresPictureAndBarAndSizesTheMarks)
{
    const ModelLayout layout = ComputeLayout({203, 203}, PictureShape::Cube);
    EXPECT_EQ(layout.PictureRect, kPicture);
    EXPECT_EQ(layout.BarRect, (RECT{182, 6, 198, 197}));
    EXPECT_EQ(MarkerAround(layout, {50, 60}), (RECT{45, 55, 55, 65}));
    // 25 of 100 lies a quarter of the way up the bar, at row 149, and the mark spans three pixels
    // either side of it.
    EXPECT_EQ(BarMarkerAt(layout, 25, 100), (RECT{180, 146, 200, 152}));

    // 169 by 189, which a cube avoids.
    EXPECT_EQ(ComputeLayout({203, 201}, PictureShape::Wheel).PictureRect.bottom, 195);
    EXPECT_EQ(ComputeLayout({203, 201}, PictureShape::Cube).PictureRect.bottom, 196);
    // Only the cube's picture gains the extra row. The bar still ends at 195.
    EXPECT_EQ(ComputeLayout({203, 201}, PictureShape::Cube).BarRect.bottom, 195);
}

TEST(FieldGeometry, ShowsTheWholeRangeWhateverItsLength)
{
    // The far end must give exactly 100 for each length, so a rounding loss at a single length
    // fails.
    for (int length = 1; length < 400; ++length)
        EXPECT_EQ(ValueShownAt({0, 100}, length, length), 100) << length;
}

TEST(WheelGeometry, ReadsHueFromTheDirectionAndSaturationUpToTheRim)
{
    const WheelGeometry wheel(kPicture);
    // The radius is 84, half the shorter side. For 30, 40 the distance is 50, and 50 * 100 / 84 =
    // 59.5 is cut to 59, while the angle of 306.87 degrees rounds to 307. A point far outside
    // keeps its hue and stops at 100.
    const struct {
        POINT FromCentre;
        HueAndSaturation Place;
    } cases[] = {{{0, 0}, {0, 0}},       {{42, 0}, {0, 50}},       {{0, -21}, {90, 25}},
                 {{-84, 0}, {180, 100}}, {{0, 30000}, {270, 100}}, {{30, 40}, {307, 59}}};
    for (const auto& [fromCentre, place] : cases) {
        const HueAndSaturation found = wheel.PlaceAt(POINT{89, 101} + fromCentre);
        EXPECT_EQ(found.Hue, place.Hue) << fromCentre;
        EXPECT_EQ(found.Saturation, place.Saturation) << fromCentre;
    }
}

TEST(CubeGeometry, SpansTheHexagonFromThePicturesCentre)
{
    const CubeGeometry cube({0, 0, 169, 191}, kMaxima);
    EXPECT_EQ(cube.Centre(), (POINT{84, 95}));
    EXPECT_EQ(cube.AxisEnds(), (PerAxis<POINT>{{{84, 0}, {0, 143}, {169, 143}}}));

    const CubeBox none = cube.Project({0, 0, 0});
    for (const POINT point : {none.Handle1, none.Handle2, none.Handle3, none.ColorPoint})
        EXPECT_EQ(point, cube.Centre());

    // 38, 56 and 19 pixels along the axes.
    const CubeBox box = cube.Project({102, 150, 51});
    EXPECT_EQ(box.Handle1, (POINT{84, 57}));
    EXPECT_EQ(box.Handle2, (POINT{35, 122}));
    EXPECT_EQ(box.Handle3, (POINT{100, 104}));
    // A corner joins two handles and ColorPoint joins all three. Each coordinate is a rounded
    // crossing of lines, so it can be a pixel away from the sum of the handles' offsets.
    EXPECT_EQ(box.Corner12, (POINT{35, 85}));
    EXPECT_EQ(box.Corner13, (POINT{100, 66}));
    EXPECT_EQ(box.Corner23, (POINT{52, 132}));
    EXPECT_EQ(box.ColorPoint, (POINT{52, 95}));
}

TEST(CubeGeometry, APointOnAFaceGivesAColourInRangeWhoseCornerLiesThere)
{
    const CubeGeometry cube(kPicture, kMaxima);
    EXPECT_EQ(cube.HitTestFace({40, 80}), kLeftFace);
    EXPECT_EQ(cube.HitTestFace({140, 80}), kRightFace);
    EXPECT_EQ(cube.HitTestFace({80, 160}), kLowerFace);
    EXPECT_EQ(cube.HitTestFace({100, 160}), kLowerFace);
    for (const POINT outside : {POINT{10, 40}, {168, 40}, {10, 165}, {168, 165}, {4, 100}, {175, 100}})
        EXPECT_EQ(cube.HitTestFace(outside), std::nullopt) << outside;

    // Both bounds are inclusive, so the row and column just past the rectangle are tried too.
    for (int y = kPicture.top; y <= kPicture.bottom; ++y) {
        for (int x = kPicture.left; x <= kPicture.right; ++x) {
            const auto face = cube.HitTestFace({x, y});
            if (!face) continue;
            const CubeComponents components = cube.ComponentsAt(*face, {x, y});
            ASSERT_LE(std::ranges::max(components), 255) << POINT{x, y};
            // Whole pixels and whole components cannot match exactly, so the way back may miss by
            // less than five pixels.
            ASSERT_LT(DlgPointDistance(cube.Project(components).ColorPoint, {x, y}), 5) << POINT{x, y};
        }
    }
}

TEST(CubeDrag, TheFirstMovementChoosesAmongTheHandlesUnderThePress)
{
    // By direction, in reading order around the press: the number of the axis, or '-' for none yet.
    const struct {
        PerAxis<bool> Pressed;
        std::string Choices;
    } cases[] = {{{true, true, true}, "111 2-3 2-3"},   {{false, true, true}, "2-3 2-3 2-3"},
                 {{true, true, false}, "211 2-- 222"},  {{true, false, true}, "113 --3 333"},
                 {{false, true, false}, "222 222 222"}, {{false, false, false}, "--- --- ---"}};
    for (const auto& [pressed, choices] : cases) {
        std::string chosen;
        for (const int y : {9, 10, 11}) {
            if (!chosen.empty()) chosen += ' ';
            for (const int x : {19, 20, 21}) {
                // Each position gets a new drag, because a drag keeps the axis it has once chosen.
                // A single pressed handle is chosen even at 20, 10, before any movement.
                const auto axis = CubeDrag({20, 10}, pressed).AxisFor({x, y});
                chosen += axis ? "123"[*axis] : '-';
            }
        }
        EXPECT_EQ(chosen, choices);
    }

    // The step up settles on the first axis. The later point, down and to the left, would give the
    // second axis to a new drag.
    CubeDrag drag({20, 10}, {true, true, true});
    drag.AxisFor({20, 9});
    EXPECT_EQ(drag.AxisFor({0, 50}), kUpAxis);
}

} // namespace
