// The effects in which a picture moves, and the rules that derive one direction from another.
#include "tests/engine/effects/stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// Checks the moving styles in three ways: against frames written out as text, against pictures
// drawn here with plain GDI calls, and against one another. Film joins the text of the frames with
// spaces; a letter names the column a pixel came from, lower case for the old picture and upper
// case for the new. The later tests rely on pixel colours that hold their own origin, column in
// red, row in green and picture in blue. Mapped uses that to turn one style's frames into those
// its mirrored sibling should show, and Displacements to compare a quadrant with the same movement
// played alone.
std::string Film(const std::vector<Frame>& frames)
{
    std::string film;
    for (const Frame& frame : frames)
        film += (film.empty() ? "" : " ") + frame.Text();
    return film;
}

TEST(Movements, ShowTheirFramesAtEachWait)
{
    // In the first case the pictures move left by the grain of 3: after 3 columns \"defg\" is left
    // and \"ABC\" has come in, then 6 columns, and the last step is cut to end at 7. In the
    // second, the top row moves left while the two below it move right.
    const std::pair<Act, const char*> cases[] = {
        {{5000, {7, 1}, 3}, "defgABC gABCDEF ABCDEFG"},
        {{5004, {3, 3}, 2}, "cAB/BCa/BCa ABC/ABC/ABC"},
        {{6000, {7, 1}, 3}, "abcdABC aABCDEF ABCDEFG"},
        {{6004, {5, 2}, 2}, "abcde/abcde BCDEe/abcde ABCDE/ABCDE"},
        {{6008, {3, 3}, 2}, "BCc/BCc/aAB ABC/ABC/ABC"},
        {{6010, {3, 3}, 2}, "aAB/BCc/BCc ABC/ABC/ABC"},
        {{7000, {12, 1}, 2, 3},
         "FEDdefghijkl ABHGFfghijkl ABCDJIHhijkl ABCDEFLKJjkl ABCDEFGHLKkl ABCDEFGHIJLl"},
        {{7000, {12, 1}, 7}, "Bbcdefghijkl ABCDEFGIijkl"},
        {{7000, {4, 1}, 2, -1}, "abcd ABcd"},
        {{7004, {4, 2}, 4, 2}, "abBA/DCcd"},
        {{10002, {7, 1}, 3}, "Gbcdefg GEFGefg GEFGEFG DEFGEFG DBCDEFG ABCDEFG"},
        {{21000, {8, 1}}, "abcdefgh bcdefghG cdefghEF defghCDE efghABCD defABCDE cdABCDEF bABCDEFG"},
        {{21000, {5, 1}}, "abcde bcdeD cdeBC cdABC bABCD"},
    };
    for (const auto& [act, film] : cases)
        EXPECT_EQ(Film(Record(act).AtWaits), film) << act.Style;
}

TEST(Stretches, SqueezeTheWholePictureIntoTheirRectangle)
{
    const struct {
        Act Played;
        // One rectangle for each report. For 9001 the margin is the same on all four sides and
        // starts at half the shorter side: 7 x 12 gives 3, then 1, then 0, while 12 x 8 begins at
        // 4, which leaves an empty rectangle.
        std::vector<RECT> Into;
    } cases[] = {
        {{8000, {5, 4}, 2}, {{0, 0, 2, 4}, {0, 0, 4, 4}, {0, 0, 5, 4}}},
        {{8001, {5, 4}, 2}, {{3, 0, 5, 4}, {1, 0, 5, 4}, {0, 0, 5, 4}}},
        {{8002, {5, 4}, 3}, {{0, 0, 5, 3}, {0, 0, 5, 4}}},
        {{8003, {5, 4}, 3}, {{0, 1, 5, 4}, {0, 0, 5, 4}}},
        {{9001, {12, 8}, 2}, {{}, {2, 2, 10, 6}, {0, 0, 12, 8}}},
        {{9001, {7, 12}, 2}, {{3, 3, 4, 9}, {1, 1, 6, 11}, {0, 0, 7, 12}}},
        {{9000, {12, 8}, 2}, {{2, 2, 10, 6}, {}}},
    };
    for (const auto& [act, rectangles] : cases) {
        // Style 9000 shrinks the old picture over the new one; the other cases grow the new
        // picture over the old, so both roles are exchanged.
        const bool shrinksOld = act.Style == 9000;
        Canvas squeezed(act.Size);
        squeezed.Paint(shrinksOld ? OldPixel : NewPixel);
        std::vector<Frame> expected;
        for (const RECT& into : rectangles) {
            Canvas frame(act.Size);
            frame.Paint(shrinksOld ? NewPixel : OldPixel);
            // The expected frame comes from the same GDI call, made on the whole picture each
            // time. Squeezing an earlier, already squeezed frame further would lose other columns
            // and fail.
            StretchBlt(frame.Dc(), into.left, into.top, gdi::Width(into), gdi::Height(into), squeezed.Dc(), 0,
                       0, act.Size.cx, act.Size.cy, SRCCOPY);
            expected.push_back({act.Size, frame.Pixels()});
        }
        EXPECT_EQ(Record(act).AtReports, expected) << act.Style;
    }
}

