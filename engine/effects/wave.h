// The new picture appears at once, and a sine wave runs through its rows or columns. A wave neither waits
// nor reports progress: the number of its frames is its only brake.
#pragma once

#include "engine/effects/effect_context.h"

inline constexpr int kMaxWaveAmplitude = 256;

struct EfxWaveParams {
    UINT Size;
    UINT Reserved1;
    HDC Dc;
    int X;
    int Y;
    int Width;
    int Height;
    int EffectStyle;
    int Amplitude; // in rows or columns
    int Cycles;
    int Grain; // the larger, the longer the wave
    UINT Reserved2;
    UINT Delay; // thousandths by which the phase is slowed down
    DWORD Rop;  // the caller's, which the dispatcher has already applied
};
static_assert(sizeof(EfxWaveParams) == 56);

// Shows the new picture whatever the record holds. Answers 0 for a record of another size.
int EfxWave(EfxWaveParams* wave, EfxContext& context);

// Each waves what the destination shows, and clamps Amplitude, Grain and Delay in the record.
int EfxWaveRows(EfxWaveParams& wave);
int EfxWaveColumns(EfxWaveParams& wave);
