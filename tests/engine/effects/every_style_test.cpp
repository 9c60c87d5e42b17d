// What holds for all styles alike.
#include "engine/effects/style_numbers.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"
#include "tests/engine/effects/all_styles.h"
#include "tests/engine/effects/stage.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/live_objects.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace {

// Plays the styles that AllStyles() lists one after the other and compares what is shown with a
// picture worked out pixel by pixel. Every run gets a Stage of its own, so nothing that one style
// leaves behind reaches the next, and Listener hooks into the status callback where the reports
// matter. The fixture compares the number of live GDI objects before and after a test, while the
// last two tests on it make allocations fail and count heap blocks. Style 1001 has a test to
// itself, since it draws nothing and could not end with the new picture.
constexpr int kNoOpStyle = 1001;
// Styles from this number on make no reports. The first test checks that in both directions, and
// the refusal test stops here because there is nothing to refuse.
constexpr int kFirstSilentStyle = 18000;

// Collects the reports, and refuses the one of that index.
struct Listener {
    // Counted from zero. The default is larger than the number of reports can become, so it
    // refuses nothing.
    std::size_t RefuseAt = SIZE_MAX;
    std::vector<int> Reports;

    static int CALLBACK OnReport(int percent, void* self)
    {
        auto& listener = *static_cast<Listener*>(self);
        listener.Reports.push_back(percent);
        // The report is already stored, so the size is its index plus one: with RefuseAt at 1, the
        // first report gives 1 > 1 and passes, the second gives 2 > 1 and aborts.
        return listener.Reports.size() > listener.RefuseAt ? RESULT_USER_ABORT : RESULT_SUCCESS;
    }

    int Hear(const Stage& stage)
    {
        const krn::ScopedStatusCallback callback(OnReport, this);
        return stage.Play();
    }
};

class EveryStyle : public testing::Test {
protected:
    // What GDI and the C run time keep from their first use is not a leak.
    static void SetUpTestSuite()
    {
        for (const StyleRange& range : kStyleRanges)
            Stage({.Style = range.Last, .Size = {2, 2}, .Transparent = kRed}).Play();
    }

    void TearDown() override { EXPECT_EQ(LiveGdiObjects(), objectsBefore_); }

private:
    // Taken when the fixture is constructed, after SetUpTestSuite and before the test body. The
    // body's own stages are gone again by TearDown.
    int objectsBefore_ = LiveGdiObjects();
};

TEST_F(EveryStyle, EndsWithTheNewPictureAtOneHundredPercentAndStaysInside)
{
    ASSERT_EQ(AllStyles().size() + 1, 2314U);
    // A wide, a tall, a one-pixel and a one-row picture; the last has a grain so large that adding
    // to it would overflow an int.
    const std::pair<SIZE, int> sizesAndGrains[] = {
        {{13, 7}, 4}, {{4, 11}, 3}, {{1, 1}, 1}, {{5, 1}, 2}, {{3, 4}, INT_MAX}};
    for (const auto& [size, grain] : sizesAndGrains) {
        for (const int style : AllStyles()) {
            SCOPED_TRACE(testing::Message() << style << " at " << size.cx << " x " << size.cy);
            const Stage stage({.Style = style, .Size = size, .Grain = grain, .WandThickness = style % 3});
            Listener listener;
            ASSERT_EQ(listener.Hear(stage), RESULT_SUCCESS);
            ASSERT_EQ(stage.Shown(), Frame::Of(size, NewPixel));
            ASSERT_TRUE(stage.MarginIsUntouched());
            ASSERT_EQ(listener.Reports.empty(), style >= kFirstSilentStyle);
            ASSERT_TRUE(listener.Reports.empty() ||
                        (listener.Reports.front() == 0 && listener.Reports.back() == 100));
        }
    }
}

TEST_F(EveryStyle, StopsAtARefusal)
{
    for (const int style : AllStyles()) {
        // Leaving the loop here relies on AllStyles() being in ascending order.
        if (style >= kFirstSilentStyle) break;
        for (const std::size_t refuseAt : {0, 1}) {
            const Stage stage({.Style = style, .Size = {7, 6}, .Grain = 2, .WandThickness = 1});
            Listener listener{.RefuseAt = refuseAt};
            ASSERT_EQ(listener.Hear(stage), RESULT_USER_ABORT) << style;
            ASSERT_EQ(listener.Reports.size(), refuseAt + 1) << style;
            // The circles and ellipses show the whole new picture even when refused. For the
            // others only a refusal of the first report fixes the picture, as nothing may be drawn
            // before it; after the second it depends on the style.
            if (kCircleAndEllipseStyles.Contains(style)) {
                ASSERT_EQ(stage.Shown(), Frame::Of({7, 6}, NewPixel)) << style;
            } else if (refuseAt == 0) {
                ASSERT_EQ(stage.Shown(), Frame::Of({7, 6}, OldPixel)) << style;
            }
        }
    }
}

TEST_F(EveryStyle, PassesAddUpWhateverColoursTheContextHas)
{
    for (const int style : AllStyles()) {
        Act act{.Style = style, .Size = {7, 5}, .Grain = 7, .MaxPass = 2};
        const Stage stage(act);
        // GDI gives monochrome bitmaps the text and background colours of the context when it
        // draws them in colour, so a style that relied on black and white would show red and blue
        // here.
        SetTextColor(stage.Dc(), kRed);
        SetBkColor(stage.Dc(), kBlue);
        ASSERT_EQ(stage.Play(act), RESULT_SUCCESS) << style;
        // From the spirals on, a single pass draws everything.
        ASSERT_EQ(stage.Shown() == Frame::Of(act.Size, NewPixel), style >= kSpiralAwayStyles.First) << style;
        act.Pass = 2;
        ASSERT_EQ(stage.Play(act), RESULT_SUCCESS) << style;
        ASSERT_EQ(stage.Shown(), Frame::Of(act.Size, NewPixel)) << style;
    }
}

