#include "dialogs/start/thread_slots.h"
#include "dialogs/start/thread_start.h"
#include "tests/support/allocation_failure.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<DWORD> released;
void CALLBACK NoteRelease(DWORD value) { released.push_back(value); }

class Threads : public testing::Test {
protected:
    void SetUp() override
    {
        DlgReleaseThreadSlots(true);
        released.clear();
    }
};

TEST_F(Threads, KeepTheirOwnValuesUntilReleased)
{
    const ThreadSlotId shared = DlgCreateThreadSlot(NoteRelease);
    const ThreadSlotId own = DlgCreateThreadSlot(nullptr);
    EXPECT_TRUE(DlgSetThreadValue(shared, 1) && DlgSetThreadValue(shared, 2) && DlgSetThreadValue(own, 3));
    std::jthread([&] {
        EXPECT_EQ(DlgGetThreadValue(shared), 0U);
        DlgSetThreadValue(shared, 4);
    }).join();
    EXPECT_EQ(DlgGetThreadValue(shared), 2U);

    DlgReleaseThreadSlots(false);
    EXPECT_THAT(released, ElementsAre(2));
    EXPECT_TRUE(DlgIsThreadSlot(shared));
    EXPECT_FALSE(DlgIsThreadSlot(own));

    DlgReleaseThreadSlots(true);
    EXPECT_THAT(released, UnorderedElementsAre(2, 4));
    EXPECT_FALSE(DlgSetThreadValue(shared, 5));
    EXPECT_EQ(DlgGetThreadValue(shared), 0U);
}

TEST_F(Threads, AreCountedOnceEachThoughTheyStartTogether)
{
    constexpr int kThreads = 6;
    std::latch together(kThreads);
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            together.arrive_and_wait();
            for (int call = 0; call < 200; ++call)
                EXPECT_TRUE(DlgStartMfc());
        });
    threads.clear();
    EXPECT_EQ(DlgUserCount(), kThreads);
    DlgReleaseThreadSlots(true);
    EXPECT_EQ(DlgUserCount(), 0);
}

TEST_F(Threads, StartAgainAfterAFailedStart)
{
    EXPECT_FALSE(DlgSetModuleHandle(nullptr));
    int skipped = 0;
    for (; const auto started = AllocationFailure::During(skipped, DlgStartMfc); ++skipped) {
        EXPECT_FALSE(*started);
        EXPECT_EQ(DlgUserCount(), 0);
        EXPECT_TRUE(DlgStartMfc());
        EXPECT_EQ(DlgUserCount(), 1);
        DlgReleaseThreadSlots(false);
    }
    EXPECT_GT(skipped, 0);
}

} // namespace
