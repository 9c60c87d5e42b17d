#include "engine/effects/wave.h"

#include "engine/effects/style_numbers.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/dib_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace {

constexpr int kMaxGrain = 256;
constexpr UINT kMaxDelay = 999;
constexpr double kPi = 3.1415926535;

constexpr int kRowsFromBottomStyle = kWaveStyles.First + 1;
constexpr int kColumnsFromLeftStyle = kWaveStyles.First + 2;
constexpr int kColumnsFromRightStyle = kWaveStyles.First + 3;

using Pixel = std::uint32_t;

// A frame is built a strip of rows at a time in a picture of this many bytes or little more, which stays in
// the processor's cache, so that only the still picture takes memory of the size of the destination.
constexpr int kStripBytes = 256 * 1024;

// The wave runs over the destination from its origin to the rectangle's far corner, but only the
// rectangle is shown. It is held at 32 bits per pixel, whatever the depth of the destination.
struct WorkArea {
    SIZE Size;
    RECT Shown;
    const Pixel* Still;
    int* Table; // for each row or column, the one that shows in its place
};

// Rows [top, bottom) of the shown part of a frame, each as wide as that part, one after the other.
struct Strip {
    int Top;
    int Bottom;
    Pixel* Pixels;
};

void FillTable(const EfxWaveParams& wave, double phase, std::span<int> table)
{
    const int last = table.size() - 1;
    const bool fromFarEnd =
        wave.EffectStyle == kRowsFromBottomStyle || wave.EffectStyle == kColumnsFromRightStyle;
    double lengthening = 0;
    for (int line = 0; line <= last; ++line) {
        const double shift = wave.Amplitude * std::sin(line / (wave.Grain + lengthening) + phase);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): what it gets wrong is negative, and clamped away
        const int source = std::clamp(static_cast<int>(line + shift + 0.5), 0, last);
        table[fromFarEnd ? last - line : line] = fromFarEnd ? last - source : source;
        lengthening += wave.Grain / 100.0;
    }
}

void EfxWaveRowsFrame(const WorkArea& area, const Strip& strip)
{
    const int width = gdi::Width(area.Shown);
    for (int y = strip.Top; y < strip.Bottom; ++y)
        std::copy_n(area.Still + area.Table[y] * area.Size.cx + area.Shown.left, width,
                    strip.Pixels + (y - strip.Top) * width);
}

// Moves the pixels of `count` rows from `top` down to the columns that the table names.
template <int count>
void WaveColumnsOfRows(const WorkArea& area, const Strip& strip, int top)
{
    const int stride = area.Size.cx;
    const int width = gdi::Width(area.Shown);
    const Pixel* still = area.Still + top * stride;
    Pixel* waved = strip.Pixels + (top - strip.Top) * width;
    const int* const end = area.Table + area.Shown.right;
    for (const int* column = area.Table + area.Shown.left; column != end; ++column, ++waved) {
        const Pixel* from = still + *column;
        // Left as a loop, the rows cost more than the table entries that they save.
#pragma GCC unroll 4
        for (int row = 0; row < count; ++row)
            waved[row * width] = from[row * stride];
    }
}

void EfxWaveColumnsFrame(const WorkArea& area, const Strip& strip)
{
    // Rows are taken a few at a time, as each entry of the table read serves all of them.
    constexpr int kRowsTogether = 4;
    int y = strip.Top;
    for (; y + kRowsTogether <= strip.Bottom; y += kRowsTogether)
        WaveColumnsOfRows<kRowsTogether>(area, strip, y);
    for (; y < strip.Bottom; ++y)
        WaveColumnsOfRows<1>(area, strip, y);
}

int PlayWave(EfxWaveParams& wave, void (*buildStrip)(const WorkArea&, const Strip&), bool byColumns)
{
    wave.Grain = std::clamp(wave.Grain, 1, kMaxGrain);
    wave.Delay = std::min(wave.Delay, kMaxDelay);
    wave.Amplitude = std::clamp(wave.Amplitude, 1, kMaxWaveAmplitude);

    const SIZE size{wave.X + wave.Width, wave.Y + wave.Height};
    const RECT shown{std::max(wave.X, 0), std::max(wave.Y, 0), size.cx, size.cy};
    if (gdi::IsEmpty(shown)) return RESULT_SUCCESS;
    const auto still = gdi::DibPicture::Make(size, 32);
    if (!still) return RESULT_NO_MEMORY;
    gdi::Blit(still->Dc(), gdi::RectOf(size), wave.Dc, {});

    const int width = gdi::Width(shown);
    const int stripRows = std::clamp(kStripBytes / (width * static_cast<int>(sizeof(Pixel))), 1,
                                     static_cast<int>(gdi::Height(shown)));
    const auto strip = gdi::DibPicture::Make({width, stripRows}, 32);
    const UINT tableSize = byColumns ? size.cx : size.cy;
    const auto table = krn::AllocateBlock<int>(tableSize);
    // The new picture is there already; only the ripple is lost.
    if (!strip || !table) return RESULT_SUCCESS;

    const WorkArea area{size, shown, still->Pixels(), table.get()};
    double phase = 0;
    do {
        FillTable(wave, phase, std::span(table.get(), tableSize));
        for (int top = shown.top; top < shown.bottom; top += stripRows) {
            const int bottom = std::min<int>(top + stripRows, shown.bottom);
            buildStrip(area, {top, bottom, strip->Pixels()});
            gdi::Blit(wave.Dc, {shown.left, top, shown.right, bottom}, strip->Dc(), {});
        }
        phase -= (1000 - wave.Delay) / 1000.0;
    } while (std::trunc(-phase) < 2.0 * wave.Cycles * kPi);

    gdi::Blit(wave.Dc, shown, still->Dc(), gdi::TopLeft(shown));
    return RESULT_SUCCESS;
}

} // namespace

int EfxWaveRows(EfxWaveParams& wave) { return PlayWave(wave, EfxWaveRowsFrame, false); }

int EfxWaveColumns(EfxWaveParams& wave) { return PlayWave(wave, EfxWaveColumnsFrame, true); }

int EfxWave(EfxWaveParams* wave, EfxContext& context)
{
    RevealAll(context);
    if (!wave) return RESULT_INVALID_PARAMETER;
    if (wave->Size != sizeof *wave) return 0;
    if (wave->Width <= 0 || wave->Height <= 0 || !wave->Dc || wave->Grain == 0 || wave->Amplitude == 0)
        return RESULT_INVALID_PARAMETER;
    if (!kWaveStyles.Contains(wave->EffectStyle)) return RESULT_SUCCESS;
    return wave->EffectStyle < kColumnsFromLeftStyle ? EfxWaveRows(*wave) : EfxWaveColumns(*wave);
}
