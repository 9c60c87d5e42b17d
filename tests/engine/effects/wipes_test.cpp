// The effects that bring every pixel straight to its own place, and differ only in the order.
#include "engine/effects/block_line.h"
#include "engine/effects/shuffle.h"
#include "platform/gdi/handles.h"
#include "tests/engine/effects/stage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// An act's values stand in the order style, size, grain. Style 2000 at 11 by 1 with grain 3 gives
// "00011122233": three steps of three columns, then the two that are left. Steps is needed besides
// the text, which can't show a step that brings nothing: 2040 takes 4 steps though its highest
// digit is 1.
struct Order {
    Act Played;
    std::size_t Steps;
    const char* ArrivalSteps;
};

// One of each movement; the symmetry test derives their turned and mirrored siblings from these.
const Order kOrders[] = {
    {{2000, {11, 1}, 3}, 4, "00011122233"},
    {{2005, {11, 4}, 3}, 5, "11122233344/00011122233/00011122233/00011122233"},
    {{2008, {5, 5}, 2}, 6, "00112/00112/33445/33445/00112"},
    {{2010, {5, 3}, 2}, 6, "00112/00112/54433"},
    {{2012, {11, 1}, 3}, 4, "00022211133"},
    {{2016, {11, 1}, 3}, 4, "00033311122"},
    {{2020, {5, 3}, 2}, 3, "00112/00112/21100"},
    {{2022, {15, 1}, 2}, 4, "002211333112200"},
    {{2023, {24, 1}, 2}, 7, "366225511440044115522663"},
    {{2026, {24, 1}, 2}, 6, "005511442233332244115500"},
    {{2027, {24, 1}, 2}, 7, "344225511660066115522443"},
    {{2030, {11, 7}, 3},
     3,
     "00011122222/00011122111/00011122111/11122222111/11122111000/11122111000/22222111000"},
    {{2032, {2, 3}, 2}, 2, "10/00/01"},
    {{2034, {11, 4}, 3}, 4, "11122222111/00011111000/00011111000/00011111000"},
    {{2038, {3, 3}, 2}, 2, "011/000/100"},
    {{2040, {12, 6}, 2}, 4, "111110011111/111110011111/000000000000/000000000000/111110011111/111110011111"},
    {{2041, {11, 7}, 3},
     4,
     "33333333333/21110001112/21110001112/21110001112/21110001112/33333333333/33333333333"},
    {{2042, {5, 8}}, 5, "00000/11111/23432/23432/23432/23432/11111/00000"},
    {{2042, {5, 1}}, 1, "00000"},
    {{2121, {11, 7}, 2},
     10,
     "00448995511/00448995511/00448995511/22222777777/22222777777/66666333333/66666333333"},
    {{2326, {4, 4}}, 16, "8451/4095/6a37/267b"},
    {{3000, {7, 5}, 2}, 2, "0000000/0000000/0011100/0000000/0000000"},
    {{3001, {7, 7}, 2}, 3, "2222222/2111112/2111112/2110112/2111112/2111112/2222222"},
    {{3001, {2, 2}}, 2, "11/11"},
    {{3002, {7, 7}}, 4, "0000000/0222220/0211120/0213120/0211120/0222220/0000000"},
    {{3003, {7, 7}}, 4, "3333333/3111113/3122213/3120213/3122213/3111113/3333333"},
    {{3004, {7, 7}}, 4, "0000000/0333330/0311130/0312130/0311130/0333330/0000000"},
    {{3005, {7, 7}}, 4, "2222222/2111112/2133312/2130312/2133312/2111112/2222222"},
    {{4000, {3, 3}}, 8, "123/004/765"},
    {{4000, {2, 2}, 2}, 1, "00/00"},
    {{4001, {3, 3}}, 8, "765/004/123"},
    {{4008, {2, 3}}, 5, "43/02/01"},
    {{4009, {2, 3}}, 5, "01/02/43"},
    {{4017, {3, 3}}, 4, "321/000/123"},
    {{4020, {2, 3}}, 3, "01/02/01"},
    {{4021, {2, 3}}, 3, "21/00/20"},
    {{4028, {3, 3}}, 3, "121/000/121"},
    {{11001, {7, 1}, 3}, 3, "0120120"},
    {{11002, {8, 1}, 3}, 5, "01212323"},
    {{11006, {4, 3}, 3}, 3, "0000/0110/0120"},
    {{12000, {7, 3}, 2}, 8, "7662200/7662200/5443311"},
    {{12004, {4, 3}}, 7, "4042/3032/1011"},
    {{12005, {4, 3}}, 12, "b0a2/9415/8736"},
    {{12006, {10, 1}, 2}, 2, "1100000000"},
    {{12007, {11, 1}, 2}, 2, "00000000111"},
    {{12008, {1, 5}}, 2, "1/0/0/0/0"},
    {{12009, {1, 5}}, 2, "0/0/0/0/1"},
    {{13000, {4, 3}}, 6, "0303/4141/2525"},
    {{13004, {4, 3}}, 6, "0505/4141/2323"},
    {{14000, {7, 5}, 2}, 12, "0011223/0011223/7665544/7665544/8899aab"},
};

