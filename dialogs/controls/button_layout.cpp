/*
 * Works out where a button's image and caption go and how large a face they need. PlaceButtonParts
 * and SizeForButtonParts choose between side by side and stacked by the same vertical alignment
 * test and must stay in step, since SideBySide aligns the pair as one block by the width that
 * SizeForButtonParts gives. The placing rests on the one-axis Place, which cuts a part down to its
 * room. No state is kept between calls.
 */
#include "dialogs/controls/button_layout.h"

#include "platform/gdi/geometry.h"

#include <algorithm>

namespace {

constexpr SIZE kImageMargin{5, 5};
constexpr SIZE kCaptionMargin{7, 6};

enum class Alignment { Start, Center, End };

struct Span {
    LONG Start;
    LONG End;
};

// Both of an axis's style bits together mean the centre, as does neither.
Alignment AlignmentOf(DWORD style, DWORD start, DWORD end)
{
    const DWORD bits = style & (start | end);
    if (bits == start) return Alignment::Start;
    return bits == end ? Alignment::End : Alignment::Center;
}

Alignment Horizontal(DWORD style) { return AlignmentOf(style, BS_LEFT, BS_RIGHT); }
Alignment Vertical(DWORD style) { return AlignmentOf(style, BS_TOP, BS_BOTTOM); }
bool IsPresent(SIZE part) { return part.cx > 0 && part.cy > 0; }

SIZE WithMargin(SIZE part, SIZE margin)
{
    // An absent part loses its margins too, so a lone caption is not pushed aside by 10 pixels.
    return IsPresent(part) ? SIZE{part.cx + 2 * margin.cx, part.cy + 2 * margin.cy} : SIZE{};
}

Span Place(Span room, LONG extent, LONG margin, Alignment alignment)
{
    // Room too small for the margins counts as zero, which gives an empty span and not a reversed
    // one. With room 0 to 100, extent 30 and margin 5, available is 90 and the part starts at 5,
    // 35 or 65.
    const LONG available = std::max(0L, room.End - room.Start - 2 * margin);
    extent = std::min(extent, available);
    LONG start = room.Start + margin;
    if (alignment == Alignment::Center) start += (available - extent) / 2;
    if (alignment == Alignment::End) start += available - extent;
    return {start, start + extent};
}

RECT Place(const RECT& room, SIZE part, SIZE margin, Alignment horizontal, Alignment vertical)
{
    const Span x = Place({room.left, room.right}, part.cx, margin.cx, horizontal);
    const Span y = Place({room.top, room.bottom}, part.cy, margin.cy, vertical);
    return {x.Start, y.Start, x.End, y.End};
}

ButtonParts SideBySide(const RECT& face, const ButtonContent& content, DWORD style)
{
    // The summed width already holds the margins, hence margin 0. On a face 200 wide, an image of
    // 32 and a caption of 60 take 42 + 74 = 116; centred, they span 42 to 158 and divide at 84.
    const Span both =
        Place({face.left, face.right}, SizeForButtonParts(content, style).cx, 0, Horizontal(style));
    const LONG divide = std::min(both.End, both.Start + WithMargin(content.Image, kImageMargin).cx);
    const auto place = [&](LONG left, LONG right, SIZE part, SIZE margin) {
        return Place({left, face.top, right, face.bottom}, part, margin, Alignment::Start, Alignment::Center);
    };
    return {place(both.Start, divide, content.Image, kImageMargin),
            place(divide, both.End, content.Caption, kCaptionMargin)};
}

ButtonParts Stacked(const RECT& face, const ButtonContent& content, DWORD style)
{
    const RECT image = Place(face, content.Image, kImageMargin, Horizontal(style), Vertical(style));
    RECT room = face;
    // Place adds the caption's margin again, so the room overlaps the image by that much: an image
    // ending at 37 gives a room from 31 and a caption from 37.
    if (IsPresent(content.Image)) {
        if (Vertical(style) == Alignment::Start)
            room.top = image.bottom - kCaptionMargin.cy;
        else
            room.bottom = image.top + kCaptionMargin.cy;
    }
    return {image, Place(room, content.Caption, kCaptionMargin, Horizontal(style), Alignment::Start)};
}

} // namespace

ButtonParts PlaceButtonParts(const RECT& face, const ButtonContent& content, DWORD style)
{
    return Vertical(style) == Alignment::Center ? SideBySide(face, content, style)
                                                : Stacked(face, content, style);
}

SIZE SizeForButtonParts(const ButtonContent& content, DWORD style)
{
    const SIZE image = WithMargin(content.Image, kImageMargin);
    const SIZE caption = WithMargin(content.Caption, kCaptionMargin);
    if (Vertical(style) == Alignment::Center) return {image.cx + caption.cx, std::max(image.cy, caption.cy)};
    return {std::max(image.cx, caption.cx), image.cy + caption.cy};
}

int CaptionRoom(const RECT& face, SIZE image, DWORD style)
{
    const int taken = Vertical(style) == Alignment::Center ? WithMargin(image, kImageMargin).cx : 0;
    return std::max<int>(0, gdi::Width(face) - taken - 2 * kCaptionMargin.cx);
}

SIZE BalancedCaptionSize(SIZE singleLine, const std::function<SIZE(int)>& measure)
{
    constexpr double kWidestShape = 2.6;
    // Some texts would swing between too wide and too tall for ever.
    constexpr int kMaxRounds = 32;

    SIZE size = singleLine;
    // Stops once the shape is neither too wide nor too tall, or measuring changes nothing. A 200
    // by 16 line is over 2.6 times as wide as high, so it is measured again at 134.
    for (int round = 0; round < kMaxRounds; ++round) {
        SIZE next = size;
        if (size.cx >= kWidestShape * size.cy)
            next = measure(size.cx - size.cx / 3);
        else if (size.cy > size.cx)
            next = measure(size.cx + size.cx / 4);
        if (next == size) break;
        size = next;
    }
    return size;
}
