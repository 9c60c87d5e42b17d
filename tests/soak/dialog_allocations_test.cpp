// Each dialog is opened through the server, paints its preview and is confirmed, with the first, the second,
// the third... allocation failing.
#include "platform/library.h"
#include "platform/scope_exit.h"
#include "tests/soak/dialog_kinds.h"
#include "tests/soak/holdings.h"
#include "tests/soak/journal.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/canvas.h"

#include <climits>
#include <iostream>
#include <optional>

namespace {

// Allocations are intercepted in the modules that are loaded when that is first asked for.
const Library kServer(LoadLibraryA(ServerPath().c_str()));

// Unlike DriveDialog, this makes no allocation that could be the one to fail.
void CALLBACK Confirm(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/)
{
    if (const HWND dialog = GetActiveWindow()) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// Nothing once the dialog makes no more allocations than are skipped.
std::optional<short> ShowWithFailure(const DialogKind& kind, int skipped)
{
    const HostImage image(kRed);
    const Server server = kind.ReadyServer(image);
    server->put_EnableMethodErrors(VARIANT_FALSE);
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, Confirm);
    const ScopeExit stop([&] { KillTimer(nullptr, timer); });
    return AllocationFailure::During(skipped, [&] { return kind.Show(server); });
}

TEST(DialogAllocations, EndInSuccessOrAFailureCode)
{
    constexpr short kNoMemory = 20001;
    constexpr short kDialogFailed = 20150;
    for (const DialogKind& kind : kDialogKinds) {
        EXPECT_EQ(ShowWithFailure(kind, INT_MAX), std::nullopt);
        int skipped = 0;
        for (;; ++skipped) {
            journal::BeginRound(std::string(kind.Name) + ", allocation " + std::to_string(skipped));
            std::optional<short> result;
            EXPECT_EQ(LeftBehindBy([&] { result = ShowWithFailure(kind, skipped); }), Holdings{});
            if (!result) break;
            EXPECT_THAT(*result, testing::AnyOf(0, kNoMemory, kDialogFailed));
        }
        EXPECT_GT(skipped, 0);
        std::cout << kind.Name << " dialog: " << skipped << " failed allocations\n";
    }
    EXPECT_TRUE(HeapsAreSound());
}

} // namespace