TEST(SpiralAway, ShiftsTheOldPictureByTwentyDegreesAFrame)
{
    constexpr SIZE kSize{40, 20};
    for (const int style : {17000, 17001}) {
        std::vector<Frame> expected;
        // Frame n lies at 20n degrees and at a distance of 5n, the grain being 5, with the
        // fractions cut off. For n = 2 that is 10 * cos 40 = 7.66 and 10 * sin 40 = 6.43, hence
        // (7, 6).
        for (POINT offset : {POINT{0, 0}, {4, 1}, {7, 6}, {7, 12}, {3, 19}, {-4, 24}}) {
            if (style == 17001) offset.x = -offset.x;
            expected.push_back(Frame::Of(kSize, [&](int x, int y) {
                // The old pixel seen here lies the offset further back; places that the old
                // picture has left show the new one.
                const POINT old = POINT{x, y} - offset;
                return gdi::Contains(gdi::RectOf(kSize), old) ? OldPixel(old.x, old.y) : NewPixel(x, y);
            }));
        }
        EXPECT_EQ(Record({style, kSize, 5}).AtReports, expected) << style;
    }
}

// Rows and columns are exchanged first, and the result is mirrored.
enum Symmetry { Across = 1, UpDown = 2, HalfTurn = Across | UpDown, Transposed = 4 };

// `mappedSize` is the size after rows and columns have been exchanged. For example (3, 1) becomes
// (1, 3) when transposed, and mirroring that across a width of 11 gives (9, 3).
POINT Mapped(POINT point, int symmetry, SIZE mappedSize)
{
    if (symmetry & Transposed) std::swap(point.x, point.y);
    return {symmetry & Across ? mappedSize.cx - 1 - point.x : point.x,
            symmetry & UpDown ? mappedSize.cy - 1 - point.y : point.y};
}

// Maps both where each pixel is and where it comes from.
std::vector<Frame> Mapped(const std::vector<Frame>& frames, int symmetry, SIZE size)
{
    std::vector<Frame> images;
    for (const Frame& frame : frames) {
        // The pixels are copied just to get the right number of them. The loop overwrites them
        // all, as long as `size` has the frame's sides, exchanged if the symmetry transposes.
        Frame& image = images.emplace_back(Frame{size, frame.Pixels});
        for (int index = 0; index < size.cx * size.cy; ++index) {
            const COLORREF pixel = frame.Pixels[index];
            const POINT place = Mapped(POINT{index % frame.Size.cx, index / frame.Size.cx}, symmetry, size);
            const POINT origin = Mapped(POINT{GetRValue(pixel), GetGValue(pixel)}, symmetry, size);
            // Blue tells the old picture from the new and stays as it is. A green pixel belongs to
            // neither picture, so it has no origin to map.
            image.Pixels[place.y * size.cx + place.x] =
                pixel == kGreen ? pixel : RGB(origin.x, origin.y, GetBValue(pixel));
        }
    }
    return images;
}

// Style must show what Original shows, once Mapping has been applied to it. This ties styles to
// one another and does not say what the original itself draws.
struct Sibling {
    int Style;
    int Original;
    int Mapping;
};

std::vector<Sibling> Siblings()
{
    std::vector<Sibling> siblings = {
        {2004, 2005, UpDown},       {2006, 2005, HalfTurn},   {2007, 2005, Across},
        {2009, 2008, Transposed},   {2011, 2010, Transposed}, {2021, 2020, Transposed},
        {2024, 2022, Transposed},   {2025, 2023, Transposed}, {2028, 2026, Transposed},
        {2029, 2027, Transposed},   {2031, 2030, UpDown},     {2033, 2032, UpDown},
        {2035, 2034, UpDown},       {2036, 2034, Transposed}, {2037, 2035, Transposed},
        {2039, 2038, Transposed},   {4002, 4001, Across},     {4003, 4000, Across},
        {4004, 4001, Transposed},   {4005, 4000, Transposed}, {4006, 4005, UpDown},
        {4007, 4004, UpDown},       {4010, 4008, Across},     {4011, 4009, Across},
        {4012, 4009, Transposed},   {4013, 4008, Transposed}, {4014, 4012, UpDown},
        {4015, 4013, UpDown},       {4016, 4017, Across},     {4018, 4017, Transposed},
        {4019, 4018, UpDown},       {4022, 4020, Across},     {4023, 4021, Across},
        {4024, 4020, Transposed},   {4025, 4021, Transposed}, {4026, 4024, UpDown},
        {4027, 4025, UpDown},       {4029, 4028, Transposed}, {6005, 6004, Across},
        {6006, 6004, UpDown},       {6007, 6004, HalfTurn},   {6009, 6008, Transposed},
        {11000, 11001, Transposed}, {14006, 14004, Across},   {14007, 14005, UpDown},
    };
    // Four styles in a row: one, its opposite, and those two along the other axis.
    const auto addFour = [&](int first, Symmetry opposite) {
        // From 2000 with Across, for instance: 2001 mirrors 2000, 2002 is 2000 transposed, and
        // 2003 is 2001 transposed.
        siblings.insert(siblings.end(), {{first + 1, first, opposite},
                                         {first + 2, first, Transposed},
                                         {first + 3, first + 1, Transposed}});
    };
    for (const int first : {2000, 2012, 2016, 5000, 5004, 6000, 6010, 7000, 7004, 11002, 12000, 21000})
        addFour(first, Across);
    for (const int first : {10000, 13000, 13004, 14000})
        addFour(first, UpDown);
    return siblings;
}

