// What the Paint Effect and Transition dialogs do alike, tried on both.
#include "dialogs/frame/private_messages.h"
#include "dialogs/kit/help_callback.h"
#include "dialogs/preview/animated_preview.h"
#include "dialogs/start/entry_points.h"
#include "engine/effects/steps.h"
#include "platform/unique_handle.h"
#include "resources/color_picker_ids.h"
#include "resources/effect_dialog_ids.h"
#include "resources/transition_dialog_ids.h"
#include "tests/dialogs/option_dialog_fixture.h"
#include "tests/dialogs/preview/during_preview.h"
#include "tests/support/later_input.h"
#include "tests/support/live_objects.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace {

using testing::ElementsAre;
using testing::Pair;

struct Effect {
    using Params = EffectDlgParams;
    static constexpr auto kShow = DlgShowEffect;
    static constexpr UINT kFlags = 0x4FA, kDlgFrom = DLG_FROM_EFFECT;
    static constexpr int kPreview = IDC_EFFECT_PREVIEW_BUTTON, kDelay = IDC_EFFECT_DELAY;
    static constexpr int kGrain = IDC_EFFECT_GRAIN, kPasses = IDC_EFFECT_PASSES;
    static constexpr int kWand = IDC_EFFECT_WAND, kWandBar = IDC_EFFECT_WAND_BAR;
    static constexpr int kWandColor = IDC_EFFECT_WAND_COLOR, kTransparent = IDC_EFFECT_TRANSPARENT;
    static constexpr int kPreviewArea = IDC_EFFECT_VIEWER;
    static constexpr int kWandLabel = IDC_EFFECT_WAND_LABEL;
};

struct Transition {
    using Params = TransitionDlgParams;
    static constexpr auto kShow = DlgShowTransition;
    static constexpr UINT kFlags = 0xFFA, kDlgFrom = DLG_FROM_TRANSITION;
    static constexpr int kPreview = IDC_TRANSITION_PREVIEW_BUTTON, kDelay = IDC_TRANSITION_DELAY;
    static constexpr int kGrain = IDC_TRANSITION_GRAIN, kPasses = IDC_TRANSITION_PASSES;
    static constexpr int kWand = IDC_TRANSITION_WAND, kWandBar = IDC_TRANSITION_WAND_BAR;
    static constexpr int kWandColor = IDC_TRANSITION_WAND_COLOR, kTransparent = IDC_TRANSITION_TRANSPARENT;
    static constexpr int kPreviewArea = IDC_TRANSITION_PREVIEW;
    static constexpr int kWandLabel = IDC_TRANSITION_WAND_LABEL;
};

using Clock = LaterInput::Clock;

// What a user does while a preview plays. It is sent from another thread, as a user's input comes.
struct UserInput {
    const char* Name;
    void (*Send)(const DialogDriver& dialog, int grainId);
};

constexpr UserInput kEscape{"Esc", [](const DialogDriver&, int) { SendKeys("\x1b"); }};
constexpr UserInput kClickOnCancel{"a click on Cancel",
                                   [](const DialogDriver& dialog, int) { SendClick(dialog.Item(IDCANCEL)); }};
constexpr UserInput kClickOnGrain{
    "a click on Grain", [](const DialogDriver& dialog, int grainId) { SendClick(dialog.Item(grainId)); }};

// A message that leaves the queue while someone looks at it without taking it, as one can when a handler of a
// message sent from another thread takes it.
class VanishingMessage : private wnd::Window {
public:
    VanishingMessage() : hook_(SetWindowsHookExA(WH_GETMESSAGE, OnLook, nullptr, GetCurrentThreadId()))
    {
        Create("Static", {.Parent = HWND_MESSAGE, .Style = 0});
        vanishing = this;
    }
    ~VanishingMessage() override { vanishing = nullptr; }

    void Post() const { WindowRef::Post(WM_APP); }

private:
    static LRESULT CALLBACK OnLook(int code, WPARAM removal, LPARAM message)
    {
        const MSG& looked = *reinterpret_cast<const MSG*>(message);
        if (code == HC_ACTION && removal == PM_NOREMOVE && vanishing && looked.hwnd == vanishing->Handle()) {
            MSG taken{};
            PeekMessageA(&taken, looked.hwnd, looked.message, looked.message, PM_REMOVE);
        }
        return CallNextHookEx(nullptr, code, removal, message);
    }

    static inline const VanishingMessage* vanishing = nullptr;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_;
};

template <typename Kind>
class BothAnimatedDialogs : public OptionDialogFixture<typename Kind::Params, Kind::kShow> {
protected:
    BothAnimatedDialogs() : BothAnimatedDialogs::OptionDialogFixture(Kind::kFlags)
    {
        this->params.EffectStyle = 2000;
        this->params.Grain = 40;
        this->params.MaxPass = 1;
    }

    auto Numbers() const
    {
        return std::array{this->params.Delay, this->params.Grain, this->params.MaxPass,
                          this->params.WandThickness};
    }

    // A user cannot type while a preview has the edits disabled.
    static bool NoPreviewPlays(const DialogDriver& dialog) { return dialog.Item(Kind::kDelay).IsEnabled(); }

    // Unless the action stops it, this preview goes on for hours.
    void DuringEndlessPreview(const DialogDriver& dialog, const std::function<void()>& action)
    {
        this->params.Delay = 999;
        this->params.Grain = 1;
        this->params.MaxPass = 64;
        dialog.Post(WM_COMMAND, Kind::kPreview);
        AtStartOfPreview(dialog, [&] {
            EXPECT_FALSE(dialog.Item(Kind::kDelay).IsEnabled());
            EXPECT_EQ(dialog.FocusedId(), IDOK);
            action();
        });
    }

