#include "platform/window/message_filter.h"
#include "platform/window/message_wait.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr UINT kFirst = WM_APP + 1;
constexpr UINT kSecond = WM_APP + 2;

// What a loop of the thread is handed for a message posted to the thread itself.
UINT Taken(UINT message)
{
    PostThreadMessageA(GetCurrentThreadId(), message, 0, 0);
    MSG taken{};
    GetMessageA(&taken, nullptr, 0, 0);
    return taken.message;
}

LONGLONG Now()
{
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

LONGLONG Milliseconds(LONGLONG ticks)
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return ticks * 1000 / frequency.QuadPart;
}

void EmptyQueue()
{
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST(ScopedMessageFilter, DropsWhatAnyOfTheLivingFiltersDropsUntilEachEnds)
{
    EmptyQueue();
    {
        const wnd::ScopedMessageFilter outer([](const MSG& message) { return message.message == kFirst; });
        {
            const wnd::ScopedMessageFilter inner(
                [](const MSG& message) { return message.message == kSecond; });
            EXPECT_EQ(Taken(kFirst), WM_NULL);
            EXPECT_EQ(Taken(kSecond), WM_NULL);
        }
        EXPECT_EQ(Taken(kFirst), WM_NULL);
        EXPECT_EQ(Taken(kSecond), kSecond);
    }
    EXPECT_EQ(Taken(kFirst), kFirst);
}

TEST(ScopedMessageFilter, LeavesAMessageThatIsOnlyLookedAtAsItIs)
{
    EmptyQueue();
    const wnd::ScopedMessageFilter filter([](const MSG& message) { return message.message == kFirst; });
    PostThreadMessageA(GetCurrentThreadId(), kFirst, 0, 0);
    MSG seen{};
    ASSERT_TRUE(PeekMessageA(&seen, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(seen.message, kFirst);
    ASSERT_TRUE(PeekMessageA(&seen, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(seen.message, WM_NULL);
}

TEST(MessageWait, LastsItsTimeWhenNothingComes)
{
    EmptyQueue();
    const wnd::MessageWait wait;
    for (const LONGLONG milliseconds : {1, 20, 120}) {
        const LONGLONG start = Now();
        EXPECT_FALSE(wait.Sleep(milliseconds * 10'000)) << milliseconds;
        // A timer may end a little before the counter says so; the caller makes up the rest.
        EXPECT_GE(Milliseconds(Now() - start), milliseconds - 1) << milliseconds;
    }
}

TEST(MessageWait, EndsForAMessageWaitingAlreadyOrPostedMeanwhile)
{
    EmptyQueue();
    const wnd::MessageWait wait;
    constexpr LONGLONG kMinute = 60LL * 10'000'000;

    // A message that was looked at, and not taken, still counts.
    PostThreadMessageA(GetCurrentThreadId(), kFirst, 0, 0);
    MSG seen{};
    PeekMessageA(&seen, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_TRUE(wait.Sleep(kMinute));
    EmptyQueue();

    const DWORD self = GetCurrentThreadId();
    std::thread poster([self] {
        Sleep(50);
        PostThreadMessageA(self, kFirst, 0, 0);
    });
    const LONGLONG start = Now();
    EXPECT_TRUE(wait.Sleep(kMinute));
    poster.join();
    EXPECT_LT(Milliseconds(Now() - start), 30'000);
    ASSERT_TRUE(PeekMessageA(&seen, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(seen.message, kFirst);
}

} // namespace
