#include "dialogs/preview/animated_preview.h"

#include "dialogs/frame/private_messages.h"
#include "engine/effects/step_wait.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"
#include "platform/scoped_value.h"
#include "platform/window/wait_cursor.h"

#include <windowsx.h>

#include <algorithm>

namespace {

constexpr LONGLONG kLongestGivenBack = 20'000; // 2 ms in units of 100 ns

} // namespace

AnimatedPreview::AnimatedPreview(wnd::Dialog& dialog, Stage& stage, RequestDuringPlay duringPlay)
    : dialog_(dialog), stage_(stage), duringPlay_(duringPlay)
{
}

void AnimatedPreview::WatchControl(wnd::WindowRef control)
{
    controls_.emplace_back(*this).Subclass(control.Handle());
}

void AnimatedPreview::Want()
{
    if (IsBusy()) {
        if (duringPlay_ == RequestDuringPlay::Restart) {
            restart_ = true;
            Stop();
        }
    } else if (insideControl_) {
        state_ = State::WaitingForControl;
    } else {
        PlayWhenFree();
    }
}

void AnimatedPreview::WantSoon()
{
    state_ = State::Wanted;
    dialog_.Post(WM_PREVIEWREQUEST);
}

// A request that a play or a change has overtaken has nothing left to do.
void AnimatedPreview::OnRequest()
{
    if (state_ == State::Wanted) PlayWhenFree();
}

void AnimatedPreview::OnControlReleased()
{
    if (state_ == State::WaitingForRelease) WantSoon();
}

void AnimatedPreview::Stop()
{
    if (state_ == State::Playing) state_ = State::Stopping;
}

void AnimatedPreview::PlayWhenFree()
{
    if (dialog_.HasEnded())
        state_ = State::Idle;
    else if (stage_.HoldsControl())
        state_ = State::WaitingForRelease;
    else
        Play();
}

void AnimatedPreview::Play()
{
    {
        const wnd::WaitCursor wait;
        state_ = State::Playing;
        restart_ = false;
        stage_.SetUp();
        PlayPasses(stage_.EffectPasses());
        state_ = State::PuttingBack;
        stage_.PutPictureBack();
        if (!dialog_.HasEnded()) stage_.GiveControlsBack();
    }
    // Only now may the user take the controls for usable, so what came until now came during the play.
    lastEnd_ = GetTickCount();
    state_ = State::Idle;
    if (restart_ && !dialog_.HasEnded()) WantSoon();
}

void AnimatedPreview::PlayPasses(const Passes& passes)
{
    const HDC dc = passes.Dc.get();
    const gdi::ScopedPalette palette(dc, passes.Palette.get(), gdi::PaletteRole::Foreground);
    sleep_.emplace();
    overrun_ = 0;
    {
        const krn::ScopedStatusCallback pump(OnProgress, this);
        const ScopedStepWait wait(WaitAnswering, this);
        for (int pass = 1; pass <= passes.MaxPass && MayGoOn(); ++pass)
            if (passes.PaintPass(dc, pass) != RESULT_SUCCESS) break;
    }
    sleep_.reset();
    // An Esc or a click that came after the last look at the queue still meets the play.
    HandleWaitingMessages();
}

int CALLBACK AnimatedPreview::OnProgress(int /*percent*/, void* preview)
{
    auto& self = *static_cast<AnimatedPreview*>(preview);
    self.HandleWaitingMessages();
    return self.MayGoOn() ? RESULT_SUCCESS : RESULT_USER_ABORT;
}

