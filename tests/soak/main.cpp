// The start of every stage. Its argument is the seed, and its first failed expectation ends it.
#include "tests/soak/holdings.h"
#include "tests/soak/journal.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

namespace {

class StopAtFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed()) journal::Fail(testing::PrintToString(result));
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StopAtFailure);
    journal::Open(argc > 1 ? std::stoul(argv[1]) : 1);
    CheckBlocksWhenFreed();
    return RUN_ALL_TESTS();
}
