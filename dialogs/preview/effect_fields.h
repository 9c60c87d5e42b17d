// The settings of a paint effect, which the Paint Effect and the Transition record both have.
#pragma once

#include "platform/window/controls.h"

#include <windows.h>

#include <tuple>

// One of the numbers of a paint effect: its range, and what a number out of it gives way to.
struct EffectNumber {
    wnd::Range Range;
    int Default;

    void Repair(int& value) const
    {
        if (!Range.Contains(value)) value = Default;
    }
};

inline constexpr EffectNumber kDelayNumber{{0, 999}, 20};
inline constexpr EffectNumber kGrainNumber{{1, 256}, 1};
inline constexpr EffectNumber kPassesNumber{{1, 64}, 1};
inline constexpr EffectNumber kWandNumber{{0, 256}, 0};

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
    kDelayNumber.Repair(params.Delay);
    kGrainNumber.Repair(params.Grain);
    kPassesNumber.Repair(params.MaxPass);
    kWandNumber.Repair(params.WandThickness);
}

// The copy that a preview plays. The host can write any number into the record while it is asked for help,
// and nothing interrupts a delay.
template <typename Params>
Params Playable(Params params)
{
    RepairEffectFields(params);
    return params;
}
