// Cancels the next dialog that the thread shows as soon as it shows, has painted itself and has handled every
// message that waits, with no driver's polling in between: what is timed is the dialog's own work.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class CancelWhenShown {
public:
    using Clock = std::chrono::steady_clock;
    // Sees the dialog as it is once shown, before the Cancel reaches it: for a run that is not timed.
    using Look = std::function<void(HWND dialog)>;

    explicit CancelWhenShown(Look look = {});
    CancelWhenShown(const CancelWhenShown&) = delete;
    CancelWhenShown& operator=(const CancelWhenShown&) = delete;
    ~CancelWhenShown();

    // When the dialog's loop read the Cancel, which it does once it has painted itself and waits for input.
    std::optional<Clock::time_point> ShownAt() const { return shownAt_; }

private:
    static LRESULT CALLBACK OnActivation(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnMessageRead(int code, WPARAM wParam, LPARAM lParam);

    Look look_;
    HWND dialog_ = nullptr;
    int postings_ = 0;
    bool waitsToShow_ = false;
    std::optional<Clock::time_point> shownAt_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> activation_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> reading_;
};

// The seconds from the call until the dialog that it shows is shown as above, and from then until the call
// has returned.
std::vector<double> OpeningAndClosing(const std::function<void()>& show);
