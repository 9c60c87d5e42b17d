// The effects that report no progress: wave, corner peel, fold-back, page turn and cross-fade.
#include "engine/effects/corner_peel.h"
#include "engine/effects/page_turn_geometry.h"
#include "engine/effects/wave.h"
#include "tests/engine/effects/stage.h"
#include "tests/support/import_hook.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;

// Checks the styles from 18000 on, mostly frame by frame through what Record collects at copies or
// at waits. The expected pixels are worked out here from each effect's geometry: a table of
// displaced rows or columns, a fold that travels from a corner, a band along the diagonal, or a
// blend by a known alpha. Some tests call the effect's own functions directly, to reach its
// parameter record, its triangles or its page geometry. Where an import is replaced, the hook
// lives in the scope of the play, after the pictures have been prepared.
TEST(Wave, DisplacesRowsOrColumnsCountedFromEitherEnd)
{
    constexpr int kTable[] = {0, 2, 4, 4, 4};
    const auto firstFrame = [](int style) {
        return Record({.Style = style, .Size = {5, 5}, .Grain = 2, .Corner = {}}).AtCopies.at(1);
    };
    EXPECT_EQ(firstFrame(18000), Frame::Of({5, 5}, [&](int x, int y) { return NewPixel(x, kTable[y]); }));
    EXPECT_EQ(firstFrame(18001),
              Frame::Of({5, 5}, [&](int x, int y) { return NewPixel(x, 4 - kTable[4 - y]); }));
    EXPECT_EQ(firstFrame(18002), Frame::Of({5, 5}, [&](int x, int y) { return NewPixel(kTable[x], y); }));
    EXPECT_EQ(firstFrame(18003),
              Frame::Of({5, 5}, [&](int x, int y) { return NewPixel(4 - kTable[4 - x], y); }));

    // The table counts from the edge of the destination, not of the rectangle.
    EXPECT_EQ(Record({.Style = 18002, .Size = {4, 1}, .Grain = 2, .Corner = {1, 0}}).AtCopies.at(1).Text(),
              "BDDD");
}

// Frames taller than a few rows are built a few rows at a time.
TEST(Wave, TakesEveryRowOfATallFrameFromTheColumnsOfItsTable)
{
    constexpr SIZE kSize{23, 11};
    constexpr POINT kCorner{2, 3};
    constexpr int kAmplitude = 3;
    constexpr int kGrain = 2;
    // The table starts at the edge of the destination, so it covers the 2 columns left of the
    // rectangle as well as its 23.
    constexpr int kColumns = kCorner.x + kSize.cx;
    for (const int style : {18002, 18003}) {
        const Recording recording = Record({.Style = style,
                                            .Size = kSize,
                                            .Grain = kGrain,
                                            .Amplitude = kAmplitude,
                                            .Cycles = 1,
                                            .Corner = kCorner});
        // Record waits a millisecond after each frame, which slows the phase down to 0.999 a frame.
        const std::vector<Frame> frames(recording.AtCopies.begin() + 1, recording.AtCopies.end() - 1);
        // The frames run until the phase has passed a full turn: index 6 is at 5.994, and index 7,
        // at 6.993, is the first beyond 6.283 and still shown.
        ASSERT_EQ(frames.size(), 8U);
        for (int index = 0; const Frame& frame : frames) {
            const double phase = -0.999 * index++;
            int table[kColumns];
            // The wave grows longer along the way. Column 0 divides by 2, column 1 by 2.02 and
            // column 2 by 2.04, so the addition has to follow the use.
            double lengthening = 0;
            for (int column = 0; column < kColumns; ++column) {
                const double shift = kAmplitude * std::sin(column / (kGrain + lengthening) + phase);
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): the wave's own rounding, toward zero
                const int source = std::clamp(static_cast<int>(column + shift + 0.5), 0, kColumns - 1);
                lengthening += kGrain / 100.0;
                // Style 18003 counts from the far end, so both the index and the source are
                // mirrored within the 25 columns.
                if (style == 18002)
                    table[column] = source;
                else
                    table[kColumns - 1 - column] = kColumns - 1 - source;
            }
            EXPECT_EQ(frame, Frame::Of(kSize,
                                       [&](int x, int y) {
                                           // The table holds columns of the destination, and the
                                           // corner has to come off to get one of the picture.
                                           // Columns 0 and 1 lie outside it and show the marker
                                           // colour around the rectangle.
                                           const int from = table[kCorner.x + x] - kCorner.x;
                                           return from < 0 ? kMarker : NewPixel(from, y);
                                       }))
                << style << " at " << phase;
        }
    }
}

