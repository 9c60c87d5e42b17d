// A host's day in one process: thousands of dialogs from one server that is kept all along, under random
// inputs and settings, with what the process holds counted as it goes.
#include "tests/soak/holdings.h"
#include "tests/soak/host.h"
#include "tests/soak/random_settings.h"
#include "tests/soak/random_user.h"
#include "tests/support/live_objects.h"

#include <commdlg.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kDialogs = 2'000;
constexpr int kDialogsBetweenCounts = 100;
constexpr int kMostInputsInDialog = 20;

// Wine's clipboard keeps a block of 1,024 bytes, never written, for every paste into an edit; a bare edit of
// the system's does the same. With Wine's heap checks such a block still holds the fill of a new one.
bool IsOwnBlock(const PROCESS_HEAP_ENTRY& block)
{
    constexpr DWORD kClipboardBlock = 1024;
    constexpr unsigned char kFreshFill = 0x55;
    if (block.cbData != kClipboardBlock) return true;
    const auto* bytes = static_cast<const unsigned char*>(block.lpData);
    return !std::all_of(bytes, bytes + block.cbData, [](unsigned char byte) { return byte == kFreshFill; });
}

// What the process holds, with the blocks of the C run time apart from those of all heaps: the system's
// file chooser and clipboard keep memory of their own as they are used.
struct Count {
    Holdings All;
    int RunTimeBlocks;

    Count operator-(const Count& earlier) const
    {
        return {All - earlier.All, RunTimeBlocks - earlier.RunTimeBlocks};
    }
};

std::ostream& operator<<(std::ostream& out, const Count& count)
{
    return out << count.All << " (" << count.RunTimeBlocks << " of the run time)";
}

// What the process may still take on after the first hundred dialogs, beyond which a count fails. A dialog
// that meets a case for the first time still fills caches of Wine's: its theme keeps a bitmap for each part
// of a control that it has drawn once (up to 7 GDI objects seen after the first hundred), its font object
// keeps a few of the fonts that it made as the host changed their size (up to 3 at a time), and the run time
// and the system's libraries take blocks for a locale's table or a folder's icon. The process's own heap also
// gains about 3 blocks of 2 or 3 bytes in 100 dialogs (short texts such as "-1"), whose owner is not known
// yet; the run time's heap, where the project's objects live, gains none. A leak of ours comes back with
// every dialog that takes its path, and so goes past these within the day.
constexpr Count kSettling{{.GdiObjects = 12, .Windows = 0, .HeapBlocks = 80}, 8};

testing::AssertionResult IsWithinSettling(const Count& grown)
{
    if (grown.All.GdiObjects <= kSettling.All.GdiObjects && grown.All.Windows <= kSettling.All.Windows &&
        grown.All.HeapBlocks <= kSettling.All.HeapBlocks && grown.RunTimeBlocks <= kSettling.RunTimeBlocks)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "grew by " << grown;
}

// Pastes, Esc and rounds of Tab come more often than among the random user's own habits.
Gesture DayGesture(wnd::WindowRef dialog, Dice& dice)
{
    switch (dice.Between(1, 12)) {
    case 1: return Paste(dialog, dice);
    case 2: return TabRound(dialog, dice);
    case 3: return KeyPress(VK_ESCAPE);
    default: return RandomGesture(dialog, dice);
    }
}

class Day : public testing::Test {
protected:
    void ShowDialog(unsigned number)
    {
        const DialogKind& kind = kDialogKinds[number % std::size(kDialogKinds)];
        Dice dice(number);
        std::string settings = PutRandomSettings(server_, kind, dice);
        settings += images_.Lend(server_, dice);
        journal::BeginRound("dialog " + std::to_string(number) + ", " + kind.Name + ": " + settings);
        help_->OnEvent = [&] {
            if (dice.OneIn(4)) journal::Note("the host sets " + PutRandomSettings(server_, kind, dice));
        };
        short result = 0;
        if (user_.Use([&] { result = kind.Show(server_, user_.Handle()); }, dice,
                      dice.Between(1, kMostInputsInDialog)))
            EXPECT_EQ(result, 0);
        else
            EXPECT_THAT(result, testing::AnyOf(20002, 20013, 20150));
        help_->OnEvent = nullptr;
        ++endings_[std::string(kind.Name) + (result != 0 ? " refused" : " shown")];
        EXPECT_TRUE(user_.IsEnabled());
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(HeapsAreSound());
    }

    // The system's file chooser fills its caches on its first use, which some days come to late.
    void OpenFileChooser()
    {
        Dice dice(kDialogs);
        journal::BeginRound("the file chooser before the day");
        char file[MAX_PATH]{};
        OPENFILENAMEA chooser{.lStructSize = sizeof chooser,
                              .hwndOwner = user_.Handle(),
                              .lpstrFile = file,
                              .nMaxFile = MAX_PATH,
                              .Flags = OFN_FILEMUSTEXIST};
        user_.Use([&] { GetOpenFileNameA(&chooser); }, dice, 1);
    }

    static Count CountNow(unsigned dialogs)
    {
        journal::BeginRound("the count after " + std::to_string(dialogs) + " dialogs");
        Holdings holdings = Holdings::Now();
        holdings.HeapBlocks = LiveHeapBlocks(IsOwnBlock);
        return {holdings, LiveRunTimeBlocks()};
    }

    const HurriedClock clock_;
    RandomUser user_{FilesToBrowse(), DayGesture};
    const Server server_ = CreateServer();
    const com::Ptr<HelpSink> help_ = HelpSink::On(server_);
    LentImages images_;
    std::map<std::string, int> endings_;
};

TEST_F(Day, ThousandsOfDialogsInOneProcessLeaveNothingBehind)
{
    CheckBlocksWhenFreed();
    OpenFileChooser();
    std::cout << "At the start: " << CountNow(0) << '\n';
    std::optional<Count> settled;
    for (unsigned dialog = 0; dialog < kDialogs;) {
        ShowDialog(dialog);
        if (++dialog % kDialogsBetweenCounts != 0) continue;
        const Count now = CountNow(dialog);
        std::cout << dialog << " dialogs: " << now << '\n';
        if (!settled) settled = now;
        EXPECT_TRUE(IsWithinSettling(now - *settled)) << "after " << dialog << " dialogs";
    }
    std::cout << user_.TotalInputs() << " inputs: " << testing::PrintToString(user_.InputsMade())
              << "\nEndings: " << testing::PrintToString(endings_) << '\n';
}

} // namespace
