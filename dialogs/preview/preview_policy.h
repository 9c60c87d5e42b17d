// What an animated preview does with a message that comes while it plays, or that was given before it ended
// and is read afterwards. Plain functions of the message and of what the dialog knows about its window, so
// that they are the same in every loop that reads the queue, and hold without a clock or a window.
#pragma once

#include <windows.h>

#include <optional>

// What the dialog knows about the window of a message, gathered once it has been looked at.
struct MessageSnapshot {
    // The preview's own loop reads the queue: between the first step and the end of the last wait.
    bool Playing = false;
    // When the last play had given the picture and the controls back, by the clock of the messages' times.
    std::optional<DWORD> LastEnd;
    // The dialog, one of its controls, or a window that it owns, such as a dialog opened from one of its
    // buttons. A host's own windows on the thread are not.
    bool ForDialog = false;
    bool ForCancel = false;
    // A press on the dialog itself over one of its controls that is disabled: the play disabled most of them.
    bool OnDisabledControl = false;
};

enum class Verdict {
    Handle,       // as any message
    Stop,         // stops the play and is taken: that is all it was to do
    StopAndLeave, // stops the play and stays, for the control that is to have it once the play has ended
    Drop,         // taken and forgotten: it came before the last play had ended, and that play has met it
};

// Whether a message of that time came before the end of a play, on the clock of the messages' times, which
// wraps after 49.7 days. No end yet means no.
bool CameBefore(DWORD time, std::optional<DWORD> end);

// Esc, Alt+F4, the close command and a press on the close box or on Cancel.
bool IsCloseCommand(const MSG& message, bool forCancel);

Verdict PreviewVerdict(const MSG& message, const MessageSnapshot& snapshot);