// Ends at the same count of the performance counter as the engine's own wait, or at once when the play is to
// stop, so that the effect's next report ends it. It sleeps all the while, and wakes for messages. A timer
// wakes it a little late, by a fraction of a millisecond, so each wait gives back what the one before ran
// over: the steps keep their rhythm, and the play its length. A longer overrun is a handler's doing, which
// the steps do not rush to make up for.
void CALLBACK AnimatedPreview::WaitAnswering(UINT milliseconds, void* preview)
{
    auto& self = *static_cast<AnimatedPreview*>(preview);
    const StepDeadline deadline(milliseconds);
    LONGLONG left = deadline.LeftHundredNs() - self.overrun_;
    for (; left > 0 && self.MayGoOn(); left = deadline.LeftHundredNs() - self.overrun_)
        if (self.sleep_->Sleep(left)) self.HandleWaitingMessages();
    self.overrun_ = std::clamp(-left, LONGLONG{0}, kLongestGivenBack);
}

void AnimatedPreview::HandleWaitingMessages()
{
    // Whatever the handlers have the engine do must not come back here.
    const krn::ScopedNoProgress noProgress;
    const ScopedStepWait busyWait(nullptr, nullptr);
    MSG message{};
    while (MayGoOn() && PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        // WM_QUIT is posted again, for the loops further out.
        const Verdict verdict =
            message.message == WM_QUIT ? Verdict::Stop : PreviewVerdict(message, SnapshotOf(message));
        if (verdict == Verdict::StopAndLeave) {
            Stop();
            break;
        }
        // The message looked at, even if another has come in between. Should it have gone meanwhile, the next
        // is looked at afresh before it is taken.
        const UINT lookedAt = message.message;
        if (!PeekMessageA(&message, message.hwnd, lookedAt, lookedAt, PM_REMOVE)) continue;
        // A filter of the thread dropped it as it was taken: it came during the play of a dialog further out,
        // which has met it, and so it stops nothing here either.
        if (message.message == WM_NULL && lookedAt != WM_NULL) continue;
        if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
        if (verdict == Verdict::Stop) Stop();
        if (verdict == Verdict::Handle) Dispatch(message);
    }
}

void AnimatedPreview::Dispatch(MSG& message) const
{
    if (wnd::PreTranslate(dialog_.Handle(), message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

MessageSnapshot AnimatedPreview::SnapshotOf(const MSG& message) const
{
    const HWND dialog = dialog_.Handle();
    MessageSnapshot snapshot{.Playing = IsPlaying(),
                             .LastEnd = lastEnd_,
                             .ForDialog = IsOwn(message.hwnd),
                             .ForCancel = message.hwnd && message.hwnd == GetDlgItem(dialog, IDCANCEL)};
    if (snapshot.ForDialog && message.hwnd == dialog && message.message >= WM_MOUSEFIRST &&
        message.message <= WM_MOUSELAST) {
        const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        const HWND control = ChildWindowFromPointEx(dialog, point, CWP_SKIPINVISIBLE);
        snapshot.OnDisabledControl = control && control != dialog && !IsWindowEnabled(control);
    }
    return snapshot;
}

// Its own windows, and those that they own, such as a dialog opened from one of its buttons.
bool AnimatedPreview::IsOwn(HWND window) const
{
    const HWND dialog = dialog_.Handle();
    if (!window || !dialog) return false;
    for (HWND top = GetAncestor(window, GA_ROOT); top; top = GetWindow(top, GW_OWNER))
        if (top == dialog) return true;
    return false;
}

// The preview's own loop looks at each message before it is taken, and decides then.
bool AnimatedPreview::DropsAfterPlay(const MSG& message) const
{
    // Only what came before the last end may be dropped, and most messages come later: they need no snapshot.
    if (IsBusy() || !CameBefore(message.time, lastEnd_)) return false;
    return PreviewVerdict(message, SnapshotOf(message)) == Verdict::Drop;
}

bool AnimatedPreview::WatchedControl::HandleMessage(wnd::Message& message)
{
    if (message.Reflected) return false;
    {
        const ScopedValue inside(preview_.insideControl_, true);
        message.Result = Default();
    }
    if (!preview_.insideControl_ && preview_.state_ == State::WaitingForControl) preview_.PlayWhenFree();
    return true;
}