// None of the strings has a '.', so every pixel must have shown the new picture by some report.
TEST(Wipes, RevealThePixelsInTheirOrder)
{
    for (const auto& [act, steps, arrivals] : kOrders) {
        const Recording recording = Record(act);
        EXPECT_EQ(recording.AtReports.size(), steps) << act.Style;
        EXPECT_EQ(Arrivals(recording.AtReports), arrivals) << act.Style;
    }
}

// One report can cover many blocks, so the frames at the waits are compared instead. With grain 1
// a block is a single pixel, and the 5 by 4 picture of 14005 takes 20 waits to fill, 0 to j.
TEST(Wipes, SomeWaitForEveryBlockOfAStep)
{
    EXPECT_EQ(Arrivals(Record({12007, {4, 3}}).AtWaits), "b0a2/9415/8736");
    EXPECT_EQ(Arrivals(Record({14004, {4, 3}}).AtWaits), "0123/9ab4/8765");
    EXPECT_EQ(Arrivals(Record({14005, {5, 4}}).AtWaits), "abcde/90123/87654/jihgf");
}

TEST(Wipes, TakeTheirNumberOfSteps)
{
    // For 14005 the count follows the shape and not the area: at grain 2, 5 by 4 blocks take 3
    // steps, but 3 by 7 blocks take 5.
    const std::pair<Act, std::size_t> cases[] = {
        {{4000, {12, 8}, 2}, 20},   {{4021, {12, 8}, 2}, 8},    {{4028, {12, 8}, 2}, 6},
        {{14004, {10, 8}, 2}, 3},   {{14005, {10, 8}, 2}, 3},   {{14005, {6, 14}, 2}, 5},
        {{15002, {40, 20}, 5}, 12}, {{15032, {41, 23}, 4}, 20},
    };
    for (const auto& [act, steps] : cases)
        EXPECT_EQ(Record(act).AtReports.size(), steps) << act.Style;
}

// The fourth value is the wand's thickness. After the first step of three columns the wand covers
// the next two, which read as '#' because its colour belongs to neither picture. In the third
// frame just one column is left for it, and the last frame has no trace of it.
TEST(Wand, RunsAheadOfTheFrontAndLeavesNothing)
{
    std::vector<std::string> frames;
    for (const Frame& frame : Record({2000, {10, 1}, 3, 2}).AtReports)
        frames.push_back(frame.Text());
    EXPECT_THAT(frames, testing::ElementsAre("ABC##fghij", "ABCDEF##ij", "ABCDEFGHI#", "ABCDEFGHIJ"));
    EXPECT_EQ(
        Record({.Style = 2003, .Size = {1, 3}, .WandThickness = 1, .WandColor = kBlue}).AtReports[0].At(0, 1),
        kBlue);
}

TEST(Shuffle, MeetsEveryNumberOnceAtEveryWidth)
{
    for (int bits = 0; bits <= 23; ++bits) {
        std::vector<bool> met(1U << bits);
        Shuffle shuffle(met.size());
        // There are as many draws as numbers, so a number drawn twice would leave another one
        // unmet. With 0 bits there is a single number, with 23 bits there are 8388608.
        for (std::size_t drawn = 0; drawn < met.size(); ++drawn)
            met[shuffle.Next()] = true;
        EXPECT_EQ(std::ranges::find(met, false), met.end()) << bits;
    }
}

// Block by block, each at the truncated height of the ideal line above the end where the walk begins.
void FillBlockLine(Canvas& canvas, POINT from, POINT to, int grain)
{
    const bool steep = std::abs(to.x - from.x) < std::abs(to.y - from.y);
    // After the swap the longer axis always grows, so a line gives the same blocks in both
    // directions. The other axis may still fall, and division then truncates towards zero: a run
    // of {5, -2} has the offsets 0, 0, 0, -1, -1, -2.
    if (steep ? to.y < from.y : to.x < from.x) std::swap(from, to);
    const POINT run = to - from;
    const int length = steep ? run.y : run.x;
    // Testing the length here keeps the division below from running when both ends coincide; such
    // a line draws nothing.
    for (int along = 0; along <= length && length > 0; along += grain) {
        const POINT block = from + POINT{run.x * along / length, run.y * along / length};
        canvas.Fill(kRed, gdi::RectAt(block, {grain, grain}));
    }
}

