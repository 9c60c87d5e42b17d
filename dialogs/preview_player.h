// Plays an effect's passes while a dialog's messages go on being handled, so that the user can stop it.
#pragma once

#include "platform/window/dialog.h"

#include <windows.h>

#include <functional>
#include <optional>

class PreviewPlayer {
public:
    explicit PreviewPlayer(const wnd::Dialog& dialog) : dialog_(dialog) {}

    // Calls `paintPass` with 1 to `maxPass` while it answers RESULT_SUCCESS. The dialog's messages are
    // handled at each report of the effect's progress and all through the waits between its steps, and once
    // more after the last, so that Stop, Esc, the end of the dialog and WM_QUIT, which is posted again, each
    // end the play at once. So does any other key that is pressed in the dialog, which is left waiting for
    // the control that is given the focus back, and a click on a disabled control, as the play leaves most of
    // them, which is left for the control once it is enabled again.
    void Play(int maxPass, const std::function<int(int pass)>& paintPass);
    void Stop() { StopRequested = true; }
    bool IsPlaying() const { return Busy; }
    // An Esc or a press on Cancel that was given no later than the end of the last play, and is met after it.
    // It has done its part, since it came while a play went on, even if a key before it stopped the play and
    // it was left waiting. While another play goes on, that one meets it instead.
    bool CameDuringPlay(const MSG& message) const;

private:
    static int CALLBACK PreviewStatusCallback(int percent, void* player);
    static void CALLBACK WaitAnswering(UINT milliseconds, void* player);

    bool MayGoOn() const { return !StopRequested && !dialog_.HasEnded(); }
    void HandleWaitingMessages();
    bool IsInputAhead(const MSG& message) const;
    void Process(MSG& message);

    const wnd::Dialog& dialog_;
    bool Busy = false;
    bool StopRequested = false;
    std::optional<DWORD> endedAt_; // by the clock of the messages' times
};
