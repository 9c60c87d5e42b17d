#include "dialogs/color_picker/models/model_pictures.h"

#include "dialogs/color_picker/models/model_layout.h"
#include "dialogs/color_picker/models/wheel_geometry.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

namespace {

constexpr int kBitsPerPixel = 8 * sizeof(RGBTRIPLE);

// The image's memory. Two calls into the kernel for each pixel would be too slow to follow a drag.
class Pixels {
public:
    explicit Pixels(CQXBitmap& picture)
        : Bounds(picture.IsEmpty() ? RECT{} : RECT{0, 0, picture.Bitmap.Width, picture.Bitmap.Height}),
          bitmap_(picture.Bitmap)
    {
    }

    std::span<RGBTRIPLE> Row(int y) const
    {
        return {reinterpret_cast<RGBTRIPLE*>(bitmap_.Pixels + y * bitmap_.BytesPerRow),
                static_cast<std::size_t>(Bounds.right)};
    }

    // What falls outside the image is dropped.
    void Fill(const RECT& area, RGBTRIPLE color) const
    {
        const RECT inside = gdi::Intersection(area, Bounds);
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
                Row(y)[x] = color;
    }

    const RECT Bounds;

private:
    KernelBitmap& bitmap_;
};

RGBTRIPLE PixelOf(const ColorRecord& record)
{
    const COLORREF color = ColorRefOf(record);
    return {.rgbtBlue = GetBValue(color), .rgbtGreen = GetGValue(color), .rgbtRed = GetRValue(color)};
}

// Points on a slant leave gaps between them, which a block of two by two closes.
RECT BlockAround(POINT point) { return gdi::Inflated(gdi::RectAt(point, {}), 1, 1); }

template <typename Place>
struct Stop {
    int Value;
    Place At;
};

// The values from 0 to the maximum with their places, but of those that share a place only the last, which
// would paint over the others.
template <typename PlaceOf>
auto VisibleStops(int maximum, PlaceOf placeOf)
{
    std::vector<Stop<decltype(placeOf(0))>> stops;
    for (int value = 0; value <= maximum; ++value) {
        const auto place = placeOf(value);
        if (!stops.empty() && stops.back().At == place) stops.pop_back();
        stops.push_back({value, place});
    }
    return stops;
}

// `areaOf` answers what the colour with those two handles covers.
template <typename AreaOf>
void RenderFace(const Pixels& pixels, const CubeGeometry& cube, CubeFace face, CubeColors colorAt,
                AreaOf areaOf)
{
    const auto stopsOn = [&cube](int axis) {
        return VisibleStops(cube.Maximum(axis),
                            [&](int component) { return cube.HandleAt(axis, component); });
    };
    const auto secondStops = stopsOn(face.Second);
    CubeComponents components{};
    for (const auto& first : stopsOn(face.First)) {
        components[face.First] = first.Value;
        for (const auto& second : secondStops) {
            components[face.Second] = second.Value;
            pixels.Fill(areaOf(first.At, second.At), PixelOf(colorAt(components)));
        }
    }
}

bool operator==(RGBTRIPLE a, RGBTRIPLE b)
{
    return a.rgbtBlue == b.rgbtBlue && a.rgbtGreen == b.rgbtGreen && a.rgbtRed == b.rgbtRed;
}

// The painted part of a row or column, both ends included.
struct Extent {
    int First = INT_MAX;
    int Last = INT_MIN;

    void Include(int at) { *this = {std::min(First, at), std::max(Last, at)}; }
    bool Contains(int at) const { return at >= First && at <= Last; }
};

// On a fine display a figure has more pixels than its colours reach. One that was missed, and lies between
// painted ones both ways, takes its neighbour's colour. The picture's corner tells what is blank.
void CloseHoles(const Pixels& pixels)
{
    const SIZE size = gdi::SizeOf(pixels.Bounds);
    const auto isBlank = [&pixels](int x, int y) { return pixels.Row(y)[x] == pixels.Row(0)[0]; };
    std::vector<Extent> rows(size.cy);
    std::vector<Extent> columns(size.cx);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (isBlank(x, y)) continue;
            rows[y].Include(x);
            columns[x].Include(y);
        }
    }
    for (int y = 0; y < size.cy; ++y) {
        RGBTRIPLE neighbour{};
        for (int x = rows[y].First; x <= rows[y].Last; ++x) {
            if (!isBlank(x, y))
                neighbour = pixels.Row(y)[x];
            else if (columns[x].Contains(y))
                pixels.Row(y)[x] = neighbour;
        }
    }
}

} // namespace

