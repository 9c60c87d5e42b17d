// The renderers skip what would be painted over. Here they meet loops that store every colour.
#include "dialogs/color_picker/models/model_pictures.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// One size is taller than wide and the other wider than tall, so the wheel's radius comes from the
// width once (84) and from the height once (30).
constexpr SIZE kSizes[] = {{169, 191}, {90, 61}};
constexpr CubeComponents kMaxima = {255, 255, 255};

using Renderer = std::function<void(CQXBitmap&)>;

// The picture starts out in kMarker, which stays wherever the renderer paints nothing. A pixel
// painted by only one of two renderers therefore shows up as a difference too.
Canvas Rendered(SIZE size, const Renderer& render)
{
    CQXBitmap picture;
    MakeModelPicture(picture, size, kMarker);
    render(picture);
    return Painted(&picture.Bitmap);
}

int Differences(SIZE size, const Renderer& fast, const Renderer& plain)
{
    const std::vector<COLORREF> actual = Rendered(size, fast).Pixels();
    const std::vector<COLORREF> expected = Rendered(size, plain).Pixels();
    // Adds one for each pair of unequal pixels, so 0 means that the pictures are identical.
    return std::transform_reduce(actual.begin(), actual.end(), expected.begin(), 0, std::plus(),
                                 std::not_equal_to());
}

// Paints two by two pixels with the given point at the lower right. StorePixel takes the row
// before the column.
void StoreBlock(CQXBitmap& picture, POINT at, COLORREF color)
{
    for (const int y : {at.y - 1, at.y})
        for (const int x : {at.x - 1, at.x})
            picture.StorePixel(y, x, color);
}

ColorRecord RgbAt(const CubeComponents& at) { return RgbColor{0, at[0], at[1], at[2]}; }

TEST(ModelPictures, AFieldHasTheColourOfEachPixel)
{
    for (const SIZE size : kSizes) {
        const auto fast = [](CQXBitmap& picture) {
            // The ranges start away from zero to show that the offset is applied. Across runs from
            // -20, so 20 is added to keep the colour component from going negative.
            RenderField(picture, {{-20, 80}, {10, 140}}, [](FieldValues at) {
                return RgbAt({at.Across + 20, at.Up, 0});
            });
        };
        const auto plain = [size](CQXBitmap& picture) {
            for (int y = 0; y < size.cy; ++y)
                for (int x = 0; x < size.cx; ++x)
                    picture.StorePixel(y, x, RGB(x * 100 / size.cx, 10 + (size.cy - y) * 130 / size.cy, 0));
        };
        EXPECT_EQ(Differences(size, fast, plain), 0) << size;
    }
}

TEST(ModelPictures, TheWheelHasTheLastColourThatFallsOnEachPixel)
{
    for (const SIZE size : kSizes) {
        const auto plain = [size](CQXBitmap& picture) {
            const int radius = std::min(size.cx, size.cy) / 2;
            // The order of the loops decides which colour stays. With a radius of 30, saturations
            // 0 to 3 all fall on distance 0, and hue 360 paints over hue 0.
            for (int hue = 0; hue <= 360; ++hue) {
                for (int saturation = 0; saturation <= 100; ++saturation) {
                    const int distance = radius * saturation / 100;
                    StoreBlock(picture, DlgPolarPoint(hue, distance, {size.cx / 2, size.cy / 2}),
                               ColorRefOf(HsbColor{0, hue, saturation, 100}));
                }
            }
        };
        EXPECT_EQ(Differences(size, RenderWheel, plain), 0) << size;
    }
}

TEST(ModelPictures, ACubeHasTheLastColourThatFallsOnEachPixel)
{
    for (const SIZE size : kSizes) {
        const auto plain = [size](CQXBitmap& picture) {
            const CubeGeometry cube(gdi::RectOf(size), kMaxima);
            const auto forEachPair = [](auto store) {
                for (int a = 0; a <= 255; ++a)
                    for (int b = 0; b <= 255; ++b)
                        store(a, b);
            };
            const auto storeAt = [&](POINT at, COLORREF color) { picture.StorePixel(at.y, at.x, color); };
            // The three faces must be stored in this order, since they share edges and the later
            // ones win there. Only this first face is stored in blocks, whose extra pixels the
            // other two can cover.
            forEachPair([&](int a, int b) {
                StoreBlock(picture, cube.Project({0, a, b}).ColorPoint, RGB(0, a, b));
            });
            forEachPair([&](int a, int b) { storeAt(cube.Project({a, b, 0}).Corner12, RGB(a, b, 0)); });
            forEachPair([&](int a, int b) { storeAt(cube.Project({a, 0, b}).Corner13, RGB(a, 0, b)); });
        };
        EXPECT_EQ(Differences(
                      size, [](CQXBitmap& picture) { RenderCube(picture, kMaxima, RgbAt); }, plain),
                  0)
            << size;
    }
}

TEST(ModelPictures, LargeFiguresHaveNoHoles)
{
    constexpr SIZE kLarge{337, 382};
    // The rectangle lies inside both the disc and the hexagon. Its corners are about 160 pixels
    // from the centre, where one degree of hue spans 2.8 pixels, more than a two by two block
    // covers.
    constexpr RECT kWithinBoth{55, 78, 282, 304};
    EXPECT_EQ(Rendered(kLarge, RenderWheel).Count(kMarker, kWithinBoth), 0);
    const Canvas cube = Rendered(kLarge, [](CQXBitmap& picture) { RenderCube(picture, kMaxima, RgbAt); });
    EXPECT_EQ(cube.Count(kMarker, kWithinBoth), 0);
}

} // namespace
