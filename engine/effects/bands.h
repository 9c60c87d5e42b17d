// Lengths cut into bands of one grain, and the orders in which effects take those bands.
#pragma once

// The positions from Begin up to, but not including, End.
struct Span {
    int Begin;
    int End;
};

// The last band may be narrower than the others.
constexpr int BandCount(int length, int grain) { return (length + grain - 1) / grain; }

// Band 0 begins at `origin`; negative indices lie before it.
constexpr Span Band(int index, int grain, int origin = 0)
{
    return {origin + index * grain, origin + (index + 1) * grain};
}

enum class BandOrder {
    Rising,            // 0 1 2 3 4 5
    Interlaced,        // 0 2 4 1 3 5
    InterlacedAndBack, // 0 2 4 5 3 1
};

constexpr int BandAtStep(BandOrder order, int step, int count)
{
    if (order == BandOrder::Rising) return step;
    const int evenBands = (count + 1) / 2;
    if (step < evenBands) return 2 * step;
    return 2 * (order == BandOrder::Interlaced ? step - evenBands : count - 1 - step) + 1;
}
