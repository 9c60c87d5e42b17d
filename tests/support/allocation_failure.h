// Makes one allocation fail, so that a test can walk every failure path:
//
//     for (int skipped = 0;; ++skipped) {
//         const auto result = AllocationFailure::During(skipped, [&] { return Paint(); });
//         if (!result) break; // Paint makes no more allocations than were skipped
//         ...
//     }
//
// It counts the calls that this program and the project's DLLs make to GDI's creating functions and to the
// C run time's allocator, through which operator new goes too. All the others reach Windows as usual.
#pragma once

#include <optional>

class AllocationFailure {
public:
    // The operation's result, or nothing when it ended before the failing allocation was reached.
    template <typename Operation>
    static auto During(int skipped, Operation operation) -> std::optional<decltype(operation())>
    {
        const AllocationFailure failure(skipped);
        const auto result = operation();
        if (!HasHappened()) return std::nullopt;
        return result;
    }

    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

private:
    explicit AllocationFailure(int skipped);
    ~AllocationFailure();
    static bool HasHappened();
};
