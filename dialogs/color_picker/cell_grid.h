// Equal cells in rows that fill a width, with the rows centred in it.
#pragma once

#include "platform/gdi/geometry.h"

#include <windows.h>

#include <algorithm>
#include <optional>

// The defaults put 16 by 16 cells 19 pixels apart, each gap being 3.
struct CellMetrics {
    SIZE Cell{16, 16};
    int Spacing = 3;
};

// The margin adds one spacing back, as the last column's gap shows nothing: at width 100, ten
// cells at a pitch of 19 take 5 columns and a margin of (100 - 95 + 3) / 2 = 4.
class CellGrid {
public:
    // A width that no cell fits into still has one column.
    constexpr CellGrid(CellMetrics metrics, int width, int count)
        : metrics_(metrics),
          count_(count),
          columns_(std::max(width / std::max<int>(Pitch().cx, 1), 1)),
          leftMargin_(std::max<int>((width - columns_ * Pitch().cx + metrics.Spacing) / 2, 0))
    {
    }

    constexpr int LeftMargin() const { return leftMargin_; }

    constexpr SIZE ContentSize() const
    {
        // Without this an empty grid would have no rows but still the width of its columns.
        if (count_ == 0) return {};
        // Rounded up: in 5 columns, 10 cells take 2 rows and 11 take 3.
        const int rows = (count_ + columns_ - 1) / columns_;
        return {columns_ * Pitch().cx, rows * Pitch().cy};
    }

    constexpr RECT CellRect(int index) const
    {
        return gdi::RectAt({index % columns_ * Pitch().cx + leftMargin_,
                            index / columns_ * Pitch().cy + metrics_.Spacing / 2},
                           metrics_.Cell);
    }

    constexpr std::optional<int> CellAt(POINT point) const
    {
        // A point in a gap or margin lies in no cell and gives nothing.
        for (int index = 0; index < count_; ++index)
            if (gdi::Contains(CellRect(index), point)) return index;
        return std::nullopt;
    }

private:
    constexpr SIZE Pitch() const
    {
        return {metrics_.Cell.cx + metrics_.Spacing, metrics_.Cell.cy + metrics_.Spacing};
    }

    CellMetrics metrics_;
    int count_;
    int columns_;
    int leftMargin_;
};