    // Plays the preview that the record asks for, and has the input sent a while after the effect began.
    // Answers how long the preview went on after that.
    Clock::duration PlayAndSend(const DialogDriver& dialog, const UserInput& input)
    {
        // Enough for a step of these small pictures to be drawn, so that the input comes in the wait after
        // it.
        constexpr DWORD kPauseMs = 200;
        std::optional<LaterInput> user;
        dialog.Post(WM_COMMAND, Kind::kPreview);
        AtStartOfPreview(dialog, [&] { user.emplace(kPauseMs, [&] { input.Send(dialog, Kind::kGrain); }); });
        const Clock::time_point stopped = Clock::now();
        EXPECT_TRUE(NoPreviewPlays(dialog));
        return user ? stopped - user->SentAt() : Clock::duration::max();
    }
};

using Kinds = testing::Types<Effect, Transition>;
TYPED_TEST_SUITE(BothAnimatedDialogs, Kinds);

TYPED_TEST(BothAnimatedDialogs, NeedAnImageOnlyForThePreview)
{
    const KernelBitmap empty{.Size = sizeof empty};
    for (const KernelBitmap* bitmap : {&empty, static_cast<const KernelBitmap*>(nullptr)}) {
        this->params.Bitmap = const_cast<KernelBitmap*>(bitmap);
        EXPECT_EQ(WithoutDialog([&] { return this->Show(); }), -2);
    }
    this->params.UIFlags &= ~EFFECT_SHOW_PREVIEW;
    this->Confirm([](DialogDriver& dialog) { dialog.Click(IDHELP); });
    EXPECT_THAT(this->helpRequests, ElementsAre(Pair(TypeParam::kDlgFrom, -1)));
}

TYPED_TEST(BothAnimatedDialogs, ReplaceNumbersThatAreOutOfRange)
{
    using Numbers = std::array<int, 4>;
    const std::pair<Numbers, Numbers> cases[] = {{{1000, 0, 65, 257}, {20, 1, 1, 0}},
                                                 {{-1, 257, 0, -1}, {20, 1, 1, 0}},
                                                 {{999, 256, 64, 256}, {999, 256, 64, 256}}};
    for (const auto& c : cases) {
        auto& params = this->params;
        std::tie(params.Delay, params.Grain, params.MaxPass, params.WandThickness) = std::tuple_cat(c.first);
        this->Visit([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Item(TypeParam::kDelay).Text(), std::to_string(c.second[0]));
            EXPECT_EQ(dialog.Item<wnd::ScrollBar>(TypeParam::kWandBar).Position(), c.second[3]);
        });
        EXPECT_EQ(this->Numbers(), c.second);
    }
}

TYPED_TEST(BothAnimatedDialogs, PlayNoNumberOutOfRangeThatTheHostWritesMeanwhile)
{
    this->Confirm([&](DialogDriver& dialog) {
        // Taken as it stands, this would be 49 days after each step.
        this->params.Delay = -1;
        // The few steps of a clamped delay take far less, however slow the machine.
        const Clock::time_point start = Clock::now();
        bool stopped = false;
        const QueuedAction patience([&] {
            if (Clock::now() - start < std::chrono::seconds(10) || !dialog.Item(IDOK).HasFocus())
                return false;
            stopped = true;
            dialog.Send(WM_COMMAND, IDCANCEL);
            return true;
        });
        dialog.Click(TypeParam::kPreview);
        EXPECT_FALSE(stopped) << "The preview waited by the host's number";
        EXPECT_TRUE(dialog.Item(TypeParam::kDelay).IsEnabled());
    });
}

TYPED_TEST(BothAnimatedDialogs, StoreTypedNumbersAndRefuseThoseOutOfRangeAlsoOnOk)
{
    struct Case {
        int Id;
        const char* Refused;
        int Kept; // the number before the last key made it too large
        int Typed;
    };
    const Case cases[] = {{TypeParam::kDelay, "1000", 100, 999},
                          {TypeParam::kGrain, "257", 25, 256},
                          {TypeParam::kPasses, "0", 3, 64},
                          {TypeParam::kWand, "257", 25, 7}};
    this->params.MaxPass = 3;
    this->Confirm([&](DialogDriver& dialog) {
        for (std::size_t row = 0; row < std::size(cases); ++row) {
            const Case& c = cases[row];
            SCOPED_TRACE(c.Refused);
            dialog.Type(c.Id, c.Refused);
            EXPECT_TRUE(this->Refused(dialog, c.Id));
            EXPECT_EQ(dialog.Item(c.Id).Text(), std::to_string(c.Kept));
            EXPECT_EQ(this->Numbers()[row], c.Kept);
            this->ExpectUnfinishedRefused(dialog, c.Id, "", std::to_string(c.Kept));
            dialog.Type(c.Id, std::to_string(c.Typed));
        }
        EXPECT_EQ(dialog.Item<wnd::ScrollBar>(TypeParam::kWandBar).Position(), 7);
    });
    EXPECT_THAT(this->Numbers(), ElementsAre(999, 256, 64, 7));
}

constexpr Pace kPaces[] = {Pace::Quick, Pace::Slow};

TYPED_TEST(BothAnimatedDialogs, TakeEveryKeyOfANumberAtAnyPaceWithAutomaticPreviews)
{
    this->params.UIFlags |= EFFECT_AUTOPREVIEW;
    for (const Pace pace : kPaces) {
        std::tie(this->params.Delay, this->params.MaxPass) = std::tuple(0, 1);
        // Each key starts a preview, which the next key stops when it comes quickly.
        this->Confirm(
            [&](DialogDriver& dialog) {
                dialog.Type(TypeParam::kGrain, "128", pace);
                dialog.Type(TypeParam::kDelay, "10", pace);
                dialog.Type(TypeParam::kPasses, "12", pace);
                dialog.Type(TypeParam::kWand, "256", pace);
                EXPECT_EQ(dialog.Item(TypeParam::kWand).Text(), "256");
            },
            this->NoPreviewPlays);
        EXPECT_THAT(this->Numbers(), ElementsAre(10, 128, 12, 256));
    }
}