TEST_F(EveryStyle, AppliesTheOperationAndTheTransparentColourOnce)
{
    constexpr SIZE kSize{5, 4};
    // SRCINVERT makes a second drawing visible, because it undoes the first: old (x, y, 0x20) and
    // new (x, y, 0xE0) give (0, 0, 0xC0) once and the old pixel again twice. The colour of a new
    // pixel holds its place, so the transparent colour matches (2, 1) alone.
    const Frame expected = Frame::Of(kSize, [](int x, int y) {
        return x == 2 && y == 1 ? OldPixel(x, y) : OldPixel(x, y) ^ NewPixel(x, y);
    });
    for (const int style : AllStyles()) {
        const Stage stage(
            {.Style = style, .Size = kSize, .Grain = 4, .Transparent = NewPixel(2, 1), .Rop = SRCINVERT});
        ASSERT_EQ(stage.Play(), RESULT_SUCCESS) << style;
        ASSERT_EQ(stage.Shown(), expected) << style;
    }
}

auto StateOf(HDC dc)
{
    // GetClipBox answers in logical coordinates, so a viewport origin left moved shows in this box
    // too.
    RECT clip;
    const int complexity = GetClipBox(dc, &clip);
    return std::tuple(GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_PEN), GetTextColor(dc),
                      GetBkColor(dc), complexity, clip);
}

TEST_F(EveryStyle, KeepsToTheCallersClipAndOriginAndLeavesTheContextAsItWas)
{
    constexpr SIZE kSize{7, 6};
    constexpr RECT kHole{2, 1, 4, 4};
    const Frame expected = Frame::Of(kSize, [&](int x, int y) {
        return gdi::Contains(kHole, {x, y}) ? OldPixel(x, y) : NewPixel(x, y);
    });
    for (const int style : AllStyles()) {
        Act act{.Style = style, .Size = kSize, .Grain = 5, .WandThickness = 1, .MaxPass = 2};
        const Stage stage(act);
        const gdi::ScopedSelection brush(stage.Dc(), GetStockObject(GRAY_BRUSH));
        SetTextColor(stage.Dc(), kRed);
        // The origin has to move before the hole is cut, since ExcludeClipRect takes logical
        // coordinates and kHole is counted from the picture's corner. With act.Corner set to zero
        // below, the play still lands where the stage was prepared.
        SetViewportOrgEx(stage.Dc(), act.Corner.x, act.Corner.y, nullptr);
        ExcludeClipRect(stage.Dc(), kHole.left, kHole.top, kHole.right, kHole.bottom);
        const auto before = StateOf(stage.Dc());

        act.Corner = {};
        for (; act.Pass <= act.MaxPass; ++act.Pass)
            ASSERT_EQ(stage.Play(act), RESULT_SUCCESS) << style;
        ASSERT_EQ(stage.Shown(), expected) << style;
        ASSERT_TRUE(stage.MarginIsUntouched()) << style;
        ASSERT_TRUE(StateOf(stage.Dc()) == before) << style;
    }
}

// Plays with the first, the second, the third... allocation failing, and answers how many there are.
int FailEachAllocation(const Act& act)
{
    // Ends at the first play that needs no more than `skipped` allocations; an empty result says
    // that none failed.
    for (int skipped = 0;; ++skipped) {
        // Made outside During, so that the stage's own allocations neither fail nor count.
        const Stage stage(act);
        const auto result = AllocationFailure::During(skipped, [&] { return stage.Play(); });
        if (!result) return skipped;
        const bool sound = *result == RESULT_SUCCESS ? stage.Shown() == Frame::Of(act.Size, NewPixel)
                                                     : *result == RESULT_NO_MEMORY;
        if (!sound)
            ADD_FAILURE() << act.Style << " answered " << *result << " when allocation " << skipped
                          << " failed";
    }
}

TEST_F(EveryStyle, AnswersNoMemoryOrTheRightPictureWhenAnAllocationFails)
{
    // Shows that failures really are injected; if none were, the loop below would pass without
    // testing anything.
    EXPECT_GT(FailEachAllocation({.Style = 1000, .Size = {3, 3}, .Transparent = kRed}), 10);
    for (const int style : AllStyles())
        FailEachAllocation({.Style = style, .Size = {3, 3}, .Grain = 7, .WandThickness = 1});
}

TEST_F(EveryStyle, LeavesNoMemoryBehind)
{
    const auto playEachFamily = [] {
        for (const StyleRange& range : kStyleRanges) {
            for (const int style : {range.First, range.Last}) {
                const Act act{.Style = style, .Size = {3, 3}, .Grain = 2};
                Listener{.RefuseAt = 1}.Hear(Stage(act));
                FailEachAllocation(act);
            }
        }
    };
    // The first round fills whatever is kept from first use, so that the second must leave the
    // number of blocks unchanged.
    playEachFamily();
    const int before = LiveHeapBlocks();
    playEachFamily();
    EXPECT_EQ(LiveHeapBlocks(), before);
}

TEST(NoOpStyle, DrawsAndReportsNothing)
{
    const Recording recording = Record({kNoOpStyle, {3, 2}});
    EXPECT_EQ(recording.Result, RESULT_SUCCESS);
    EXPECT_EQ(recording.Rhythm, "");
}

} // namespace
