// Rounds of create, show, release and unload leave the process as it was.
#include "tests/soak/dialog_kinds.h"
#include "tests/soak/dice.h"
#include "tests/soak/holdings.h"
#include "tests/support/dialog_driver.h"

#include <iostream>

namespace {

constexpr int kRounds = 500;

// The kernel is not among them: this program holds it, as any host with an image does.
constexpr const char* kUnloadedModules[] = {"QXRDE14N", "QXRDF14N", "QXRDK14N",
                                            "QXRIO14N", "QXRPR14N", "QXRasterKrnDlgn"};

void ShowOnce(const DialogKind& kind, COLORREF color, bool opensPicker)
{
    const HostImage image(color);
    const Server server = kind.ReadyServer(image);
    CheckBlocksWhenFreed();
    const auto help = HelpSink::On(server);
    Read(server, &IVELMRasterDlgEfx::get_Shape)->put_BackgroundBitmap(BareImage(color));

    const auto use = [&](DialogDriver& dialog) {
        dialog.Click(IDHELP);
        // It is disabled while a preview plays.
        if (opensPicker && dialog.Item(kind.ColorButtonId).IsEnabled())
            dialog.ClickAndDrive(kind.ColorButtonId, [](DialogDriver& picker) { picker.Click(IDOK); });
        dialog.Click(IDOK);
    };
    EXPECT_EQ(DriveDialog([&] { return kind.Show(server); }, use), 0);
    EXPECT_EQ(help->Events.size(), 1U);
}

void Unload()
{
    CoFreeUnusedLibrariesEx(0, 0);
    for (const char* module : kUnloadedModules)
        EXPECT_EQ(GetModuleHandleA(module), nullptr) << module;
}

TEST(Unloading, LeavesNothingBehind)
{
    journal::BeginRound("the rounds before the count");
    // Windows keeps its fonts, brushes and classes from their first use on.
    for (const DialogKind& kind : kDialogKinds)
        ShowOnce(kind, kRed, true);
    Unload();

    const Holdings before = Holdings::Now();
    for (int round = 0; round < kRounds; ++round) {
        const DialogKind& kind = kDialogKinds[round % std::size(kDialogKinds)];
        journal::BeginRound("round " + std::to_string(round) + ", " + kind.Name);
        Dice dice(round);
        const bool opensPicker = dice.OneIn(4);
        ShowOnce(kind, dice.Color(), opensPicker);
        Unload();
    }
    const Holdings left = Holdings::Now() - before;
    std::cout << kRounds << " rounds left " << left << '\n';
    EXPECT_EQ(left, Holdings{});
    EXPECT_TRUE(HeapsAreSound());
}

} // namespace