TYPED_TEST(BothAnimatedDialogs, TakeKeysThatComeWhileAPreviewPlaysInTheirPlace)
{
    // Without automatic previews, no key comes after the first has stopped the only one.
    const std::pair<UINT, Pace> cases[] = {
        {EFFECT_AUTOPREVIEW, Pace::Quick}, {EFFECT_AUTOPREVIEW, Pace::Slow}, {0, Pace::Quick}};
    const UINT flags = this->params.UIFlags;
    for (const auto& [autoPreview, typingPace] : cases) {
        // A lambda may not capture a structured binding in every compiler that reads this code.
        const Pace pace = typingPace;
        this->params.UIFlags = flags | autoPreview;
        std::tie(this->params.Delay, this->params.Grain, this->params.MaxPass) = std::tuple(0, 15, 1);
        const int result = this->Drive(
            [&](DialogDriver& dialog) {
                const auto grain = dialog.Item<wnd::Edit>(TypeParam::kGrain);
                grain.Focus();
                grain.Select(1, 1);
                // Each key stops a preview that would go on for minutes, and Enter ends the dialog at once.
                std::tie(this->params.Delay, this->params.MaxPass) = std::tuple(999, 64);
                dialog.Post(WM_COMMAND, TypeParam::kPreview);
                TypeDuringPreviews(dialog, TypeParam::kGrain, "2\r", pace);
            },
            this->NoPreviewPlays);
        EXPECT_EQ(result, 100);
        EXPECT_EQ(this->params.Grain, 125);
    }
}

// The user need not wait for the preview to end before turning to another number.
TYPED_TEST(BothAnimatedDialogs, GiveAClickOnAControlThatAPreviewDisabledToItWhenItStops)
{
    const int result = this->Drive([&](DialogDriver& dialog) {
        const auto grain = dialog.Item(TypeParam::kGrain);
        // A single pass, which would end by itself after some seconds.
        std::tie(this->params.Delay, this->params.Grain) = std::tuple(QueuedAction::kStepDelayMs, 1);
        dialog.Post(WM_COMMAND, TypeParam::kPreview);
        AtStartOfPreview(dialog, [&] { SendClick(grain); });
        EXPECT_TRUE(grain.HasFocus());
        dialog.PressKeys("\b\b7\r");
    });
    EXPECT_EQ(result, 100);
    EXPECT_EQ(this->Numbers(), (std::array{0, 7, 1, 0}));
}

TYPED_TEST(BothAnimatedDialogs, ScrollANumberWithinItsRange)
{
    constexpr std::pair<WPARAM, int> kSteps[] = {
        {SB_LINERIGHT, 41},  {SB_PAGELEFT, 31},   {MAKELONG(SB_THUMBTRACK, 250), 250},
        {SB_PAGERIGHT, 256}, {SB_ENDSCROLL, 256}, {SB_LEFT, 1},
        {SB_LINELEFT, 1},    {SB_RIGHT, 256}};
    this->Visit([&](DialogDriver& dialog) {
        const auto bar = dialog.Item<wnd::ScrollBar>(TypeParam::kGrain + 1);
        for (const auto& [code, grain] : kSteps) {
            dialog.Send(WM_HSCROLL, code, bar.Handle());
            EXPECT_EQ(this->params.Grain, grain);
            EXPECT_EQ(bar.Position(), grain);
            EXPECT_EQ(dialog.Item(TypeParam::kGrain).Text(), std::to_string(grain));
        }
    });
}

TYPED_TEST(BothAnimatedDialogs, OfferColoursOnlyWhereTheyAreUsedAlsoAfterAPreview)
{
    constexpr int kTransparentColor = TypeParam::kTransparent + 1;
    this->params.EffectStyle = 2004;
    this->Visit([](DialogDriver& dialog) {
        dialog.Click(TypeParam::kPreview);
        for (const int id : {kTransparentColor, TypeParam::kWand, TypeParam::kWandBar, TypeParam::kWandColor})
            EXPECT_FALSE(dialog.Item(id).IsEnabled()) << id;
    });
    this->params.EffectStyle = 2293;
    this->Visit([&](DialogDriver& dialog) {
        dialog.Click(TypeParam::kTransparent);
        dialog.Click(TypeParam::kPreview);
        this->ChooseColor(dialog, kTransparentColor, kRed);
        this->ChooseColor(dialog, TypeParam::kWandColor, kBlue);
    });
    EXPECT_EQ(std::tuple(this->params.Transparent, this->params.TransparentColor, this->params.WandColor),
              std::tuple(TRUE, kRed, kBlue));
}

// The eight wand styles lie apart among the wipes, the one class that the Paint Effect dialog offers here.
// The other numbers stay enabled whatever the style.
TYPED_TEST(BothAnimatedDialogs, EnableTheWholeWandRowForTheWandStylesOnly)
{
    constexpr std::pair<int, bool> kStyles[] = {{2000, true},  {2003, true},  {2060, true},  {2111, true},
                                                {2218, true},  {2293, true},  {2004, false}, {2061, false},
                                                {2059, false}, {2292, false}, {2554, false}};
    for (const auto& entry : kStyles) {
        // Named apart: a lambda may not capture a structured binding for every compiler that reads this.
        const int style = entry.first;
        const bool hasWand = entry.second;
        this->params.EffectStyle = style;
        this->Visit([&](DialogDriver& dialog) {
            for (const int id :
                 {TypeParam::kWandLabel, TypeParam::kWand, TypeParam::kWandBar, TypeParam::kWandColor})
                EXPECT_EQ(dialog.Item(id).IsEnabled(), hasWand) << style << " " << id;
            for (const int id : {TypeParam::kPreview, TypeParam::kDelay, TypeParam::kGrain,
                                 TypeParam::kPasses, TypeParam::kTransparent})
                EXPECT_TRUE(dialog.Item(id).IsEnabled()) << style << " " << id;
        });
    }
}