TEST(Directions, AreMirrorImagesOfOneAnother)
{
    for (const auto& [style, original, symmetry] : Siblings()) {
        // A blade rounds towards the end where its line begins, so it mirrors exactly only on a small grid.
        const bool radial = style / 1000 == 4;
        // The sides differ so that a mix-up of width and height cannot go unnoticed. A transposed
        // sibling is compared with its original played at the exchanged size.
        const SIZE size = radial ? SIZE{6, 5} : SIZE{11, 8};
        const SIZE originalSize = symmetry & Transposed ? SIZE{size.cy, size.cx} : size;
        const Recording played = Record({style, size, 3, 2});
        const Recording model = Record({original, originalSize, 3, 2});
        EXPECT_EQ(played.Rhythm, model.Rhythm) << style;
        EXPECT_EQ(played.AtWaits, Mapped(model.AtWaits, symmetry, size)) << style;
    }
}

// Which picture a frame shows in an area, and from how far away; that is the same wherever the area lies.
std::vector<std::array<int, 3>> Displacements(const Frame& frame, const RECT& area)
{
    std::vector<std::array<int, 3>> displacements;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The origin minus the place: in the quadrant that starts at column 8, a pixel at 8
            // from column 10 gives 2, just as a pixel at 0 from column 2 does when the quadrant is
            // played alone.
            const COLORREF pixel = frame.At(x, y);
            displacements.push_back({GetBValue(pixel), GetRValue(pixel) - x, GetGValue(pixel) - y});
        }
    }
    return displacements;
}

TEST(Quadrants, TakeTurnsAtTheWholeRectanglesMovements)
{
    // The digits 0, 1, 2 and 3 read as a number to base four, 1 * 16 + 2 * 4 + 3, so that the four
    // quadrants move in four different ways.
    constexpr int kDigits0123 = 27;
    // An odd side gives its extra pixel to the right or bottom half: 17 is split into 8 and 9, and
    // 9 into 4 and 5.
    constexpr RECT kQuadrants[] = {{0, 0, 8, 4}, {8, 0, 17, 4}, {0, 4, 8, 9}, {8, 4, 17, 9}};
    const std::pair<int, std::array<int, 4>> ranges[] = {
        {5008, {5000, 5001, 5002, 5003}},
        {6014, {6000, 6001, 6002, 6003}},
        {6270, {6007, 6005, 6006, 6004}},
        {7008, {7001, 7000, 7003, 7002}},
    };
    for (const auto& [first, wholeStyles] : ranges) {
        const std::vector<Frame> frames = Record({first + kDigits0123, {17, 9}, 2, 2}).AtWaits;
        std::vector<Frame> alone[4];
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            alone[quadrant] =
                Record({wholeStyles[quadrant], gdi::SizeOf(kQuadrants[quadrant]), 2, 2}).AtWaits;

        // Walks through the played frames in the order expected: one step of each quadrant in
        // turn. The quadrants differ in size and may finish at different times, so one that has
        // run out is passed over while the others go on.
        std::size_t next = 0;
        for (std::size_t round = 0; round < frames.size(); ++round) {
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                if (round >= alone[quadrant].size()) continue;
                const Frame& expected = alone[quadrant][round];
                EXPECT_EQ(Displacements(frames.at(next++), kQuadrants[quadrant]),
                          Displacements(expected, gdi::RectOf(expected.Size)))
                    << first << ", quadrant " << quadrant << ", round " << round;
            }
        }
        // Catches frames beyond those the quadrants account for; too few would already have made
        // frames.at throw.
        EXPECT_EQ(next, frames.size()) << first;
    }
}

TEST(Quadrants, RotateAboutTheEdgeThatTheirDigitNames)
{
    const Frame afterOneRound = Record({8004 + 27, {4, 4}}).AtReports.at(3);
    std::string picture = afterOneRound.Text();
    // Which columns survive the squeezing does not matter here, only where the new picture stands.
    // It stands at the right edge for digit 0, at the left for 1, at the bottom for 2 and at the
    // top for 3.
    std::ranges::replace_if(
        picture, [](char pixel) { return std::isupper(pixel); }, 'N');
    EXPECT_EQ(picture, "aNNd/aNNd/abNN/NNcd");
}

} // namespace