TEST(Wave, RunsThroughItsCyclesAtTheSpeedOfItsDelay)
{
    const auto frames = [](int cycles, UINT delay) {
        constexpr int kOpeningAndClosingCopy = 2;
        return Record({.Style = 18000, .Size = {2, 2}, .Cycles = cycles, .Delay = delay}).AtCopies.size() -
               kOpeningAndClosingCopy;
    };
    // The phase moves by 1 - delay / 1000 a frame, and the first frame at or past the end is still
    // shown. At 500 a turn of 6.283 takes steps of 0.5, reaching 6.5 at index 13, which makes 14
    // frames; at 750 two turns of 12.566 end with 12.75 at index 51. A negative count is past its
    // end at once.
    EXPECT_EQ(frames(1, 500), 14U);
    EXPECT_EQ(frames(2, 750), 52U);
    EXPECT_EQ(frames(-1, 500), 1U);
}

TEST(Wave, MovesWholePixelsAtEveryDepth)
{
    for (const WORD depth : {WORD{16}, WORD{24}}) {
        const BITMAPINFO info{{.biSize = sizeof(BITMAPINFOHEADER),
                               .biWidth = 3,
                               .biHeight = 1,
                               .biPlanes = 1,
                               .biBitCount = depth}};
        void* bits = nullptr;
        const auto screen = gdi::WorkPicture::Holding(
            gdi::Bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)), nullptr);
        for (int x = 0; const COLORREF color : {kRed, kGreen, kBlue})
            SetPixel(screen->Dc(), x++, 0, color);

        // Static because the hook calls Spy::Copy as a plain function, which cannot capture a
        // local variable. It therefore outlives one depth and has to be cleared for the next.
        static std::vector<std::vector<COLORREF>> frames;
        frames.clear();
        using Hook = ScopedImportHook<BitBlt>;
        struct Spy {
            static BOOL WINAPI Copy(HDC dc, int x, int y, int cx, int cy, HDC from, int fromX, int fromY,
                                    DWORD rop)
            {
                // The real copy goes first, so that the pixels read back are those of the finished
                // frame.
                const BOOL copied = Hook::Original(dc, x, y, cx, cy, from, fromX, fromY, rop);
                frames.push_back({GetPixel(dc, 0, 0), GetPixel(dc, 1, 0), GetPixel(dc, 2, 0)});
                return copied;
            }
        };
        const Hook hook("BitBlt", Spy::Copy);
        EfxWaveParams wave{
            .Dc = screen->Dc(), .Width = 3, .Height = 1, .EffectStyle = 18002, .Amplitude = 2, .Grain = 2};
        EXPECT_EQ(EfxWaveColumns(wave), RESULT_SUCCESS);
        // Column 1 takes from 1 + 2 * sin(1 / 2.02) = 1.95, rounded to 2, which is blue. Column 2
        // would take from beyond the edge and is held at 2. The copy after that brings back the
        // original row.
        EXPECT_THAT(frames.at(1), ElementsAre(kRed, kBlue, kBlue)) << depth;
        EXPECT_THAT(frames.at(2), ElementsAre(kRed, kGreen, kBlue)) << depth;
    }
}

TEST(Wave, ChecksAndClampsItsRecord)
{
    const Canvas screen({2, 2});
    const Canvas source({2, 2}, kRed);
    EfxContext context{.Dc = screen.Dc(), .Width = 2, .Height = 2, .SrcDc = source.Dc(), .Rop = SRCCOPY};
    // The record's Size decides whether it is accepted. At 55 the effect answers 0 and the new
    // picture is simply copied, which turns all four pixels red; from 56 the other fields are
    // examined.
    EfxWaveParams wave{.Size = 55,
                       .Dc = screen.Dc(),
                       .Width = 2,
                       .Height = 2,
                       .EffectStyle = 18003,
                       .Grain = 1000,
                       .Delay = 5000};
    EXPECT_EQ(EfxWave(&wave, context), 0);
    EXPECT_EQ(screen.Count(kRed), 4);

    wave.Size = 56;
    // Amplitude has not been set yet, and that is what gets refused: the same record succeeds once
    // it has a value.
    EXPECT_EQ(EfxWave(&wave, context), RESULT_INVALID_PARAMETER);
    wave.Amplitude = 300;
    EXPECT_EQ(EfxWave(&wave, context), RESULT_SUCCESS);
    // The limits are written back into the caller's record. A delay of at most 999 also keeps the
    // phase moving, if only by 0.001 a frame.
    EXPECT_EQ(std::tuple(wave.Amplitude, wave.Grain, wave.Delay), std::tuple(256, 256, 999U));
}

