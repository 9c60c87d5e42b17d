// The number of every paint effect.
#pragma once

#include "engine/effects/style_numbers.h"

#include <vector>

// Without the style that draws nothing.
inline constexpr StyleRange kStyleRanges[] = {
    {1000, 1000},   {2000, 2554},   {3000, 3005},   {4000, 4029},   {5000, 5263},   {6000, 6525},
    {7000, 7263},   {8000, 8259},   {9000, 9001},   {10000, 10003}, {11000, 11006}, {12000, 12009},
    {13000, 13007}, {14000, 14007}, {15000, 15035}, {16000, 16035}, {17000, 17001}, {18000, 18003},
    {19000, 19275}, {20000, 20004}, {21000, 21003}, {22000, 22001}, {24000, 24002},
};

// Expands the ranges with both ends included, so {2000, 2554} yields 555 numbers. The result is
// ascending and free of duplicates only while the table stays sorted and its ranges do not
// overlap.
inline std::vector<int> AllStyles()
{
    std::vector<int> styles;
    for (const StyleRange& range : kStyleRanges)
        for (int style = range.First; style <= range.Last; ++style)
            styles.push_back(style);
    return styles;
}
