#include "tests/soak/random_user.h"

#include "platform/scoped_value.h"
#include "resources/effect_dialog_ids.h"
#include "resources/transition_dialog_ids.h"

#include <dlgs.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {

constexpr const char* kDialogClass = "#32770";
constexpr const char* kMenuClass = "#32768";
constexpr const char* kDroppedListClass = "ComboLBox";

constexpr UINT WM_TURN = WM_APP;
constexpr int kMostTurnsWaited = 20;
constexpr int kAttemptsToLeave = 200;

// A sent message is handled whenever the thread looks at its queue, and sooner than any timer would fire.
void OfferTurns(const std::stop_token& stop, HWND user)
{
    constexpr UINT kTimeoutMs = 50;
    for (; !stop.stop_requested(); Sleep(1))
        SendMessageTimeoutA(user, WM_TURN, 0, 0, SMTO_NORMAL, kTimeoutMs, nullptr);
}

// Of those that can take input.
wnd::WindowRef TopWindow(const char* className)
{
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr));)
        if (IsWindowVisible(window) && IsWindowEnabled(window)) return wnd::WindowRef(window);
    return {};
}

wnd::WindowRef OpenPopup()
{
    const wnd::WindowRef menu = TopWindow(kMenuClass);
    return menu ? menu : TopWindow(kDroppedListClass);
}

bool IsServers(wnd::WindowRef dialog)
{
    return GetWindowLongA(dialog.Handle(), GWL_HINSTANCE) == HandleToLong(GetModuleHandleA("QXRDE14N"));
}

// Nothing else disables the delay's edit.
bool IsPlayingPreview(wnd::WindowRef dialog)
{
    return std::ranges::any_of(std::array{IDC_EFFECT_DELAY, IDC_TRANSITION_DELAY},
                               [&](int id) { return dialog.Item(id) && !dialog.Item(id).IsEnabled(); });
}

} // namespace

RandomUser::RandomUser(std::vector<std::string> files, Habits habits)
    : files_(std::move(files)), habits_(habits)
{
    constexpr RECT kBounds{440, 400, 840, 600};
    Subclass(CreateWindowExA(0, "Static", "Host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr,
                             nullptr, nullptr));
    SetBounds(kBounds);
}

bool RandomUser::Use(const std::function<void()>& show, Dice& dice, int inputs)
{
    inputsLeft_ = inputs;
    sawDialog_ = false;
    SetForegroundWindow(Handle());
    {
        const ScopedValue playing(dice_, &dice);
        const std::jthread pace(OfferTurns, Handle());
        show();
    }
    // No key or button stays down, and no input waits for the next dialog.
    for (Gesture::Burst& burst : std::exchange(gesture_, {}).Bursts)
        SendInput(burst.size(), burst.data(), sizeof(INPUT));
    for (MSG message{}; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT);) {
    }
    return sawDialog_;
}

int RandomUser::TotalInputs() const
{
    return std::accumulate(inputsMade_.begin(), inputsMade_.end(), 0,
                           [](int sum, const auto& dialog) { return sum + dialog.second; });
}

bool RandomUser::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_TURN>(&RandomUser::OnTurn));
}

void RandomUser::OnTurn()
{
    if (!dice_) return;
    // A loop that follows the mouse may leave the other messages waiting until the button is released.
    if (HIWORD(GetQueueStatus(QS_KEY | QS_MOUSE | QS_PAINT)) != 0 && ++turnsWaited_ < kMostTurnsWaited)
        return;
    turnsWaited_ = 0;

    if (gesture_.Bursts.empty()) {
        const WindowRef dialog = TopWindow(kDialogClass);
        if (!dialog) return;
        // A drag may have ended in a click on the desktop.
        if (GetForegroundWindow() != dialog.Handle()) SetForegroundWindow(dialog.Handle());
        sawDialog_ = true;
        gesture_ = NextGesture(dialog);
        journal::Note(dialog.Text() + ", focus on " + std::to_string(GetDlgCtrlID(GetFocus())) + ": " +
                      gesture_.Description);
    }
    Gesture::Burst burst = std::move(gesture_.Bursts.front());
    gesture_.Bursts.pop_front();
    SendInput(burst.size(), burst.data(), sizeof(INPUT));
}

Gesture RandomUser::NextGesture(wnd::WindowRef dialog)
{
    if (--inputsLeft_ < -kAttemptsToLeave) journal::Fail("Esc does not close the dialog");
    if (inputsLeft_ < 0) return KeyPress(VK_ESCAPE);
    if (!IsServers(dialog)) return AnswerSystemDialog(dialog);

    ++inputsMade_[dialog.Text()];
    if (!IsPlayingPreview(dialog)) return AnyGesture(dialog);
    ++inputsDuringPreviews_;
    Gesture gesture;
    if (dice_->OneIn(5)) {
        gesture = RandomWayOut(dialog, *dice_);
    } else if (dice_->OneIn(2)) {
        // The keys stop the preview, and find the control that had the focus before it played.
        ++typingDuringPreviews_;
        gesture = NumberTyping(dialog, *dice_);
    } else {
        gesture = AnyGesture(dialog);
    }
    gesture.Description.insert(0, "while a preview plays, ");
    return gesture;
}

Gesture RandomUser::AnyGesture(wnd::WindowRef dialog)
{
    const WindowRef popup = OpenPopup();
    return popup && !dice_->OneIn(10) ? RandomChoice(popup, *dice_) : habits_(dialog, *dice_);
}

// Random keys in the file chooser could rename or delete files.
Gesture RandomUser::AnswerSystemDialog(wnd::WindowRef dialog)
{
    if (dice_->OneIn(4)) return KeyPress(VK_ESCAPE);
    if (const auto fileName = dialog.Item(cmb13)) fileName.SetText(dice_->OneOf(files_));
    return dialog.Item(IDOK) ? ClickOn(dialog.Item(IDOK)) : KeyPress(VK_RETURN);
}
