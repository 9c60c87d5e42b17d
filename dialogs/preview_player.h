// Plays an effect's passes while a dialog's messages go on being handled, so that the user can stop it.
#pragma once

#include "platform/window/dialog.h"

#include <windows.h>

#include <functional>

class PreviewPlayer {
public:
    explicit PreviewPlayer(const wnd::Dialog& dialog) : dialog_(dialog) {}

    // Calls `paintPass` with 1 to `maxPass` while it answers RESULT_SUCCESS. Stop, Esc, the end of the dialog
    // and WM_QUIT, which is posted again, each end the play at the effect's next step. So does any other key
    // that is pressed in the dialog, which is left waiting for the control that is given the focus back, and
    // a click on a disabled control, as the play leaves most of them, which is left for the control once it
    // is enabled again.
    void Play(int maxPass, const std::function<int(int pass)>& paintPass);
    void Stop() { StopRequested = true; }
    bool IsPlaying() const { return Busy; }

private:
    static int CALLBACK PreviewStatusCallback(int percent, void* player);

    bool MayGoOn() const { return !StopRequested && !dialog_.HasEnded(); }
    bool IsInputAhead(const MSG& message) const;
    void Process(MSG& message);

    const wnd::Dialog& dialog_;
    bool Busy = false;
    bool StopRequested = false;
};
