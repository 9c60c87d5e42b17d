// Random inputs over the five dialogs and the colour picker, under random settings.
#include "tests/soak/holdings.h"
#include "tests/soak/host.h"
#include "tests/soak/picked_colors.h"
#include "tests/soak/random_settings.h"
#include "tests/soak/random_user.h"
#include "tests/soak/shown_numbers.h"
#include "tests/support/beep_counter.h"
#include "tests/support/canvas.h"
#include "tests/support/live_objects.h"

#include <iostream>

namespace {

// The parts take the rounds in turn, and scripts/soak runs them side by side.
constexpr int kParts = 4;
constexpr int kInputsInPart = 20'000 / kParts;
constexpr int kMostInputsInRound = 250;
constexpr int kMostPlays = 4;

class Inputs : public testing::TestWithParam<int> {
protected:
    void PlayRound(unsigned round)
    {
        const DialogKind& kind = kDialogKinds[round % std::size(kDialogKinds)];
        Dice dice(round);
        LentImages images;
        const Server server = CreateServer();
        std::string settings = PutRandomSettings(server, kind, dice);
        settings += images.Lend(server, dice);
        journal::BeginRound("round " + std::to_string(round) + ", " + kind.Name + ": " + settings);

        const auto help = HelpSink::On(server);
        help->OnEvent = [&] {
            ++helpEvents_;
            if (dice.OneIn(4)) journal::Note("the host sets " + PutRandomSettings(server, kind, dice));
        };
        const COLORREF color = ColorOf(images.Main.Bitmap.get());
        short result = 0;
        const ShownNumbers shown(kind, user_.Handle());
        if (user_.Use([&] { result = kind.Show(server, user_.Handle()); }, dice, kMostInputsInRound))
            EXPECT_EQ(result, 0);
        else
            EXPECT_THAT(result, IsRefusal());
        const bool confirmed = result == 0 && WasConfirmed(server);
        ++endings_[result != 0 ? "refused" : confirmed ? "OK" : "Cancel"];
        EXPECT_EQ(ColorOf(images.Main.Bitmap.get()), color);
        EXPECT_THAT(picked_.TakeDifferences(), testing::IsEmpty());
        // What the user saw last is what the host gets, on OK, and on Cancel too from the dialogs that edit
        // the host's settings in place: the Shape dialog gives back its copy only on OK.
        if (result != 0 || (!confirmed && !kind.EditsInPlace)) return;
        EXPECT_THAT(shown.DifferencesFrom(ObjectByName(server.get(), kind.SettingsObject).get()),
                    testing::IsEmpty())
            << (confirmed ? "on OK" : "on Cancel");
        numbersCompared_[confirmed ? "OK" : "Cancel"] += shown.Count();
    }

    // Wine's caches, and this test's own counts, grow when something is reached for the first time. A leak
    // comes back whenever the round is played again.
    void PlayUntilNothingIsLeft(unsigned round)
    {
        for (int play = 1;; ++play) {
            const Holdings before = OwnHoldings(round);
            PlayRound(round);
            ExpectHostAsItWas();
            const Holdings left = OwnHoldings(round) - before;
            if (left.GdiObjects <= 0 && left.Windows <= 0 && left.HeapBlocks <= 0) return;
            ASSERT_LT(play, kMostPlays) << "Left behind: " << left;
        }
    }

    // Without the journal's entries, and the memory that Wine's file chooser and clipboard keep.
    static Holdings OwnHoldings(unsigned round)
    {
        journal::BeginRound("the count around round " + std::to_string(round));
        Holdings holdings = Holdings::Now();
        holdings.HeapBlocks = LiveRunTimeBlocks();
        return holdings;
    }

    void ExpectHostAsItWas() const
    {
        EXPECT_TRUE(ServerCanUnload());
        EXPECT_TRUE(user_.IsEnabled());
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(HeapsAreSound());
    }

    // No image for the preview, or no class of styles to choose from.
    static testing::Matcher<short> IsRefusal() { return testing::AnyOf(20002, 20013, 20150); }

    static bool WasConfirmed(const Server& server)
    {
        return Read(server, &IVELMRasterDlgEfx::get_DialogStatus) == DIALOG_STATUS_OK;
    }

    const HurriedClock clock_;
    BeepCounter beeps_;
    RandomUser user_{FilesToBrowse()};
    std::map<std::string, int> endings_;
    int helpEvents_ = 0;
    // By the button that closed the dialog.
    std::map<std::string, int> numbersCompared_;
    PickedColors picked_;
};

TEST_P(Inputs, NeverCrashHangOrFailADialog)
{
    CheckBlocksWhenFreed();
    for (unsigned round = GetParam(); user_.TotalInputs() < kInputsInPart; round += kParts)
        PlayUntilNothingIsLeft(round);
    std::cout << user_.TotalInputs() << " inputs: " << testing::PrintToString(user_.InputsMade())
              << "\nEndings: " << testing::PrintToString(endings_) << '\n'
              << user_.InputsDuringPreviews() << " inputs during previews, " << user_.TypingDuringPreviews()
              << " of them typing, " << helpEvents_ << " help events, " << beeps_.Take()
              << " refused values, numbers compared " << testing::PrintToString(numbersCompared_) << ", "
              << picked_.Count() << " colours from the picker\n";
    EXPECT_EQ(user_.InputsMade().size(), std::size(kDialogKinds) + 1);
    EXPECT_GT(user_.TypingDuringPreviews(), 0);
    EXPECT_GT(numbersCompared_["OK"], 0);
    EXPECT_GT(numbersCompared_["Cancel"], 0);
    EXPECT_GT(picked_.Count(), 0);
    EXPECT_GT(helpEvents_, 0);
}

INSTANTIATE_TEST_SUITE_P(Part, Inputs, testing::Range(0, kParts));

} // namespace
