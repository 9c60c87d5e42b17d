/*
 * Plays effects by number on a small stage and checks the result code, the pixels, and the order
 * of events. Record notes a play as a string in which c is a copy, r a progress report and w a
 * wait, so a whole course can be compared at once. The delay tests then cover the wait between
 * steps: the busy wait used by default, a wait installed for one thread, and the deadline
 * arithmetic.
 */
#include "engine/effects/step_wait.h"
#include "engine/effects/steps.h"
#include "tests/engine/effects/stage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr SIZE kSize{8, 8};

TEST(Dispatcher, ChecksItsArgumentsBeforeItDraws)
{
    // The limits depend on the style. An amplitude of 257 is refused for 18002 but accepted for
    // 18003, and a pass beyond the maximum is refused for 24000 but not for 17000. Styles 15036
    // and 16999 are refused outright instead of falling back to the plain copy.
    const struct {
        Act Played;
        int Result;
    } cases[] = {
        {{.Style = 2000, .Size = kSize, .MaxPass = 0}, RESULT_SUCCESS},
        {{.Style = 2000, .Size = kSize, .Pass = 2}, RESULT_INVALID_PARAMETER},
        {{.Style = 2000, .Size = kSize, .Pass = 0}, RESULT_INVALID_PARAMETER},
        {{.Style = 5263, .Size = kSize, .Pass = 0, .MaxPass = 3}, RESULT_SUCCESS},
        {{.Style = 17000, .Size = kSize, .Pass = 7, .MaxPass = 5}, RESULT_SUCCESS},
        {{.Style = 22001, .Size = kSize, .Pass = 3, .MaxPass = 5}, RESULT_SUCCESS},
        {{.Style = 24000, .Size = kSize, .Pass = 7, .MaxPass = 5}, RESULT_INVALID_PARAMETER},
        {{.Style = 18000, .Size = kSize, .Amplitude = 0}, RESULT_INVALID_PARAMETER},
        {{.Style = 18002, .Size = kSize, .Amplitude = 257}, RESULT_INVALID_PARAMETER},
        {{.Style = 18003, .Size = kSize, .Amplitude = 257}, RESULT_SUCCESS},
        {{.Style = 2000, .Size = {-1, 8}}, RESULT_INVALID_PARAMETER},
        {{.Style = 17000, .Size = kSize, .Grain = 0}, RESULT_INVALID_PARAMETER},
        {{.Style = 2000, .Size = kSize, .Grain = -1}, RESULT_INVALID_PARAMETER},
        {{.Style = 17001, .Size = kSize, .Grain = -1}, RESULT_SUCCESS},
        {{.Style = 18001, .Size = kSize, .Grain = -1}, RESULT_SUCCESS},
        {{.Style = 15036, .Size = kSize}, RESULT_INVALID_PARAMETER},
        {{.Style = 16999, .Size = kSize}, RESULT_INVALID_PARAMETER},
    };
    for (const auto& [act, result] : cases) {
        const Stage stage({act.Style, kSize});
        EXPECT_EQ(stage.Play(act), result) << act.Style;
        // Success must leave only new pixels and a refusal only old ones, so an effect that draws
        // before it checks is caught.
        EXPECT_EQ(stage.Shown(), Frame::Of(kSize, result == RESULT_SUCCESS ? NewPixel : OldPixel))
            << act.Style;
    }
    EXPECT_EQ(Stage({1000, kSize}).PlayOn(nullptr, {1000, kSize}), RESULT_INVALID_PARAMETER);

    // An area without height succeeds with no copy, report or wait.
    const Recording empty = Record({2000, {5, 0}});
    EXPECT_EQ(empty.Result, RESULT_SUCCESS);
    EXPECT_EQ(empty.Rhythm, "");
}

TEST(Dispatcher, PlaysThePlainCopyForAnyUnknownStyle)
{
    // Numbers just outside a known range are included, such as 2555 after 2554. Each gives one
    // copy between two reports.
    for (const int style : {0, -5, 1500, 2555, 9002, 14999, 17002, 18004, 20005, 23000, 24003})
        EXPECT_EQ(Record({style, kSize}).Rhythm, "rcr") << style;
}

TEST(Dispatcher, DithersPassesInBayerOrder)
{
    // Wine misplaces a brush's pattern unless a copy has the same corner on both sides.
    Act act{.Style = 1000, .Size = kSize, .MaxPass = 16, .Corner = {}, .SourceCorner = {}};
    // One stage serves all sixteen passes, because each pass adds its pixels to those already
    // there.
    const Stage stage(act);
    std::vector<Frame> frames;
    for (; act.Pass <= act.MaxPass; ++act.Pass) {
        stage.Play(act);
        frames.push_back(stage.Shown());
    }
    // Each hexadecimal digit tells in which pass a pixel arrived, counted from 0. The 4x4 pattern
    // repeats across the 8x8 area.
    EXPECT_EQ(Arrivals(frames), "082a082a/c4e6c4e6/3b193b19/f7d5f7d5/082a082a/c4e6c4e6/3b193b19/f7d5f7d5");
}