TYPED_TEST(BothAnimatedDialogs, OnlyStopAPreviewOnEscOrCancel)
{
    this->Confirm([&](DialogDriver& dialog) {
        dialog.Item(TypeParam::kGrain).Focus();
        this->DuringEndlessPreview(dialog, [&] { dialog.Item(IDOK).Post(WM_KEYDOWN, VK_ESCAPE); });
        this->DuringEndlessPreview(dialog, [&] {
            RedrawWindow(dialog.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            dialog.Send(WM_COMMAND, IDCANCEL);
        });
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.FocusedId(), TypeParam::kGrain);
    });
}

// However long a step waits, and also after the last step, a preview answers at once, and only stops.
TYPED_TEST(BothAnimatedDialogs, StopAPreviewAtOnceOnInputInAnyWaitAlsoTheLast)
{
    const struct {
        int Grain;
        int MaxPass;
        UserInput Input;
        int Focused;
    } cases[] = {
        {1, 64, kEscape, TypeParam::kDelay},
        {1, 64, kClickOnCancel, TypeParam::kDelay},
        {1, 64, kClickOnGrain, TypeParam::kGrain},
        // A single step wide enough for the whole preview: the input comes in the wait after it.
        {256, 1, kEscape, TypeParam::kDelay},
        {256, 1, kClickOnCancel, TypeParam::kDelay},
    };
    this->Visit([&](DialogDriver& dialog) {
        ASSERT_LE(dialog.Item(TypeParam::kPreviewArea).ClientRect().right, 256);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Input.Name << " at grain " << c.Grain);
            std::tie(this->params.Delay, this->params.Grain, this->params.MaxPass) =
                std::tuple(999, c.Grain, c.MaxPass);
            dialog.Item(TypeParam::kDelay).Focus();
            const Clock::duration late = this->PlayAndSend(dialog, c.Input);
            ASSERT_TRUE(dialog.IsOpen());
            EXPECT_LT(late, std::chrono::milliseconds(this->params.Delay / 2));
            dialog.Settle();
            EXPECT_EQ(dialog.FocusedId(), c.Focused);
        }
    });
}

