// Works the thread's dialogs through the system's input queue, so that every loop that takes messages is
// reached: a dialog's, a menu's, a drag's and a playing preview's. Where an input meets a preview depends on
// the machine's pace, so a seed repeats a round's settings exactly and its inputs only nearly.
#pragma once

#include "platform/window/window.h"
#include "tests/soak/gestures.h"

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

// It is also the window that owns the dialogs.
class RandomUser : public wnd::Window {
public:
    using Habits = Gesture (*)(wnd::WindowRef dialog, Dice& dice);

    // The files are those that it names when asked for one. The habits make what it does in the server's
    // dialogs when no menu or list has dropped down.
    explicit RandomUser(std::vector<std::string> files, Habits habits = RandomGesture);

    // Calls `show`, makes at most so many random inputs while that runs, and then leaves every dialog.
    // Answers whether any showed.
    bool Use(const std::function<void()>& show, Dice& dice, int inputs);

    // Those that the server's own dialogs got, by caption.
    const std::map<std::string, int>& InputsMade() const { return inputsMade_; }
    int TotalInputs() const;
    int InputsDuringPreviews() const { return inputsDuringPreviews_; }
    // Of those, the keys of a number.
    int TypingDuringPreviews() const { return typingDuringPreviews_; }

private:
    bool HandleMessage(wnd::Message& message) override;
    void OnTurn();
    Gesture NextGesture(wnd::WindowRef dialog);
    // Mostly aimed at a menu or a list that has dropped down, if there is one.
    Gesture AnyGesture(wnd::WindowRef dialog);
    Gesture AnswerSystemDialog(wnd::WindowRef dialog);

    std::vector<std::string> files_;
    Habits habits_;
    std::map<std::string, int> inputsMade_;
    int inputsDuringPreviews_ = 0;
    int typingDuringPreviews_ = 0;
    Dice* dice_ = nullptr;
    int inputsLeft_ = 0;
    int turnsWaited_ = 0;
    bool sawDialog_ = false;
    Gesture gesture_;
};
