// Things that a user does with the keyboard and the mouse, as the events that the devices would send.
#pragma once

#include "platform/window/window_ref.h"
#include "tests/soak/dice.h"

#include <windows.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct Gesture {
    using Burst = std::vector<INPUT>;

    std::string Description;
    // The program gets to answer each before the next is sent.
    std::deque<Burst> Bursts;
};

Gesture KeyPress(WORD key, WORD modifier = 0);
// Over the whole text of the edit that has the focus.
Gesture Typing(std::string_view text);
Gesture ClickOn(wnd::WindowRef control);

// Digits, a minus sign and the keys that edit them, typed at the caret of whichever control has the focus,
// and now and then after a click into an edit.
Gesture NumberTyping(wnd::WindowRef dialog, Dice& dice);
// OK or Cancel, by key or by mouse.
Gesture RandomWayOut(wnd::WindowRef dialog, Dice& dice);
// Anything at all, aimed mostly at the controls that can take it.
Gesture RandomGesture(wnd::WindowRef dialog, Dice& dice);
// Puts text on the clipboard and pastes it into whichever control has the focus.
Gesture Paste(wnd::WindowRef dialog, Dice& dice);
// Tab, or Shift+Tab, once for every control that takes the focus, each answered before the next.
Gesture TabRound(wnd::WindowRef dialog, Dice& dice);
// Picks from, or leaves, a menu or a list that has dropped down.
Gesture RandomChoice(wnd::WindowRef popup, Dice& dice);