// Where the caption's close box is on the screen.
POINT CloseBoxOf(wnd::WindowRef window)
{
    const RECT bounds = window.ScreenRect();
    const LONG y = bounds.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (LONG x = bounds.right - 1; x > bounds.left; --x)
        if (window.Send(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x, y};
    throw std::runtime_error("The window has no close box");
}

// Alt stops the play first, and leaves F4 to be read once it has ended. A press on the close box is read in
// the play.
TYPED_TEST(BothAnimatedDialogs, OnlyStopAPreviewOnAltF4OrOnItsCloseBox)
{
    const std::pair<const char*, std::function<void(const DialogDriver&)>> inputs[] = {
        {"Alt+F4", [](const DialogDriver&) { SendKeyWith(VK_F4, VK_MENU); }},
        {"the close box", [](const DialogDriver& dialog) { SendClick(CloseBoxOf(dialog)); }},
    };
    this->Confirm([&](DialogDriver& dialog) {
        for (const auto& input : inputs) {
            SCOPED_TRACE(input.first);
            const auto& send = input.second;
            // The focus goes back to where it was, and some controls keep Alt+F4 to themselves.
            dialog.Item(TypeParam::kDelay).Focus();
            this->DuringEndlessPreview(dialog, [&] { send(dialog); });
            dialog.Settle();
            ASSERT_TRUE(dialog.IsOpen());
            EXPECT_TRUE(this->NoPreviewPlays(dialog));
        }
    });
}

// Sends input as the control begins its next paint, once armed. It watches the calls of the thread's window
// procedures, since the control may be one of ours already.
class InputInPaint {
public:
    explicit InputInPaint(wnd::WindowRef control) : control_(control.Handle()) { watching = this; }
    ~InputInPaint() { watching = nullptr; }

    void Arm(std::function<void()> send) { send_ = std::move(send); }
    bool WasSent() const { return sent_; }

private:
    static LRESULT CALLBACK OnCall(int code, WPARAM fromThread, LPARAM call)
    {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(call);
        if (code == HC_ACTION && watching && sent.hwnd == watching->control_ && sent.message == WM_PAINT &&
            watching->send_) {
            std::exchange(watching->send_, nullptr)();
            watching->sent_ = true;
        }
        return CallNextHookEx(nullptr, code, fromThread, call);
    }

    static inline InputInPaint* watching = nullptr;
    HWND control_;
    std::function<void()> send_;
    bool sent_ = false;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_{
        SetWindowsHookExA(WH_CALLWNDPROC, OnCall, nullptr, GetCurrentThreadId())};
};

// Putting a large picture back takes the user long enough to press a key meanwhile, while the controls still
// show disabled.
TYPED_TEST(BothAnimatedDialogs, OnlyStopAPreviewOnAnEscWhileItPutsALargePictureBack)
{
    krn::OwnedBitmap large;
    ASSERT_EQ(large.Allocate({3000, 2000}, 24), RESULT_SUCCESS);
    this->params.Bitmap = large.get();
    // A single step, so that the paint after the wait is the one of the put-back.
    std::tie(this->params.Delay, this->params.Grain) = std::tuple(QueuedAction::kStepDelayMs, 256);
    this->Confirm([&](DialogDriver& dialog) {
        // An edit, unlike the style's tree or list, leaves Esc to the dialog.
        dialog.Item(TypeParam::kDelay).Focus();
        dialog.Settle();
        InputInPaint esc(dialog.Item(TypeParam::kPreviewArea));
        dialog.Post(WM_COMMAND, TypeParam::kPreview);
        AtStartOfPreview(dialog, [&] { esc.Arm([] { SendKeys("\x1b"); }); });
        dialog.Settle();
        EXPECT_TRUE(esc.WasSent());
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_TRUE(this->NoPreviewPlays(dialog));
    });
}

// How a user lets go of a button that was pressed in a play's only step: as a short click ends, while the
// play puts its picture back, or after holding it until the controls are back.
struct LetGo {
    const char* Name;
    int StepDelayMs;
    bool AsThePictureIsPutBack;
};

// A play's end leaves a button that stays usable during the play pressed, so that its release is the click
// that it would be without a play. A press on Cancel only stops the play, and its release closes nothing.
TYPED_TEST(BothAnimatedDialogs, TakeTheReleaseOfAPressThatAPlayEndedDuringAsAClick)
{
    constexpr LetGo kLetGos[] = {{"a short click", QueuedAction::kStepDelayMs, true},
                                 {"a press held through the play", 500, false}};
    constexpr struct {
        int Id;
        bool KeepsThePress;
        bool Closes;
        std::size_t HelpRequests;
    } kButtons[] = {{IDOK, true, true, 0}, {IDHELP, true, false, 1}, {IDCANCEL, false, false, 0}};
    const UINT flags = this->params.UIFlags;
    for (const UINT autoPreview : {0U, UINT{EFFECT_AUTOPREVIEW}})
        for (const LetGo& letGo : kLetGos)
            for (const auto& button : kButtons) {
                SCOPED_TRACE(testing::Message()
                             << letGo.Name << " on button " << button.Id
                             << (autoPreview ? " with" : " without") << " automatic previews");
                this->params.UIFlags = flags | autoPreview;
                // One step, whose delay a typed key completes: with automatic previews, that key plays it.
                std::tie(this->params.Delay, this->params.Grain) = std::tuple(letGo.StepDelayMs / 10, 256);
                this->helpRequests.clear();
                bool pushedAtRelease = false;
                bool stayedOpen = false;
                const int result = this->Drive(
                    [&](DialogDriver& dialog) {
                        const auto pressed = dialog.Item<wnd::Button>(button.Id);
                        const auto delay = dialog.Item<wnd::Edit>(TypeParam::kDelay);
                        bool released = false;
                        const auto release = [&] {
                            pushedAtRelease = pressed.IsPushed();
                            SendRelease(pressed);
                            released = true;
                        };
                        InputInPaint atPutBack(dialog.Item(TypeParam::kPreviewArea));
                        delay.Focus();
                        delay.Select(std::ssize(delay.Text()), std::ssize(delay.Text()));
                        if (autoPreview) {
                            SendKeys("0");
                        } else {
                            dialog.PressKeys("0");
                            dialog.Post(WM_COMMAND, TypeParam::kPreview);
                        }
                        // The press comes while the edits are disabled, and the play takes it at once.
                        const QueuedAction press([&] {
                            if (delay.IsEnabled()) return false;
                            SendPress(pressed);
                            if (letGo.AsThePictureIsPutBack) atPutBack.Arm(release);
                            return true;
                        });
                        const QueuedAction holdOn([&] {
                            if (letGo.AsThePictureIsPutBack) return true;
                            if (!press.IsDone() || !delay.IsEnabled()) return false;
                            release();
                            return true;
                        });
                        dialog.WaitUntil([&] { return released; });
                        dialog.Settle();
                        stayedOpen = dialog.IsOpen();
                        if (stayedOpen) dialog.Post(WM_COMMAND, IDCANCEL);
                    },
                    this->NoPreviewPlays);
                EXPECT_EQ(pushedAtRelease, button.KeepsThePress);
                EXPECT_EQ(stayedOpen, !button.Closes);
                EXPECT_EQ(result, button.Closes ? 100 : 101);
                EXPECT_EQ(this->helpRequests.size(), button.HelpRequests);
                EXPECT_EQ(this->params.Delay, letGo.StepDelayMs);
            }
}

// A host's modeless window on the dialog's thread, which keeps the keys that it is given.
class HostWindow : public wnd::Window {
public:
    // Shown without taking the dialog's place as the active window.
    HostWindow()
    {
        Create("Static", {.Bounds = {0, 0, 60, 40}, .Style = WS_POPUP});
        ShowWindow(Handle(), SW_SHOWNA);
    }

    std::vector<WPARAM> Keys;

private:
    bool HandleMessage(wnd::Message& message) override
    {
        if (message.Id == WM_KEYDOWN) Keys.push_back(message.WParam);
        return false;
    }
};

TYPED_TEST(BothAnimatedDialogs, LeaveKeysForAHostsOwnWindowToItWhileAPreviewPlays)
{
    this->Confirm([&](DialogDriver& dialog) {
        HostWindow host;
        bool sent = false;
        bool playedOn = false;
        const QueuedAction watch([&] {
            if (!sent || std::ranges::count(host.Keys, VK_ESCAPE) == 0) return false;
            playedOn = !this->NoPreviewPlays(dialog);
            dialog.Send(WM_COMMAND, IDCANCEL);
            return true;
        });
        this->DuringEndlessPreview(dialog, [&] {
            SetActiveWindow(host.Handle());
            host.Focus();
            SendKeys("\x1b");
            sent = true;
        });
        EXPECT_THAT(host.Keys, ElementsAre(VK_ESCAPE));
        EXPECT_TRUE(playedOn);
        ASSERT_TRUE(dialog.IsOpen());
        SetActiveWindow(dialog.Handle());
    });
}

using TransitionPreview = BothAnimatedDialogs<Transition>;

// The click waits for its button, which opens its dialog once the play has ended; the Esc came during the
// play, and so only stops it, also when the nested dialog's loop reads it.
TEST_F(TransitionPreview, OnlyStopsOnAnEscBehindAClickThatOpensANestedDialog)
{
    constexpr std::pair<const char*, int> kButtons[] = {{"Effect...", IDC_TRANSITION_EFFECT},
                                                        {"Gradient...", IDC_TRANSITION_GRADIENT},
                                                        {"a colour button", IDC_TRANSITION_FORE_COLOR}};
    // A gradient fill, for which the Gradient button is enabled.
    params.TransitionStyle = 1000;
    Confirm([&](DialogDriver& dialog) {
        for (const auto& button : kButtons) {
            SCOPED_TRACE(button.first);
            const int id = button.second;
            bool nestedStayedOpen = false;
            DriveDialog(
                [&] {
                    DuringEndlessPreview(dialog, [&] {
                        SendClick(dialog.Item(id));
                        SendKeys("\x1b");
                    });
                    dialog.WaitUntil([&] { return nestedStayedOpen; });
                    return 0;
                },
                [&](DialogDriver& nested) {
                    nested.Settle();
                    nestedStayedOpen = nested.IsOpen();
                    nested.Press(VK_ESCAPE);
                });
            EXPECT_TRUE(NoPreviewPlays(dialog));
        }
    });
}

// That Esc is dropped for the nested dialog too, before the play that it starts as it opens reads the queue.
TEST_F(TransitionPreview, LetANestedDialogsFirstPlayGoOnPastTheEscBehindTheClickThatOpenedIt)
{
    params.UIFlags |= TRANSITION_AUTOPREVIEW;
    std::tie(params.Delay, params.Grain, params.MaxPass) = std::tuple(99, 1, 64);
    bool nestedPlayedOn = false;
    Confirm([&](DialogDriver& dialog) {
        const auto delay = dialog.Item<wnd::Edit>(IDC_TRANSITION_DELAY);
        bool driven = false;
        DriveDialog(
            [&] {
                delay.Focus();
                delay.Select(std::ssize(delay.Text()), std::ssize(delay.Text()));
                // A delay of 999 ms, and so a play that would go on for hours, here and in the nested dialog.
                SendKeys("9");
                const QueuedAction clickAndEsc([&] {
                    if (delay.IsEnabled()) return false;
                    SendClick(dialog.Item(IDC_TRANSITION_EFFECT));
                    SendKeys("\x1b");
                    return true;
                });
                dialog.WaitUntil([&] { return driven; });
                return 0;
            },
            [&](DialogDriver& nested) {
                // Input is read before a timer's message, so the Esc has met this play if it is to.
                MSG esc{};
                nestedPlayedOn = !nested.Item(IDC_EFFECT_DELAY).IsEnabled() &&
                                 !PeekMessageA(&esc, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE);
                // The first stops its play, the second closes it.
                nested.Post(WM_COMMAND, IDCANCEL);
                nested.Post(WM_COMMAND, IDCANCEL);
                driven = true;
            });
        EXPECT_EQ(dialog.FocusedId(), IDC_TRANSITION_EFFECT);
    });
    EXPECT_TRUE(nestedPlayedOn);
    EXPECT_EQ(params.Delay, 999);
}

// The transparent colour stays usable during a play: a click on it opens the picker in the play's wait, and
// the play goes on with the colour chosen once it closes. A press held through the end opens it after the
// play.
TEST_F(TransitionPreview, OpenThePickerFromTheTransparentColourDuringAPlayAndGoOnWithItsColour)
{
    constexpr struct {
        const char* Name;
        bool Held;
        int FocusedAfter;
    } kRoads[] = {{"a click during the play", false, IDC_TRANSITION_DELAY},
                  {"a press held through its end", true, IDC_TRANSITION_TRANSPARENT_COLOR}};
    constexpr COLORREF kChosen = RGB(255, 0, 200);
    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.Name);
        params.Transparent = TRUE;
        params.TransparentColor = kRed;
        // One step, and half a second's wait after it.
        std::tie(params.Delay, params.Grain) = std::tuple(500, 256);
        bool playedAsPicked = false;
        Confirm([&](DialogDriver& dialog) {
            const auto button = dialog.Item(IDC_TRANSITION_TRANSPARENT_COLOR);
            dialog.Item(IDC_TRANSITION_DELAY).Focus();
            DriveDialog(
                [&] {
                    dialog.Post(WM_COMMAND, Transition::kPreview);
                    AtStartOfPreview(dialog, [&] { road.Held ? SendPress(button) : SendClick(button); });
                    if (road.Held) {
                        EXPECT_TRUE(NoPreviewPlays(dialog));
                        SendRelease(button);
                        dialog.Settle();
                    }
                    return 0;
                },
                [&](DialogDriver& picker) {
                    playedAsPicked = !NoPreviewPlays(dialog);
                    picker.Item<DialogDriver>(IDC_PICKER_FIELD_3).Type(1000, "200");
                    picker.Click(IDOK);
                });
            EXPECT_TRUE(NoPreviewPlays(dialog));
            EXPECT_EQ(dialog.FocusedId(), road.FocusedAfter);
            EXPECT_EQ(params.TransparentColor, kChosen);
        });
        EXPECT_EQ(playedAsPicked, !road.Held);
        EXPECT_EQ(params.TransparentColor, kChosen);
    }
}

