/*
 * Describes each text style as a list of offset copies plus a kind of shadow, and works out the
 * rectangle left for the face. Within a list the first layer is painted first and so lies lowest.
 */
#include "engine/text/text_styles.h"

#include "engine/shadow_room.h"

#include <iterator>

namespace {

using enum TextInk;

// Positive offsets lie to the right and below, so this light copy shows along the lower right
// edges of the letters.
template <int Depth>
constexpr TextLayer kInset[] = {{{Depth, Depth}, Hilite}};
template <int Depth>
constexpr TextLayer kShadedInset[] = {{{-Depth, -Depth}, Shadow}, {{Depth, Depth}, Hilite}};
template <int Depth>
constexpr TextLayer kRaised[] = {{{-Depth, -Depth}, Hilite}};
template <int Depth>
constexpr TextLayer kShadedRaised[] = {{{-Depth, -Depth}, Hilite}, {{Depth, Depth}, Shadow}};

// Only the smoothed edges of the face let this one show.
constexpr TextLayer kUnderlay[] = {{{0, 0}, Hilite}};
constexpr TextLayer kOutline[] = {{{-1, 0}, Hilite}, {{1, 0}, Hilite}, {{0, -1}, Hilite}, {{0, 1}, Hilite}};

// By style number.
constexpr TextStyle kTextStyles[] = {
    {kUnderlay},
    {kInset<1>},
    {kShadedInset<1>},
    {kRaised<1>},
    {kShadedRaised<1>},
    {.Shadow = TextShadow::Dropped},
    {.Shadow = TextShadow::Extruded},
    {kOutline, TextShadow::ExtrudedPastOutline},
    {kInset<2>},
    {kShadedInset<2>},
    {kRaised<2>},
    {kShadedRaised<2>},
};

} // namespace

const TextStyle* FindTextStyle(UINT number)
{
    // The result points into the constant table, so the caller must not free it.
    return number < std::size(kTextStyles) ? &kTextStyles[number] : nullptr;
}

RECT FaceRect(const TextStyle& style, const RECT& rect, POINT depth)
{
    RECT face = rect;
    // The reductions add up: each layer takes its room from what the previous one left.
    for (const TextLayer& layer : style.Layers)
        face = LeavingRoomFor(face, layer.Offset);
    return style.Shadow == TextShadow::None ? face : LeavingRoomFor(face, depth);
}
