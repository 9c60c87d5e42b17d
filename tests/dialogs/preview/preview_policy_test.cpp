/*
 * Checks PreviewVerdict against one table: for a message and a snapshot of the preview's state, it
 * answers whether the message is handled, stops the play, stops it and stays waiting, or is
 * dropped. The rows for a running play build on kPlaying, and most of those for the time
 * afterwards on kAfter, whose play ended at kEnd. A message is timed one tick before kEnd unless
 * its row says otherwise, so the order of message and end is what decides after a play. No window
 * or message queue takes part.
 */
#include "dialogs/preview/preview_policy.h"

#include <gtest/gtest.h>

namespace {

// Far enough from zero that kEnd - 300 does not wrap; only the table's last two rows go across the
// wrap.
constexpr DWORD kEnd = 50'000;
// Alt held, as bit 29 of a key's word says.
constexpr LPARAM kAltHeld = LPARAM{KF_ALTDOWN} << 16;

// The window handle stays null, so whom a message is for is told by the snapshot's flags alone.
MSG Message(UINT id, WPARAM wParam = 0, LPARAM lParam = 0, DWORD time = kEnd - 1)
{
    return {.message = id, .wParam = wParam, .lParam = lParam, .time = time};
}

// At kEnd - 1 this one message serves both halves of the table: with kPlaying it stops the play,
// with kAfter it is one tick too old and is dropped.
const MSG kEsc = Message(WM_KEYDOWN, VK_ESCAPE);
// Windows reports F4 as WM_SYSKEYDOWN while Alt is down; the row for F4 without Alt uses
// WM_KEYDOWN.
const MSG kAltF4 = Message(WM_SYSKEYDOWN, VK_F4, kAltHeld);
const MSG kPress = Message(WM_LBUTTONDOWN);

// ForDialog is set in both bases; the rows about a host's window spell out a snapshot without it.
constexpr MessageSnapshot kPlaying{.Playing = true, .ForDialog = true};
constexpr MessageSnapshot kAfter{.LastEnd = kEnd, .ForDialog = true};

// Works on a copy, so the shared bases stay as they are, and the member pointer lets a row name
// the flag it raises.
MessageSnapshot With(MessageSnapshot snapshot, bool MessageSnapshot::*flag)
{
    snapshot.*flag = true;
    return snapshot;
}

// The rows fill the fields by position, so their order here has to match the table.
struct Case {
    const char* Name;
    MSG Message;
    MessageSnapshot Snapshot;
    Verdict Expected;
};

TEST(PreviewPolicy, StopsAPlayOnACloseCommandAndDropsOneThatCameBeforeItsEnd)
{
    // Two kinds of row need their numbers. Windows uses the low four bits of a WM_SYSCOMMAND's
    // wParam itself, so SC_CLOSE | 0x2 must still count as SC_CLOSE. Across the wrap, only the
    // signed difference tells the order: 0xFFFFFFF0 - 0x10 is -32, so that Esc came 32 ms before
    // the end and is dropped, while 0x10 - 0xFFFFFFF0 is +32, so that one is handled. Comparing
    // the times directly would turn both round.
    const Case cases[] = {
        // During a play: every way of closing only stops it.
        {"Esc", kEsc, kPlaying, Verdict::Stop},
        {"Alt+F4", kAltF4, kPlaying, Verdict::Stop},
        {"the close command", Message(WM_SYSCOMMAND, SC_CLOSE), kPlaying, Verdict::Stop},
        {"the close command from the keyboard's menu", Message(WM_SYSCOMMAND, SC_CLOSE | 0x2), kPlaying,
         Verdict::Stop},
        {"WM_CLOSE", Message(WM_CLOSE), kPlaying, Verdict::Stop},
        {"a press on the close box", Message(WM_NCLBUTTONDOWN, HTCLOSE), kPlaying, Verdict::Stop},
        {"a double press on the close box", Message(WM_NCLBUTTONDBLCLK, HTCLOSE), kPlaying, Verdict::Stop},
        {"a press on Cancel", kPress, With(kPlaying, &MessageSnapshot::ForCancel), Verdict::Stop},
        {"a double press on Cancel", Message(WM_LBUTTONDBLCLK), With(kPlaying, &MessageSnapshot::ForCancel),
         Verdict::Stop},
        // Other input stops it and waits for the control it is for.
        {"a key", Message(WM_KEYDOWN, '5'), kPlaying, Verdict::StopAndLeave},
        {"Alt alone", Message(WM_SYSKEYDOWN, VK_MENU, kAltHeld), kPlaying, Verdict::StopAndLeave},
        {"F4 without Alt", Message(WM_KEYDOWN, VK_F4), kPlaying, Verdict::StopAndLeave},
        {"a press on a disabled control", kPress, With(kPlaying, &MessageSnapshot::OnDisabledControl),
         Verdict::StopAndLeave},
        {"a right press on a disabled control", Message(WM_RBUTTONDOWN),
         With(kPlaying, &MessageSnapshot::OnDisabledControl), Verdict::StopAndLeave},
        {"a press on an enabled control", kPress, kPlaying, Verdict::Handle},
        {"a press on the caption", Message(WM_NCLBUTTONDOWN, HTCAPTION), kPlaying, Verdict::Handle},
        {"another command of the system menu", Message(WM_SYSCOMMAND, SC_MOVE), kPlaying, Verdict::Handle},
        {"a key's release", Message(WM_KEYUP, VK_ESCAPE), kPlaying, Verdict::Handle},
        {"a paint", Message(WM_PAINT), kPlaying, Verdict::Handle},
        // A host's own window is left alone, also by Esc.
        {"Esc for a host's window", kEsc, {.Playing = true}, Verdict::Handle},
        {"a key for a host's window", Message(WM_KEYDOWN, 'A'), {.Playing = true}, Verdict::Handle},
        {"Esc for a host's window after a play", kEsc, {.LastEnd = kEnd}, Verdict::Handle},
        // After it: what closes and came before the end has done its part, and what came later closes.
        {"Esc before the end", kEsc, kAfter, Verdict::Drop},
        {"Esc well before the end", Message(WM_KEYDOWN, VK_ESCAPE, 0, kEnd - 300), kAfter, Verdict::Drop},
        {"Esc in the tick of the end", Message(WM_KEYDOWN, VK_ESCAPE, 0, kEnd), kAfter, Verdict::Handle},
        {"Esc after the end", Message(WM_KEYDOWN, VK_ESCAPE, 0, kEnd + 1), kAfter, Verdict::Handle},
        {"Alt+F4 before the end", kAltF4, kAfter, Verdict::Drop},
        {"the close command before the end", Message(WM_SYSCOMMAND, SC_CLOSE), kAfter, Verdict::Drop},
        {"WM_CLOSE before the end", Message(WM_CLOSE), kAfter, Verdict::Drop},
        {"a press on the close box before the end", Message(WM_NCLBUTTONDOWN, HTCLOSE), kAfter,
         Verdict::Drop},
        {"a press on Cancel before the end", kPress, With(kAfter, &MessageSnapshot::ForCancel),
         Verdict::Drop},
        {"a press on Cancel after the end", Message(WM_LBUTTONDOWN, 0, 0, kEnd + 1),
         With(kAfter, &MessageSnapshot::ForCancel), Verdict::Handle},
        {"a key before the end", Message(WM_KEYDOWN, '5'), kAfter, Verdict::Handle},
        {"a press on a control before the end", kPress, With(kAfter, &MessageSnapshot::OnDisabledControl),
         Verdict::Handle},
        {"Esc before any play", kEsc, {.ForDialog = true}, Verdict::Handle},
        // The clock of the messages' times wraps after 49.7 days.
        {"Esc by an end just past the wrap",
         Message(WM_KEYDOWN, VK_ESCAPE, 0, 0xFFFF'FFF0U),
         {.LastEnd = 0x10, .ForDialog = true},
         Verdict::Drop},
        {"Esc just past the wrap after an end",
         Message(WM_KEYDOWN, VK_ESCAPE, 0, 0x10),
         {.LastEnd = 0xFFFF'FFF0U, .ForDialog = true},
         Verdict::Handle},
    };
    // A failed row does not end the loop, and its name tells it from the others.
    for (const Case& c : cases)
        EXPECT_EQ(PreviewVerdict(c.Message, c.Snapshot), c.Expected) << c.Name;
}

} // namespace