void MakeModelPicture(CQXBitmap& picture, SIZE size, COLORREF fill)
{
    picture.MakeBlank(kBitsPerPixel, size.cx, size.cy, KRN_ORDER_BGR, fill);
}

void RenderBar(CQXBitmap& bar, int maximum, const std::function<ColorRecord(int value)>& colorAt)
{
    const Pixels pixels(bar);
    for (int y = 0; y < pixels.Bounds.bottom; ++y)
        std::ranges::fill(pixels.Row(y), PixelOf(colorAt(BarValueAt(pixels.Bounds, y, maximum))));
}

void RenderBrightnessBar(CQXBitmap& bar, HsbColor color)
{
    RenderBar(bar, DkGetComponentLimit(DK_LIMIT_BRIGHTNESS_MAX), [&color](int brightness) {
        color.Brightness = brightness;
        return color;
    });
}

void RenderField(CQXBitmap& picture, const FieldAxes& axes,
                 const std::function<ColorRecord(FieldValues)>& colorAt)
{
    const Pixels pixels(picture);
    const SIZE size = gdi::SizeOf(pixels.Bounds);
    std::vector<int> across(size.cx);
    for (int x = 0; x < size.cx; ++x)
        across[x] = ValueShownAt(axes.Across, x, size.cx);
    const auto upAt = [&](int y) { return ValueShownAt(axes.Up, size.cy - y, size.cy); };

    // Where there are more pixels than values, a row or column repeats the one before it.
    for (int y = 0; y < size.cy; ++y) {
        const std::span row = pixels.Row(y);
        const int up = upAt(y);
        if (y > 0 && up == upAt(y - 1)) {
            std::ranges::copy(pixels.Row(y - 1), row.begin());
            continue;
        }
        for (int x = 0; x < size.cx; ++x)
            row[x] = x > 0 && across[x] == across[x - 1] ? row[x - 1] : PixelOf(colorAt({across[x], up}));
    }
}

void RenderWheel(CQXBitmap& picture)
{
    const Pixels pixels(picture);
    const WheelGeometry wheel(pixels.Bounds);
    const auto rings =
        VisibleStops(wheel.MaxSaturation, [&wheel](int saturation) { return wheel.RadiusOf(saturation); });
    HsbColor color{.Brightness = DkGetComponentLimit(DK_LIMIT_BRIGHTNESS_MAX)};
    for (color.Hue = 0; color.Hue <= wheel.MaxHue; ++color.Hue) {
        const Ray spoke(wheel.Centre, color.Hue);
        for (const auto& ring : rings) {
            color.Saturation = ring.Value;
            pixels.Fill(BlockAround(spoke.At(ring.At)), PixelOf(color));
        }
    }
    CloseHoles(pixels);
}

void RenderCube(CQXBitmap& picture, const CubeComponents& maxima, CubeColors colorAt)
{
    const Pixels pixels(picture);
    const CubeGeometry cube(pixels.Bounds, maxima);
    RenderFace(pixels, cube, kLowerFace, colorAt, [&cube](POINT left, POINT right) {
        return BlockAround(cube.FarCornerOf(cube.CornerOf(kLeftFace, cube.Centre(), left),
                                            cube.CornerOf(kLowerFace, left, right)));
    });
    for (const CubeFace face : {kLeftFace, kRightFace})
        RenderFace(pixels, cube, face, colorAt, [&](POINT up, POINT side) {
            return gdi::RectAt(cube.CornerOf(face, up, side), {1, 1});
        });
    CloseHoles(pixels);
}