TEST(CornerPeel, ShadesTheFlapFromTheFoldOutward)
{
    const Recording recording = Record({19000, {10, 6}, 4});
    // The fold travels from 0 to width plus height, here 0, 4, 8, 12 and 16.
    ASSERT_EQ(recording.AtWaits.size(), 5U);
    EXPECT_EQ(recording.AtWaits[1].Text(),
              "ABCDefghij/ABC#efghij/AB##efghij/A###efghij/abcdefghij/abcdefghij");
    EXPECT_EQ(recording.AtWaits[2].Text(),
              "ABCDEFGHij/ABCDEFG#ij/ABCDEF##ij/ABCDE###ij/ABCD####ij/ABC#####ij");
    // Both pixels are on the flap of fold 8. The first has x + y = 8 and lies on the fold itself,
    // with the darkest shade; the second is 4 lines further out and has the fifth shade.
    EXPECT_EQ(recording.AtWaits[2].At(3, 5), RGB(51, 51, 51));
    EXPECT_EQ(recording.AtWaits[2].At(7, 5), RGB(112, 112, 112));

    // With the fold at 50, (46, 46) is 42 lines out and gets the last shade before white, while
    // (49, 49) is 48 lines out, beyond the 44 shades.
    const Frame large = Record({19000, {60, 60}, 50}).AtWaits.at(1);
    EXPECT_EQ(large.At(46, 46), RGB(254, 254, 254));
    EXPECT_EQ(large.At(49, 49), kWhite);
}

