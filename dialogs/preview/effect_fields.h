// The settings of a paint effect, which the Paint Effect and the Transition record both have.
#pragma once

#include "platform/window/controls.h"

#include <windows.h>

#include <tuple>

inline constexpr wnd::Range kDelayRange{0, 999};
inline constexpr wnd::Range kGrainRange{1, 256};
inline constexpr wnd::Range kPassesRange{1, 64};
inline constexpr wnd::Range kWandRange{0, 256};
// What a delay out of its range gives way to; the other numbers take the least of theirs.
inline constexpr int kDefaultDelay = 20;

// References to all eight, so that one record's can be assigned to another's.
template <typename Params>
auto EffectFieldsOf(Params& params)
{
    return std::tie(params.EffectStyle, params.Grain, params.Delay, params.MaxPass, params.Transparent,
                    params.TransparentColor, params.WandThickness, params.WandColor);
}

// Gives each number that is out of its range a default.
template <typename Params>
void RepairEffectFields(Params& params)
{
    if (!kDelayRange.Contains(params.Delay)) params.Delay = kDefaultDelay;
    if (!kGrainRange.Contains(params.Grain)) params.Grain = kGrainRange.Min;
    if (!kPassesRange.Contains(params.MaxPass)) params.MaxPass = kPassesRange.Min;
    if (!kWandRange.Contains(params.WandThickness)) params.WandThickness = kWandRange.Min;
}

// The copy that a preview plays. The host can write any number into the record while it is asked for help,
// and nothing interrupts a delay.
template <typename Params>
Params Playable(Params params)
{
    RepairEffectFields(params);
    return params;
}
