// What the text styles consist of: copies of the text that lie under its face, and the room they need.
#pragma once

#include "platform/gdi/geometry.h"

#include <windows.h>

#include <span>

enum class TextInk { Shadow, Hilite };

struct TextLayer {
    POINT Offset;
    TextInk Ink;
};

enum class TextShadow { None, Dropped, Extruded, ExtrudedPastOutline };

struct TextStyle {
    std::span<const TextLayer> Layers;
    TextShadow Shadow = TextShadow::None;
};

// NULL for a number that is no style.
const TextStyle* FindTextStyle(UINT number);

// The rectangle less the room of the layers and the shadow. It is empty when they leave none.
RECT FaceRect(const TextStyle& style, const RECT& rect, POINT depth);

// Visits the offsets on the line from `from` towards the origin, until either coordinate is 0.
template <typename Visit>
void WalkExtrusion(POINT from, Visit visit)
{
    const POINT diagonal{from.x < 0 ? 1 : -1, from.y < 0 ? 1 : -1};
    const POINT length{-from.x * diagonal.x, -from.y * diagonal.y};
    const bool flat = length.x > length.y;
    const POINT straight = flat ? POINT{diagonal.x, 0} : POINT{0, diagonal.y};
    const int major = flat ? length.x : length.y;
    const int minor = flat ? length.y : length.x;
    int error = 0;
    for (POINT at = from; at.x != 0 && at.y != 0;) {
        visit(at);
        error += minor;
        const bool turns = error >= major;
        if (turns) error -= major;
        at = at + (turns ? diagonal : straight);
    }
}

// From the bottom up.
template <typename Draw>
void ForEachTextLayer(const TextStyle& style, POINT depth, Draw draw)
{
    const auto drawShadow = [&](POINT offset) { draw(TextLayer{offset, TextInk::Shadow}); };
    switch (style.Shadow) {
    case TextShadow::None: break;
    case TextShadow::Dropped: drawShadow(depth); break;
    case TextShadow::Extruded: WalkExtrusion(depth, drawShadow); break;
    case TextShadow::ExtrudedPastOutline:
        WalkExtrusion(depth + POINT{depth.x < 0 ? -1 : 1, depth.y < 0 ? -1 : 1}, drawShadow);
        break;
    }
    for (const TextLayer& layer : style.Layers)
        draw(layer);
}
