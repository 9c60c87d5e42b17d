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

// The wave runs over the destination from its origin to the rectangle's far corner, but only the
// rectangle is shown. It is held at 32 bits per pixel, whatever the depth of the destination.
struct WorkArea {
    SIZE Size;
    RECT Shown;
    const Pixel* Still;
    Pixel* Waved;
    int* Table; // for each row or column, the one that shows in its place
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

void EfxWaveRowsFrame(const EfxWaveParams& wave, const WorkArea& area, double phase)
{
    FillTable(wave, phase, std::span(area.Table, area.Size.cy));
    for (int y = area.Shown.top; y < area.Shown.bottom; ++y)
        std::copy_n(area.Still + area.Table[y] * area.Size.cx, area.Size.cx, area.Waved + y * area.Size.cx);
}

// Moves the pixels of `count` rows from `top` down to the columns that the table names.
template <int count>
void WaveColumnsOfRows(const WorkArea& area, int top)
{
    const int stride = area.Size.cx;
    const Pixel* still = area.Still + top * stride;
    Pixel* waved = area.Waved + top * stride + area.Shown.left;
    const int* const end = area.Table + area.Shown.right;
    for (const int* column = area.Table + area.Shown.left; column != end; ++column, ++waved) {
        const Pixel* from = still + *column;
        // Left as a loop, the rows cost more than the table entries that they save.
#pragma GCC unroll 4
        for (int row = 0; row < count; ++row)
            waved[row * stride] = from[row * stride];
    }
}

void EfxWaveColumnsFrame(const EfxWaveParams& wave, const WorkArea& area, double phase)
{
    // Rows are taken a few at a time, as each entry of the table read serves all of them.
    constexpr int kRowsTogether = 4;
    FillTable(wave, phase, std::span(area.Table, area.Size.cx));
    int y = area.Shown.top;
    for (; y + kRowsTogether <= area.Shown.bottom; y += kRowsTogether)
        WaveColumnsOfRows<kRowsTogether>(area, y);
    for (; y < area.Shown.bottom; ++y)
        WaveColumnsOfRows<1>(area, y);
}

int PlayWave(EfxWaveParams& wave, void (*buildFrame)(const EfxWaveParams&, const WorkArea&, double phase))
{
    wave.Grain = std::clamp(wave.Grain, 1, kMaxGrain);
    wave.Delay = std::min(wave.Delay, kMaxDelay);
    wave.Amplitude = std::clamp(wave.Amplitude, 1, kMaxWaveAmplitude);

    const SIZE size{wave.X + wave.Width, wave.Y + wave.Height};
    const RECT shown{std::max(wave.X, 0), std::max(wave.Y, 0), size.cx, size.cy};
    if (gdi::IsEmpty(shown)) return RESULT_SUCCESS;
    const auto work = gdi::DibPicture::Make(size, 32);
    if (!work) return RESULT_NO_MEMORY;
    gdi::Blit(work->Dc(), gdi::RectOf(size), wave.Dc, {});

    const std::size_t pixels = work->Bytes().size() / sizeof(Pixel);
    const auto still = krn::AllocateBlock<Pixel>(pixels);
    const auto table = krn::AllocateBlock<int>(std::max(size.cx, size.cy));
    // The new picture is there already; only the ripple is lost.
    if (!still || !table) return RESULT_SUCCESS;
    std::copy_n(work->Pixels(), pixels, still.get());

    const auto show = [&] { gdi::Blit(wave.Dc, shown, work->Dc(), gdi::TopLeft(shown)); };
    double phase = 0;
    do {
        buildFrame(wave, {size, shown, still.get(), work->Pixels(), table.get()}, phase);
        show();
        phase -= (1000 - wave.Delay) / 1000.0;
    } while (std::trunc(-phase) < 2.0 * wave.Cycles * kPi);

    std::copy_n(still.get(), pixels, work->Pixels());
    show();
    return RESULT_SUCCESS;
}

} // namespace

int EfxWaveRows(EfxWaveParams& wave) { return PlayWave(wave, EfxWaveRowsFrame); }

int EfxWaveColumns(EfxWaveParams& wave) { return PlayWave(wave, EfxWaveColumnsFrame); }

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
