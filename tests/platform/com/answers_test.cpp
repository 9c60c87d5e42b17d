/*
 * Checks that Guarded turns whatever an operation throws into an error code, and passes a plain
 * answer through. The table of answers given to it decides which codes stand for want of memory
 * and for other faults.
 */
#include "libraries/result_codes.h"
#include "platform/com/answers.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Thrown {
    const char* Name;
    std::function<void()> Throw;
    bool IsWantOfMemory;
};

// A vector past its limit throws length_error, which is no bad_alloc but still counts as want of
// memory. Its sibling out_of_range does not, so their common base class cannot decide, and the
// thrown 7 needs a handler for any type.
const Thrown kThrown[] = {
    {"bad_alloc", [] { throw std::bad_alloc(); }, true},
    {"an array too long for new", [] { throw std::bad_array_new_length(); }, true},
    {"a vector past its limit", [] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }, true},
    {"runtime_error", [] { throw std::runtime_error("fault"); }, false},
    {"out_of_range", [] { (void)std::string().at(1); }, false},
    {"no std::exception at all", [] { throw 7; }, false},
};

TEST(Guarded, AnswersAWantOfMemoryAsSuchAndAnythingElseAsAFault)
{
    for (const Thrown& thrown : kThrown) {
        SCOPED_TRACE(thrown.Name);
        const auto run = [&] {
            thrown.Throw();
            return 0;
        };
        EXPECT_EQ(Guarded(com::kInterfaceAnswers, [&] { return HRESULT{run()}; }),
                  thrown.IsWantOfMemory ? E_OUTOFMEMORY : E_UNEXPECTED);
        EXPECT_EQ(Guarded(kStatusAnswers, run),
                  thrown.IsWantOfMemory ? RESULT_NO_MEMORY : RESULT_COMMON_DIALOG_FAILED);
    }
}

TEST(Guarded, PassesTheOperationsOwnAnswerOn)
{
    // S_FALSE is a success other than S_OK and must not be flattened into it.
    EXPECT_EQ(Guarded(com::kInterfaceAnswers, [] { return S_FALSE; }), S_FALSE);
    EXPECT_EQ(Guarded(kStatusAnswers, [] { return RESULT_INVALID_STRUCT_SIZE; }), RESULT_INVALID_STRUCT_SIZE);
}

} // namespace
