// An area seen from one of its edges or corners. A movement is written once, as if it ran from left to
// right; the lane turns and mirrors it into every other direction.
#pragma once

#include "engine/effects/bands.h"
#include "platform/gdi/geometry.h"

#include <windows.h>

#include <algorithm>
#include <array>

enum class Edge { Left, Right, Top, Bottom };
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Positions run "along" the lane, away from the edge where it starts, and "across" it.
class Lane {
public:
    // Across counts from the top, or from the left.
    constexpr Lane(const RECT& area, Edge start)
        : area_(area),
          vertical_(start == Edge::Top || start == Edge::Bottom),
          reversed_(start == Edge::Right || start == Edge::Bottom)
    {
    }

    // Along is horizontal, and both count from the corner.
    constexpr Lane(const RECT& area, Corner start)
        : area_(area),
          reversed_(start == Corner::TopRight || start == Corner::BottomRight),
          flipped_(start == Corner::BottomLeft || start == Corner::BottomRight)
    {
    }

    constexpr const RECT& Area() const { return area_; }
    constexpr int Length() const { return vertical_ ? gdi::Height(area_) : gdi::Width(area_); }
    constexpr int Breadth() const { return vertical_ ? gdi::Width(area_) : gdi::Height(area_); }

    // The same area from the far end.
    constexpr Lane Reversed() const
    {
        Lane lane = *this;
        lane.reversed_ = !reversed_;
        return lane;
    }

    // The same area with across counting from the other side.
    constexpr Lane Flipped() const
    {
        Lane lane = *this;
        lane.flipped_ = !flipped_;
        return lane;
    }

    // The half next to the start, with the middle line of an odd length.
    constexpr Lane NearHalf() const { return Within(Place({0, (Length() + 1) / 2})); }

    // The two halves side by side, the second running against the first and taking any odd line.
    constexpr std::array<Lane, 2> OpposedHalves() const
    {
        const Span whole{0, Length()};
        return {Within(Place(whole, {0, Breadth() / 2})),
                Within(Place(whole, {Breadth() / 2, Breadth()})).Reversed()};
    }

    // A point of the grid between the pixels; it may lie outside the area.
    constexpr POINT PointAt(int along, int across) const
    {
        if (reversed_) along = Length() - along;
        if (flipped_) across = Breadth() - across;
        return gdi::TopLeft(area_) + (vertical_ ? POINT{across, along} : POINT{along, across});
    }

    // The part of a block that lies in the area; it may be empty.
    constexpr RECT Place(Span along, Span across) const
    {
        along = Fit(along, Length(), reversed_);
        across = Fit(across, Breadth(), flipped_);
        const RECT block = vertical_ ? RECT{across.Begin, along.Begin, across.End, along.End}
                                     : RECT{along.Begin, across.Begin, along.End, across.End};
        return gdi::Moved(block, gdi::TopLeft(area_));
    }

    // A band over the whole breadth.
    constexpr RECT Place(Span along) const { return Place(along, {0, Breadth()}); }

private:
    static constexpr Span Fit(Span span, int size, bool mirrored)
    {
        const Span inside{std::max(span.Begin, 0), std::min(span.End, size)};
        return mirrored ? Span{size - inside.End, size - inside.Begin} : inside;
    }

    constexpr Lane Within(const RECT& area) const
    {
        Lane lane = *this;
        lane.area_ = area;
        return lane;
    }

    RECT area_;
    bool vertical_ = false;
    bool reversed_ = false;
    bool flipped_ = false;
};
