// The animated preview of the Paint Effect and Transition dialogs, as one object: when a play may start, the
// waits between the effect's steps, how a play stops and ends, and what becomes of the user's input during a
// play and just after it.
#pragma once

#include "dialogs/preview/preview_policy.h"
#include "platform/gdi/handles.h"
#include "platform/window/dialog.h"
#include "platform/window/message_filter.h"
#include "platform/window/message_wait.h"
#include "platform/window/window.h"

#include <windows.h>

#include <functional>
#include <list>
#include <optional>

// What becomes of a change, or of a press on the Preview button, that comes while a play goes on. This is
// where the two dialogs differ.
enum class RequestDuringPlay {
    Restart, // Paint Effect: the play stops, and the preview plays again once it has
    Drop,    // Transition: the play goes on as it began
};

class AnimatedPreview {
public:
    enum class State {
        Idle,
        Wanted,            // its request is on its way through the queue
        WaitingForControl, // the control whose notification asked for it is still handling that message
        WaitingForRelease, // the user holds a control that a play would disable
        Playing,
        Stopping,    // the effect ends at its next report or wait
        PuttingBack, // the picture and the controls are given back, and input waits meanwhile
    };

    // What the dialog hands over for the effect's passes, which the preview then plays.
    struct Passes {
        gdi::WindowDc Dc;
        gdi::Palette Palette; // selected into Dc for the passes, unless there is none
        int MaxPass = 0;
        std::function<int(HDC dc, int pass)> PaintPass; // on to the next while it answers RESULT_SUCCESS
    };

    // The steps of a play, which the dialog does.
    class Stage {
    public:
        // Disables the controls and shows the picture that the effect starts from.
        virtual void SetUp() = 0;
        // Asked once the set-up is done.
        virtual Passes EffectPasses() = 0;
        virtual void PutPictureBack() = 0;
        // Enables the controls and gives the focus back. Not once the dialog has ended.
        virtual void GiveControlsBack() = 0;
        // The user holds a control that SetUp would disable, such as a scroll bar's thumb.
        virtual bool HoldsControl() const = 0;

    protected:
        ~Stage() = default;
    };

    AnimatedPreview(wnd::Dialog& dialog, Stage& stage, RequestDuringPlay duringPlay);

    // Subclasses the control, so that a request from its notification waits until it has handled the message
    // it notified of: a play's message loop may see it destroyed, and some controls use their data after
    // they have notified.
    void WatchControl(wnd::WindowRef control);

    // A change or the Preview button: a play at once, or as soon as one may start.
    void Want();
    // A play once the queue reaches its request, which goes to OnRequest.
    void WantSoon();
    void OnRequest();
    void OnControlReleased();
    void Stop();

    State CurrentState() const { return state_; }
    bool IsPlaying() const { return state_ == State::Playing || state_ == State::Stopping; }
    // From the set-up to the end of the put-back.
    bool IsBusy() const { return IsPlaying() || state_ == State::PuttingBack; }

private:
    class WatchedControl : public wnd::Window {
    public:
        explicit WatchedControl(AnimatedPreview& preview) : preview_(preview) {}

    private:
        bool HandleMessage(wnd::Message& message) override;

        AnimatedPreview& preview_;
    };

    static int CALLBACK OnProgress(int percent, void* preview);
    static void CALLBACK WaitAnswering(UINT milliseconds, void* preview);

    void PlayWhenFree();
    void Play();
    // Paints the passes from the first while they succeed, and handles the dialog's messages at each report
    // of the effect's progress, all through the waits between its steps, and once more after the last, as
    // the policy says.
    void PlayPasses(const Passes& passes);
    bool MayGoOn() const { return state_ == State::Playing && !dialog_.HasEnded(); }
    void HandleWaitingMessages();
    void Dispatch(MSG& message) const;
    MessageSnapshot SnapshotOf(const MSG& message) const;
    bool IsOwn(HWND window) const;
    bool DropsAfterPlay(const MSG& message) const;

    wnd::Dialog& dialog_;
    Stage& stage_;
    RequestDuringPlay duringPlay_;
    State state_ = State::Idle;
    bool restart_ = false;
    bool insideControl_ = false;
    std::optional<DWORD> lastEnd_;          // by the clock of the messages' times
    std::optional<wnd::MessageWait> sleep_; // for the span of the passes
    LONGLONG overrun_ = 0;                  // of the last wait, in units of 100 ns
    std::list<WatchedControl> controls_;
    // Wherever the queue is read after a play, also in a dialog that a click given during it opens.
    wnd::ScopedMessageFilter filter_{[this](const MSG& message) { return DropsAfterPlay(message); }};
};