TEST(Progress, ReportsEachNewPercentOnce)
{
    // Percentages are rounded down: one step of three is 33, and one of eight is 12.
    EXPECT_THAT(Record({2000, {3, 1}}).Reports, ElementsAre(0, 33, 66, 100));
    EXPECT_THAT(Record({2000, {8, 1}}).Reports, ElementsAre(0, 12, 25, 37, 50, 62, 75, 87, 100));

    std::vector<int> everyPercent(101);
    std::iota(everyPercent.begin(), everyPercent.end(), 0);
    const Recording fine = Record({2000, {200, 1}});
    EXPECT_EQ(fine.Reports, everyPercent);
    // Each of the 200 columns is worth half a percent, so only every second copy brings a new
    // number to report.
    EXPECT_TRUE(fine.Rhythm.starts_with("rcwcrwcwcrw"));
}

TEST(Progress, EachFamilyKeepsItsOrderOfCopiesReportsAndWaits)
{
    // Spaces only group the steps for the reader and are removed before comparing. Families differ
    // in whether the report precedes the wait, and 18000, 19000 and 20004 make no report here.
    const std::pair<Act, const char*> cases[] = {
        {{2004, {2, 2}, 2}, "r crw rw"},
        {{7000, {4, 2}, 2, 1}, "r cwcr cwcr"},
        {{7008, {4, 1}, 2, 1}, "r wr wr cwr cwrc"},
        {{8000, {4, 1}, 2}, "r rw rw"}, // a stretch is not among the recorded copies
        {{8004, {2, 2}}, "r wr wr wr wr"},
        {{10002, {7, 1}, 3}, "r cwcwcwr cwcwr cwr"},
        {{11000, {1, 2}, 3}, "r cwr cwr r"},
        {{11002, {2, 1}, 2}, "r crw crw"},
        {{12005, {3, 1}}, "r crw crw cr"},
        {{12007, {5, 1}}, "r cwcwcwcrw crw"},
        {{14004, {3, 1}}, "r cwcwcwr r"},
        {{17000, {1, 1}, 9}, "r crw crw"},
        {{18000, {2, 2}}, "c"},
        {{19000, {2, 2}, 2}, "cw cw cw c"},
        {{20004, {2, 2}}, "c"},
    };
    for (const auto& [act, rhythm] : cases) {
        std::string expected = rhythm;
        std::erase(expected, ' ');
        EXPECT_EQ(Record(act).Rhythm, expected) << act.Style;
    }
}

// A host that plays effects itself gets the busy wait: its messages wait, and so does it, however short.
TEST(Delay, SpinsWithoutHandlingMessages)
{
    MSG message{};
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // gives the thread its queue
    // Posting to a thread fails until it has a message queue, hence the peek above.
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0));
    const auto start = std::chrono::steady_clock::now();
    EfxDelay(30);
    // One millisecond of slack, as the wait and this check may read different clocks.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(29));
    // The message is still queued, so the wait did not handle it.
    EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_APP, WM_APP, PM_REMOVE));
}

// Shared by the callback and the test, which clears it before installing the wait.
std::vector<UINT> ownWaits;

void CALLBACK RecordOwnWait(UINT milliseconds, void* /*userData*/) { ownWaits.push_back(milliseconds); }

TEST(Delay, IsTheThreadsOwnWaitWhileItHasInstalledOne)
{
    ownWaits.clear();
    {
        const ScopedStepWait own(RecordOwnWait, nullptr);
        EfxDelay(7);
        // A zero delay never reaches the installed wait.
        EfxDelay(0);
        {
            // A null wait brings back the busy wait for this scope, after which the recording one
            // applies again.
            const ScopedStepWait busy(nullptr, nullptr);
            EfxDelay(1);
        }
        // Installed waits belong to one thread, so this delay is not recorded.
        std::thread([] { EfxDelay(1); }).join();
        // Four steps of a grain each, each followed by its wait.
        EXPECT_EQ(Stage({.Style = 2000, .Size = kSize, .Grain = 2, .Delay = 9}).Play(), RESULT_SUCCESS);
    }
    EfxDelay(1);
    EXPECT_THAT(ownWaits, ElementsAre(7, 9, 9, 9, 9));
}

// A wait that sleeps asks for the time left to a tenth of a microsecond, which must neither overflow for the
// longest delay nor end before the counter says the milliseconds have passed.
TEST(Delay, TellsTheTimeLeftToTheDeadlineOfAnyLength)
{
    // Hundred-nanosecond units in a millisecond. The longest delay comes to about 4.3e13 of them,
    // far beyond 32 bits.
    constexpr LONGLONG kPerMs = 10'000;
    for (const UINT milliseconds : {999U, 0xFFFF'FFFFU}) {
        const StepDeadline deadline(milliseconds);
        const LONGLONG left = deadline.LeftHundredNs();
        // The extra unit allows for rounding up. The lower bound is only half, because some time
        // passes before the reading.
        EXPECT_LE(left, milliseconds * kPerMs + 1) << milliseconds;
        EXPECT_GT(left, milliseconds * kPerMs / 2) << milliseconds;
    }
    const StepDeadline passed(1);
    passed.SpinUntilPassed();
    EXPECT_LE(passed.LeftHundredNs(), 0);
}

} // namespace