// The key stops the preview and waits for the edit; the Esc or the click behind it still came while it
// played.
TYPED_TEST(BothAnimatedDialogs, OnlyStopAPreviewOnAnEscOrCancelThatComesRightBehindAKey)
{
    const UINT flags = this->params.UIFlags;
    for (const UINT autoPreview : {0U, UINT{EFFECT_AUTOPREVIEW}})
        for (const UserInput& input : {kEscape, kClickOnCancel}) {
            SCOPED_TRACE(testing::Message()
                         << input.Name << (autoPreview ? " with" : " without") << " automatic previews");
            this->params.UIFlags = flags | autoPreview;
            std::tie(this->params.Delay, this->params.Grain) = std::tuple(0, 40);
            this->Confirm(
                [&](DialogDriver& dialog) {
                    const auto grain = dialog.Item<wnd::Edit>(TypeParam::kGrain);
                    grain.Focus();
                    grain.SelectAll();
                    this->DuringEndlessPreview(dialog, [&] {
                        SendKeys("5");
                        input.Send(dialog, TypeParam::kGrain);
                    });
                    dialog.Settle();
                    ASSERT_TRUE(dialog.IsOpen());
                    EXPECT_EQ(grain.Text(), "5");
                    EXPECT_TRUE(this->NoPreviewPlays(dialog));
                },
                this->NoPreviewPlays);
            EXPECT_EQ(this->params.Grain, 5);
        }
}