// Most lines are clipped by the flap's box, which must cut them exactly as its region does.
TEST(CornerPeel, ShadesTheFlapAsItsRegionAloneWouldClipTheLines)
{
    constexpr BYTE kShades[] = {51,  72,  87,  100, 112, 122, 131, 139, 146, 153, 160, 166, 172, 177, 183,
                                187, 192, 196, 201, 204, 208, 212, 215, 218, 221, 227, 229, 232, 234, 236,
                                238, 240, 242, 244, 245, 247, 248, 249, 250, 251, 252, 253, 254, 255};
    // The plain way to paint a flap: white first, then one line per shade, parallel to the fold
    // and a pixel further out each time. Outward is to the right for the two left corners and to
    // the left for the others. The lines may run past the flap, as the region cuts them.
    const auto paintPlainly = [&](HDC dc, const Triangle& flap, Corner corner) {
        gdi::PatternBlit(dc, gdi::BoundingBox(flap), WHITENESS);
        const gdi::ScopedSelection pen(dc, GetStockObject(DC_PEN));
        const int outward = corner == Corner::TopLeft || corner == Corner::BottomLeft ? 1 : -1;
        for (int line = 0; const BYTE shade : kShades) {
            SetDCPenColor(dc, RGB(shade, shade, shade));
            MoveToEx(dc, flap[1].x + line * outward, flap[1].y, nullptr);
            LineTo(dc, flap[0].x + line * outward, flap[0].y);
            ++line;
        }
    };
    Canvas plain({80, 60});
    Canvas painted({80, 60});
    const auto clippedToFlap = [](Canvas& canvas, const Triangle& flap, auto paint) {
        // Pixels outside the flap keep the marker colour, so both canvases agree there unless
        // something is painted past the region.
        canvas.Fill(kMarker);
        const gdi::Region region(CreatePolygonRgn(flap.data(), flap.size(), WINDING));
        const gdi::SavedState state(canvas.Dc());
        gdi::IntersectClip(canvas.Dc(), region.get());
        paint(canvas.Dc());
    };
    // The second part does not start at the origin, so a box worked out without the part's offset
    // would cut the lines in the wrong place.
    for (const EfxPartRect part : {EfxPartRect{0, 0, 80, 60}, EfxPartRect{7, 5, 31, 50}}) {
        for (const Corner corner :
             {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
            for (int fold = 0; fold <= part.Width + part.Height; ++fold) {
                Triangle flap;
                EfxPeelFlapTriangle(part.Width, part.Height, flap, corner, fold);
                EfxOffsetTriangle(flap, part, true);
                clippedToFlap(plain, flap, [&](HDC dc) { paintPlainly(dc, flap, corner); });
                clippedToFlap(painted, flap, [&](HDC dc) { EfxPeelDrawFlap(dc, flap, corner); });
                const std::vector<COLORREF> expected = plain.Pixels();
                const std::vector<COLORREF> actual = painted.Pixels();
                // The index of the first pixel that differs, or the number of pixels if none does;
                // the message turns it into a place by the canvas width of 80.
                const auto differs = std::ranges::mismatch(actual, expected).in1 - actual.begin();
                ASSERT_EQ(differs, std::ssize(actual))
                    << "corner " << static_cast<int>(corner) << ", fold " << fold << ", part " << part.Width
                    << " wide: first at " << POINT{differs % 80, differs / 80};
            }
        }
    }
}

TEST(CornerPeel, BeginsEachPartAtItsOwnCorner)
{
    // Corners are numbered top left, bottom left, top right, bottom right. With two parts the
    // number is 4 times the left corner plus the right one: 11 is 2 * 4 + 3, top right on the left
    // and bottom right on the right. The 13 columns are split into 0 to 5 and 6 to 12, hence the
    // corners at 5 and 6.
    const std::pair<int, std::vector<POINT>> cases[] = {
        {19001, {{0, 12}}},
        {19002, {{12, 0}}},
        {19003, {{12, 12}}},
        {19005, {{0, 0}, {6, 12}}},
        {19004 + 11, {{5, 0}, {12, 12}}},
        {19020 + 27, {{0, 0}, {12, 0}, {5, 12}, {6, 12}}},
    };
    for (const auto& [style, corners] : cases) {
        // After one pixel of travel the corner's own pixel is all that has changed.
        const Frame frame = Record({style, {13, 13}}).AtWaits.at(1);
        std::vector<POINT> changed;
        for (int index = 0; index < 13 * 13; ++index)
            if (frame.Pixels[index] != OldPixel(index % 13, index / 13))
                changed.push_back({index % 13, index / 13});
        EXPECT_THAT(changed, testing::UnorderedElementsAreArray(corners)) << style;
    }
}

TEST(FoldBack, MirrorsTheOldPictureAboutTheFold)
{
    constexpr SIZE kSize{10, 6};
    for (int style = 20000; style <= 20003; ++style) {
        // Here u and v count from the corner that folds, so one set of rules serves all four
        // styles.
        const auto fromCorner = [&](int u, int v) {
            return POINT{style >= 20002 ? kSize.cx - 1 - u : u, style % 2 == 1 ? kSize.cy - 1 - v : v};
        };
        const std::vector<Frame> frames = Record({style, kSize, 4}).AtWaits;
        ASSERT_EQ(frames.size(), 5U);
        for (int fold = 0; const Frame& frame : frames) {
            for (int index = 0; index < kSize.cx * kSize.cy; ++index) {
                const int u = index % kSize.cx;
                const int v = index / kSize.cx;
                if (u + v == fold - 1) continue; // the fold runs through these pixels
                const POINT place = fromCorner(u, v);
                // Inside the square that the fold has reached, a pixel shows its mirror image
                // about the line u + v = fold - 1. With the fold at 4, (3, 2) shows the old pixel
                // of (1, 0). The part with u + v below the fold has been uncovered and is new.
                const POINT old = u < fold && v < fold ? fromCorner(fold - 1 - v, fold - 1 - u) : place;
                ASSERT_EQ(frame.At(place.x, place.y),
                          u + v < fold ? NewPixel(place.x, place.y) : OldPixel(old.x, old.y))
                    << style << " at " << fold << ": " << place;
            }
            fold += 4;
        }
    }
}

TEST(PageTurn, WidensABandParallelToTheDiagonal)
{
    // At 20 the left corner loses 20 of its 100 rows and, in proportion, 40 of its 200 columns,
    // which leaves 80 and 160. The band lies between that fold and its counterpart from (40, 100)
    // to (200, 20), with the diagonal in the middle.
    const PageFrame frame = EfxPageTurnGeometry({200, 100}, 20, ScaleOfPage({200, 100}), Diagonal::Rising);
    EXPECT_THAT(frame.LeftCorner, ElementsAre(POINT{0, 0}, POINT{160, 0}, POINT{0, 80}));
    EXPECT_THAT(frame.Band, ElementsAre(POINT{0, 100}, POINT{0, 80}, POINT{160, 0}, POINT{200, 0},
                                        POINT{200, 20}, POINT{40, 100}));
}

TEST(PageTurn, MixesTheCornersWithTheColoursOnTheirOwnFold)
{
    for (const int style : {22000, 22001}) {
        // The falling page is the rising one upside down, so its rows are counted from the bottom.
        const auto row = [&](int y) { return style == 22000 ? y : 39 - y; };
        const std::vector<Frame> frames = Record({style, {40, 40}}).AtWaits;
        // The frame at 20, whose fold would end below the centre, is left out.
        ASSERT_EQ(frames.size(), 3U);
        // This pixel lies on the diagonal, within the band, where the new picture shows unmixed.
        EXPECT_EQ(frames[1].At(35, row(4)), NewPixel(35, row(4)));

        // At 10 the folds cross the other diagonal at 15 and at 25.
        for (const auto& [place, fold] : {std::pair(5, 15), std::pair(35, 25)}) {
            // Half of the old pixel and half of the new colour at the fold: place 5 with its fold
            // at 15 gives about 10 in red, and place 35 with its fold at 25 about 30. The blue
            // value shows that one half comes from each picture.
            const COLORREF mixed = frames[1].At(place, row(place));
            EXPECT_NEAR(GetRValue(mixed), (place + fold) / 2.0, 1) << style;
            EXPECT_NEAR(GetGValue(mixed), (row(place) + row(fold)) / 2.0, 1) << style;
            EXPECT_EQ(GetBValue(mixed), (0x20 + 0xE0) / 2) << style;
        }
        // Where the new picture lies in its source must make no difference to the frames.
        EXPECT_EQ(Record({.Style = style, .Size = {40, 40}, .SourceCorner = {}}).AtWaits, frames);
    }
}

// An alpha of 255 would give `to` in full. At 100, going from 0x20 to 0xE0 gives 32 + 192 * 100 /
// 255, about 107.
double Blended(int from, int to, int alpha) { return from + (to - from) * alpha / 255.0; }

TEST(CrossFade, BlendsStraightOrByWayOfTheIntermediate)
{
    const auto blueAt = [](const std::vector<Frame>& frames, int index) {
        return GetBValue(frames.at(index).At(1, 1));
    };
    const std::vector<Frame> straight = Record({24000, {2, 2}}).AtWaits;
    ASSERT_EQ(straight.size(), 11U);
    EXPECT_NEAR(blueAt(straight, 4), Blended(0x20, 0xE0, 100), 1);

    const std::vector<Frame> twice = Record({24001, {2, 2}}).AtWaits;
    // The first leg, to the intermediate, has 13 frames and reaches an alpha of 240 at index 12;
    // the second has 11. It sets out from the picture last shown and not from the finished
    // intermediate, so its first frame repeats the one before.
    ASSERT_EQ(twice.size(), 13U + 11U);
    EXPECT_NEAR(blueAt(twice, 12), Blended(0x20, 0xE0, 240), 1);
    EXPECT_EQ(twice[13], twice[12]);

    // The new picture at this place is (200, 0, 224), whose grey level is about 85.
    const COLORREF tinted =
        Record({.Style = 24002, .Size = {201, 1}, .WandColor = RGB(0, 255, 51)}).AtWaits.at(12).At(200, 0);
    // Here the intermediate is the grey level scaled by the wand colour: 85 * 255 / 255 = 85 in
    // green, 85 * 51 / 255 = 17 in blue and nothing in red.
    EXPECT_NEAR(GetRValue(tinted), Blended(200, 0, 240), 1);
    EXPECT_NEAR(GetGValue(tinted), Blended(0, 85, 240), 2);
    EXPECT_NEAR(GetBValue(tinted), Blended(0x20, 17, 240), 2);
}

// Answers as LoadLibraryA does when it finds no such library.
HMODULE WINAPI FindNoLibrary(LPCSTR) { return nullptr; }

TEST(CrossFade, NeedsTheSystemsBlendingLibrary)
{
    const Stage stage({24001, {2, 2}});
    const ScopedImportHook<LoadLibraryA> hook("LoadLibraryA", FindNoLibrary);
    EXPECT_EQ(stage.Play(), RESULT_FEATURE_UNAVAILABLE);
    // The library is needed before anything is drawn, so a failure leaves the old picture whole.
    EXPECT_EQ(stage.Shown(), Frame::Of({2, 2}, OldPixel));
}

} // namespace
