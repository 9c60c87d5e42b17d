// Cancels the next dialog that the thread shows as soon as it has painted itself, with no driver's polling
// in between: what is timed is the dialog's own work.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <chrono>
#include <optional>

class CancelWhenShown {
public:
    using Clock = std::chrono::steady_clock;

    CancelWhenShown();
    CancelWhenShown(const CancelWhenShown&) = delete;
    CancelWhenShown& operator=(const CancelWhenShown&) = delete;
    ~CancelWhenShown();

    // When the dialog's loop read the Cancel, which it does once it has painted itself and waits for input.
    std::optional<Clock::time_point> ShownAt() const { return shownAt_; }

private:
    static LRESULT CALLBACK OnActivation(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnMessageRead(int code, WPARAM wParam, LPARAM lParam);

    HWND dialog_ = nullptr;
    std::optional<Clock::time_point> shownAt_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> activation_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> reading_;
};