// Were the preview to take whatever came next, the key would go to OK, which has the focus meanwhile.
TYPED_TEST(BothAnimatedDialogs, LeaveAKeyThatComesBehindAMessageThatWentWhileThePreviewLookedAtIt)
{
    this->Confirm([&](DialogDriver& dialog) {
        const auto grain = dialog.Item<wnd::Edit>(TypeParam::kGrain);
        grain.Focus();
        grain.Select(0, -1);
        // A preview that ends by itself, soon.
        std::tie(this->params.Delay, this->params.Grain) = std::tuple(QueuedAction::kStepDelayMs, 40);
        const VanishingMessage vanishing;
        dialog.Post(WM_COMMAND, TypeParam::kPreview);
        AtStartOfPreview(dialog, [&] {
            // Behind the message there is to be only the key.
            MSG move{};
            while (PeekMessageA(&move, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
            }
            SendKeys("5");
            for (int wait = 0; wait < 1000 && !(HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY); ++wait)
                Sleep(1);
            vanishing.Post();
        });
        dialog.Settle();
        EXPECT_EQ(grain.Text(), "5");
    });
    EXPECT_EQ(this->params.Grain, 5);
}

// Were it still to come, it would use up the Cancel that follows.
TYPED_TEST(BothAnimatedDialogs, HavePlayedThePreviewWhenTheInputThatAskedForItReturns)
{
    const int result = this->Drive([&](DialogDriver& dialog) {
        const QueuedAction watch([&] { return !dialog.Item(TypeParam::kGrain).IsEnabled(); });
        dialog.Send(WM_COMMAND, TypeParam::kPreview);
        EXPECT_TRUE(watch.IsDone());
        dialog.Post(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(result, 101);
}

TYPED_TEST(BothAnimatedDialogs, EndDuringAPreviewOnOkWithTheOwnerOrWithTheThread)
{
    const auto endBy = [&](const std::function<void(const DialogDriver&)>& action) {
        return this->Drive(
            [&](DialogDriver& dialog) { this->DuringEndlessPreview(dialog, [&] { action(dialog); }); });
    };
    EXPECT_EQ(endBy([](const DialogDriver& dialog) { dialog.Item(IDOK).Post(WM_KEYDOWN, VK_RETURN); }), 100);

    EXPECT_EQ(endBy([](const DialogDriver&) { PostQuitMessage(7); }), -150);
    MSG quit{};
    while (PeekMessageA(&quit, nullptr, 0, 0, PM_REMOVE) && quit.message != WM_QUIT)
        DispatchMessageA(&quit);
    EXPECT_THAT(std::pair(quit.message, quit.wParam), Pair(WM_QUIT, 7));

    EXPECT_EQ(endBy([&](const DialogDriver&) { this->owner.Destroy(); }), -150);
}

TYPED_TEST(BothAnimatedDialogs, LeaveNoGdiObjectBehind)
{
    const auto visit = [&] { this->Visit([](DialogDriver& dialog) { dialog.Click(TypeParam::kPreview); }); };
    visit();
    const int before = LiveGdiObjects();
    visit();
    EXPECT_EQ(LiveGdiObjects(), before);
}

// A preview whose play is nothing but its passes, on a dialog that has no window.
class BarePreview : private AnimatedPreview::Stage {
public:
    using Pass = std::function<int(AnimatedPreview& preview, int pass)>;

    explicit BarePreview(int maxPass, Pass pass, RequestDuringPlay duringPlay = RequestDuringPlay::Restart)
        : Preview(dialog_, *this, duringPlay), MaxPass(maxPass), pass_(std::move(pass))
    {
    }

    AnimatedPreview Preview;
    int MaxPass;
    // What a play is handed besides its passes: nothing to paint on unless the test says.
    std::function<AnimatedPreview::Passes()> Context = [] { return AnimatedPreview::Passes{}; };
    HDC PaintedOn = nullptr; // by the last pass

private:
    void SetUp() override {}
    AnimatedPreview::Passes EffectPasses() override
    {
        AnimatedPreview::Passes passes = Context();
        passes.MaxPass = MaxPass;
        passes.PaintPass = [this](HDC dc, int pass) {
            PaintedOn = dc;
            return pass_(Preview, pass);
        };
        return passes;
    }
    void PutPictureBack() override {}
    void GiveControlsBack() override {}
    bool HoldsControl() const override { return false; }

    wnd::Dialog dialog_{0, nullptr};
    Pass pass_;
};

// A window whose edit asks for a play whenever it reports a change.
class EditParent : public wnd::Window {
public:
    explicit EditParent(std::function<void()> onChange) : onChange_(std::move(onChange))
    {
        Create("Static", {.Style = WS_POPUP});
        Edit = wnd::WindowRef(
            CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 50, 20, Handle(), nullptr, nullptr, nullptr));
    }

    wnd::WindowRef Edit;

private:
    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message, wnd::OnCommand(wnd::kAnyId, EN_CHANGE, &EditParent::OnChange));
    }
    void OnChange() { onChange_(); }

    std::function<void()> onChange_;
};

// A message loop in the play may see the control destroyed, and some controls go on using their data after
// they have notified.
TEST(AnimatedPreview, PlaysOnceWhenTheControlThatAskedForItHasFinishedItsMessage)
{
    std::vector<std::string> events;
    BarePreview bare(1, [&](AnimatedPreview&, int) {
        events.emplace_back("played");
        return RESULT_SUCCESS;
    });
    EditParent parent([&] {
        bare.Preview.Want();
        bare.Preview.Want();
        events.emplace_back("notified");
    });
    bare.Preview.WatchControl(parent.Edit);
    parent.Edit.SetText("7");
    EXPECT_THAT(events, ElementsAre("notified", "played"));
}

// The Paint Effect dialog plays again what was changed during a play; the Transition dialog goes on.
TEST(AnimatedPreview, StopsAndPlaysAgainOrGoesOnAsTheDialogWantsWhenAskedDuringAPlay)
{
    const std::pair<RequestDuringPlay, int> cases[] = {{RequestDuringPlay::Restart, 1},
                                                       {RequestDuringPlay::Drop, 3}};
    for (const auto& [duringPlay, passesPlayed] : cases) {
        int passes = 0;
        BarePreview bare(
            3,
            [&](AnimatedPreview& preview, int) {
                ++passes;
                preview.Want();
                return RESULT_SUCCESS;
            },
            duringPlay);
        bare.Preview.Want();
        EXPECT_EQ(passes, passesPlayed);
        // Its request is on its way through the queue.
        EXPECT_EQ(bare.Preview.CurrentState(), duringPlay == RequestDuringPlay::Restart
                                                   ? AnimatedPreview::State::Wanted
                                                   : AnimatedPreview::State::Idle);
    }
}

TEST(AnimatedPreview, PlaysThePassesInOrderUntilOneFails)
{
    std::vector<int> passes;
    BarePreview bare(0, [&](AnimatedPreview&, int pass) {
        passes.push_back(pass);
        return pass < 3 ? RESULT_SUCCESS : RESULT_NO_MEMORY;
    });
    for (bare.MaxPass = 2; bare.MaxPass <= 5; bare.MaxPass += 3)
        bare.Preview.Want();
    EXPECT_THAT(passes, ElementsAre(1, 2, 1, 2, 3));
    EXPECT_EQ(bare.Preview.CurrentState(), AnimatedPreview::State::Idle);
}

// The dialog hands over a context and a palette; the preview owns them from then on.
TEST(AnimatedPreview, PaintsEachPassOnTheContextThatItIsHandedWithThePaletteAndThenLetsBothGo)
{
    wnd::Window window;
    ASSERT_TRUE(window.Create("Static", {.Style = WS_POPUP}));
    HDC handed = nullptr;
    HPALETTE palette = nullptr;
    std::vector<bool> prepared;
    BarePreview bare(2, [&](AnimatedPreview&, int) {
        prepared.push_back(bare.PaintedOn == handed && GetCurrentObject(handed, OBJ_PAL) == palette);
        return RESULT_SUCCESS;
    });
    bare.Context = [&] {
        gdi::WindowDc dc = gdi::ClientDcOf(window.Handle());
        handed = dc.get();
        gdi::Palette made(CreateHalftonePalette(handed));
        palette = made.get();
        return AnimatedPreview::Passes{.Dc = std::move(dc), .Palette = std::move(made)};
    };
    bare.Preview.Want();
    EXPECT_THAT(prepared, ElementsAre(true, true));
    EXPECT_EQ(GetObjectType(palette), 0U);
}

// The engine's waits in a play last as long as a host's, with the queue handled meanwhile, unless it is to
// stop.
TEST(AnimatedPreview, WaitsOutEachDelayWhileHandlingMessagesUntilItIsToStop)
{
    constexpr UINT kDelayMs = 300;
    bool stop = false;
    BarePreview bare(1, [](AnimatedPreview&, int) {
        EfxDelay(kDelayMs);
        return RESULT_SUCCESS;
    });
    for (const bool stopping : {false, true}) {
        stop = stopping;
        SCOPED_TRACE(stop ? "stopped" : "left to play");
        int looks = 0;
        // Each look but the first comes a timer's tick after the one before.
        const QueuedAction watch([&] {
            if (stop) bare.Preview.Stop();
            return ++looks == 3;
        });
        const Clock::time_point start = Clock::now();
        bare.Preview.Want();
        const Clock::duration played = Clock::now() - start;
        if (stop) {
            EXPECT_EQ(looks, 1);
            EXPECT_LT(played, std::chrono::milliseconds(kDelayMs / 2));
        } else {
            EXPECT_TRUE(watch.IsDone());
            EXPECT_GE(played, std::chrono::milliseconds(kDelayMs));
        }
    }
}

// Processor time of the calling thread, in units of 100 ns.
ULONGLONG ThreadTime()
{
    FILETIME creation, exit, kernel, user;
    GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
    const auto value = [](const FILETIME& time) {
        return ULONGLONG{time.dwHighDateTime} << 32 | time.dwLowDateTime;
    };
    return value(kernel) + value(user);
}

// Delays shorter than a tick of the system's clock once had the wait spin all through.
TEST(AnimatedPreview, SleepsThroughItsWaitsWhateverTheirLength)
{
    constexpr UINT kSteps = 30, kDelayMs = 10;
    BarePreview bare(1, [](AnimatedPreview&, int) {
        for (UINT step = 0; step < kSteps; ++step)
            EfxDelay(kDelayMs);
        return RESULT_SUCCESS;
    });
    const ULONGLONG busyBefore = ThreadTime();
    const Clock::time_point start = Clock::now();
    bare.Preview.Want();
    const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    const auto busy = std::chrono::milliseconds((ThreadTime() - busyBefore) / 10'000);
    EXPECT_GE(played.count(), kSteps * kDelayMs);
    EXPECT_LT(busy, played / 3) << "of " << played.count() << " ms";
}

} // namespace
