// Effects against the bare GDI calls that they cannot do without.
#include "benchmarks/measure.h"
#include "engine/effects/page_turn_geometry.h"
#include "engine/paint_effect.h"
#include "platform/gdi/blit.h"
#include "tests/support/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWidth = kPictureSize.cx;
constexpr int kHeight = kPictureSize.cy;

// A red source, a screen that effects and copies draw on, and a spare frame for blending, all of
// kPictureSize. Effect gives the subject of a measurement; the Copy and Blend methods make the
// least GDI calls that a matching effect needs, and serve as yardsticks. Nothing clears the screen
// between runs.
class Pictures {
public:
    // Style and grain are copied into the returned work, but the canvases are reached through
    // this, so the Pictures object must outlive it.
    Work Effect(int style, int grain) const
    {
        return [=, this] {
            constexpr int kAmplitude = 20;
            constexpr int kCycles = 3;
            EfxPaintEffect(screen_.Dc(), 0, 0, kWidth, kHeight, source_.Dc(), 0, 0, style, grain, 0,
                           kAmplitude, kCycles, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
        };
    }

    void Copy(int x, int y, int width, int height) const
    {
        BitBlt(screen_.Dc(), x, y, width, height, source_.Dc(), x, y, SRCCOPY);
    }

    void CopyColumns() const
    {
        // 640 blits, each one pixel wide and 480 high.
        for (int x = 0; x < kWidth; ++x)
            Copy(x, 0, 1, kHeight);
    }

    void CopyCells(int grain) const
    {
        // Scattered, as the effect's are; the stride has no factor in common with their number.
        const int columns = kWidth / grain;
        // A grain of 4 gives 160 columns and 120 rows, so 19200 cells. What a grain that does not
        // divide the picture leaves over at the right and the bottom is not copied.
        const int cells = columns * (kHeight / grain);
        for (int played = 0; played < cells; ++played) {
            // Visits each cell once. For 19200 cells the second one played is 7919, which is
            // column 79 of row 49 and lands at x 316, y 196. The product has to fit an int: its
            // largest value here is about 152 million, but a grain of 1 would take it past the
            // range.
            const int cell = played * 7919 % cells;
            Copy(cell % columns * grain, cell / columns * grain, grain, grain);
        }
    }

    // A line of single pixels from the centre to every pixel of the border.
    void CopyBladesPixelByPixel() const
    {
        // Takes as many steps as the longer of the two distances, so the line has no gaps and ends
        // exactly on the border. From the centre (319, 239) to (0, 0) the run is (-319, -239),
        // which makes 320 blits. The length is a divisor and must not be 0; in this picture it is
        // at least 239.
        const auto blade = [&](int toX, int toY) {
            const POINT centre{(kWidth - 1) / 2, (kHeight - 1) / 2};
            const POINT run = POINT{toX, toY} - centre;
            const int length = std::max(std::abs(run.x), std::abs(run.y));
            for (int along = 0; along <= length; ++along)
                Copy(centre.x + run.x * along / length, centre.y + run.y * along / length, 1, 1);
        };
        for (int x = 0; x < kWidth; ++x) {
            blade(x, 0);
            blade(x, kHeight - 1);
        }
        // The corners are left out because the loop above has drawn their lines already.
        for (int y = 1; y < kHeight - 1; ++y) {
            blade(0, y);
            blade(kWidth - 1, y);
        }
    }

    void BlendFrames(int frames) const
    {
        for (int frame = 0; frame < frames; ++frame) {
            // The alpha rises by 25 a frame, from 0 to 250 over 11 frames. A twelfth would need
            // 275, which a BYTE cannot hold.
            const BLENDFUNCTION function{.SourceConstantAlpha = static_cast<BYTE>(25 * frame)};
            // Each frame starts from what the screen shows now, so the blends build on one
            // another. They are put together in the spare frame and reach the screen in one copy.
            gdi::Blit(frame_.Dc(), frame_.Bounds(), screen_.Dc(), {});
            AlphaBlend(frame_.Dc(), 0, 0, kWidth, kHeight, source_.Dc(), 0, 0, kWidth, kHeight, function);
            gdi::Blit(screen_.Dc(), screen_.Bounds(), frame_.Dc(), {});
        }
    }

private:
    Canvas screen_{kPictureSize};
    Canvas source_{kPictureSize, kRed};
    Canvas frame_{kPictureSize};
};

// The page turn shows a frame for every 10 pixels of the shorter side, but for the one whose fold ends at the
// centre.
int PageTurnFrames(SIZE size)
{
    const PageScale scale = ScaleOfPage(size);
    // Adds a comparison's result, 1 or 0, for each step. At 640 x 480 there are 48 steps, from 0
    // to 470, and those whose corner lies at x = 320 are not counted.
    int frames = 0;
    for (int progress = 0; progress < std::min(size.cx, size.cy); progress += 10)
        frames += EfxPageTurnGeometry(size, progress, scale, Diagonal::Rising).LeftCorner[1].x != size.cx / 2;
    return frames;
}

// A frame of a larger picture, against copies of that picture.
double PageTurnFrameAt(SIZE size, int style)
{
    constexpr int kBlits = 10;
    const Canvas screen(size);
    const Canvas source(size, kRed);
    const Canvas copy(size);
    const Work play = [&] {
        EfxPaintEffect(screen.Dc(), 0, 0, size.cx, size.cy, source.Dc(), 0, 0, style, 1, 0, 0, 0, 1, 1, FALSE,
                       0, 0, 0, SRCCOPY);
    };
    const double ratio = Ratio(play, [&] {
        for (int blit = 0; blit < kBlits; ++blit)
            gdi::Blit(copy.Dc(), copy.Bounds(), source.Dc(), {});
    });
    // The ratio is against ten copies for the whole play, so it is multiplied by ten and shared
    // among the frames: a play that takes 144 times the yardstick over 120 frames costs 10 * 144 /
    // 120 = 12 copies a frame.
    return kBlits * ratio / PageTurnFrames(size);
}

void MeasureEffects()
{
    const Pictures pictures;
    constexpr const char* kBare = "x the bare calls";
    Report("wipe 2000, grain 1", Ratio(pictures.Effect(2000, 1), [&] { pictures.CopyColumns(); }), kBare,
           1.25);
    Report("dissolve 12005, grain 4", Ratio(pictures.Effect(12005, 4), [&] { pictures.CopyCells(4); }), kBare,
           1.25);
    // A limit below 1: the effect has to beat its yardstick and take at most two thirds of the
    // time of the single-pixel blits.
    Report("radial wipe 4000, grain 1",
           Ratio(pictures.Effect(4000, 1), [&] { pictures.CopyBladesPixelByPixel(); }),
           "x its blocks one by one", 2.0 / 3);

    constexpr int kGrain = 16;
    constexpr int kWaveFrames = 19;
    // (640 + 480) / 16 + 1 = 71 frames.
    constexpr int kFoldFrames = (kWidth + kHeight) / kGrain + 1;
    constexpr int kFadeFrames = 11;
    // Divides the cost of a whole play by its number of frames. That number is given here and not
    // observed, so it must follow the engine: if an effect came to play twice as many frames, its
    // figure would double though each frame cost the same. The swap has 640 / 16 = 40 frames, so
    // its limit of 4 allows 160 copies for the play.
    const auto perFrame = [&](const char* what, int style, int frames, double limit) {
        Report(what, InWholeBlits(pictures.Effect(style, kGrain)) / frames, "whole-picture copies", limit);
    };
    perFrame("a frame of swap 21000", 21000, kWidth / kGrain, 4);
    perFrame("a frame of wave 18002", 18002, kWaveFrames, 8);
    perFrame("a frame of corner peel 19000", 19000, kFoldFrames, 15);
    perFrame("a frame of fold-back 20000", 20000, kFoldFrames, 15);
    perFrame("a frame of page turn 22000", 22000, PageTurnFrames(kPictureSize), 15);
    perFrame("a frame of page turn 22001", 22001, PageTurnFrames(kPictureSize), 15);
    constexpr SIZE kLarge{1600, 1200};
    Report("a frame of page turn 22000 at 1600 x 1200", PageTurnFrameAt(kLarge, 22000),
           "whole-picture copies", 15);
    Report("a frame of cross-fade 24000",
           Ratio(pictures.Effect(24000, 1), [&] { pictures.BlendFrames(kFadeFrames); }), kBare, 1.25);
}

const BenchmarkGroup kGroup("effects", MeasureEffects);

} // namespace