TEST(BlockLine, JoinedCopiesCoverJustWhatSingleBlocksWould)
{
    constexpr SIZE kSize{19, 16};
    // With a plain red source a copied block looks just like a filled one, so only the places
    // covered are compared.
    const Canvas source(kSize, kRed);
    for (const int grain : {1, 3}) {
        for (int target = 0; target < 11 * 11; ++target) {
            const POINT from{8, 7};
            // The ends form an 11 by 11 grid around the start, and target 60 is the start itself.
            // At grain 3 the outermost ends lie beyond all four edges of the canvas. Distances are
            // multiples of the grain, so the last block of FillBlockLine lands exactly on the end.
            const POINT to = from + POINT{(target % 11 - 5) * grain, (target / 11 - 5) * grain};
            Canvas expected(kSize);
            FillBlockLine(expected, from, to, grain);

            const Canvas screen(kSize);
            const EfxContext context{.Dc = screen.Dc(),
                                     .Width = kSize.cx,
                                     .Height = kSize.cy,
                                     .SrcDc = source.Dc(),
                                     .Grain = grain,
                                     .Rop = SRCCOPY};
            EfxDrawBlockLine(context, from.x, from.y, to.x, to.y);
            ASSERT_TRUE(screen.Pixels() == expected.Pixels()) << to.x << ", " << to.y << " at " << grain;
        }
    }
}

// The rectangle with the new picture between each pair of boxes' ellipses: inside one and outside the other.
Frame Rings(SIZE size, std::initializer_list<std::pair<RECT, RECT>> rings)
{
    // CombineRgn needs an existing region to write to, so the sum starts as an empty one.
    const gdi::Region shown(CreateRectRgn(0, 0, 0, 0));
    for (const auto& [inside, outside] : rings) {
        const gdi::Region ring(CreateEllipticRgnIndirect(&inside));
        // An empty second box takes nothing away and leaves the full ellipse.
        CombineRgn(ring.get(), ring.get(), gdi::Region(CreateEllipticRgnIndirect(&outside)).get(), RGN_DIFF);
        CombineRgn(shown.get(), shown.get(), ring.get(), RGN_OR);
    }
    return Frame::Of(
        size, [&](int x, int y) { return PtInRegion(shown.get(), x, y) ? NewPixel(x, y) : OldPixel(x, y); });
}

TEST(CircleWipes, RevealWhatTheShapeHasSwept)
{
    constexpr SIZE kSize{40, 20};
    const auto oval = [](int rx, int ry) { return RECT{20 - rx, 10 - ry, 20 + rx, 10 + ry}; };
    const auto disc = [&](int radius) { return oval(radius, radius); };
    const auto ring = [&](int outer, int inner) { return std::pair(disc(outer), disc(inner)); };
    // The grain is 5, so the radii can be followed by hand: for 15000 the hole has shrunk to 22 -
    // 4 * 5 = 2 at report 4. The two boxes of 15002 are one 31 by 31 disc in places 5 pixels
    // apart, which leaves a crescent. Style 15010 shows separate stripes at report 6 and has
    // closed the gap between the radii 19 and 14 by report 8.
    const struct {
        int Style;
        std::size_t Steps;
        int Report;
        Frame Shown;
    } cases[] = {
        {15000, 5, 0, Rings(kSize, {})},
        {15000, 5, 4, Rings(kSize, {ring(22, 2)})},
        {15001, 5, 3, Rings(kSize, {{disc(15), {}}})},
        {16000, 6, 3, Rings(kSize, {{oval(29, 14), oval(14, 7)}})},
        {15002, 12, 1, Rings(kSize, {{{25, -5, 56, 26}, {20, -5, 51, 26}}})},
        {16004, 13, 1, Rings(kSize, {{{-20, -5, 21, 26}, {-15, -5, 26, 26}}})},
        {15009, 10, 1, Rings(kSize, {{{-5, 16, 46, 67}, {}}})},
        {15010, 11, 6, Rings(kSize, {ring(24, 19), ring(14, 9), {disc(4), {}}})},
        {15010, 11, 8, Rings(kSize, {ring(24, 9), {disc(4), {}}})},
        {15012, 11, 7, Rings(kSize, {ring(24, 19), {disc(14), {}}})},
    };
    for (const auto& [style, steps, report, shown] : cases) {
        const Recording recording = Record({style, kSize, 5});
        // A wrong count has to end the test here, since the next line indexes the frames without a
        // bounds check.
        ASSERT_EQ(recording.AtReports.size(), steps) << style;
        EXPECT_EQ(recording.AtReports[report], shown) << style << " at report " << report;
    }
}

} // namespace
