// Lets a test act in the middle of an animated preview.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/window/window.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Runs an action from the thread's message queue, until it answers that it is done.
class QueuedAction : private wnd::Window {
public:
    // An effect with this delay finds the action due between any two of its steps.
    static constexpr int kStepDelayMs = 40;

    explicit QueuedAction(std::function<bool()> action) : action_(std::move(action))
    {
        Create("Static", {.Parent = HWND_MESSAGE, .Style = 0});
        Post(WM_APP);
    }

    bool IsDone() const { return done_; }

private:
    bool HandleMessage(wnd::Message& message) override
    {
        if (message.Id != WM_APP && message.Id != WM_TIMER) return false;
        KillTimer(Handle(), 1);
        if (!done_) done_ = action_();
        if (!done_) SetTimer(Handle(), 1, USER_TIMER_MINIMUM, nullptr);
        return true;
    }
    void OnHandlerFailed() noexcept override { ADD_FAILURE() << "The action threw"; }

    std::function<bool()> action_;
    bool done_ = false;
};

// Lets a preview that was requested play, and answers whether the condition held at some time meanwhile.
inline bool HoldsDuringPreview(const DialogDriver& dialog, const std::function<bool()>& condition)
{
    const QueuedAction watch(condition);
    dialog.Settle();
    return watch.IsDone();
}

// The action comes when the effect has begun, but has not drawn yet.
inline void AtStartOfPreview(const DialogDriver& dialog, const std::function<void()>& action)
{
    EXPECT_TRUE(HoldsDuringPreview(dialog, [&] {
        action();
        return true;
    }));
}

// What a control shows, without the handling of messages that a driver's screenshot begins with.
inline Canvas Snapshot(wnd::WindowRef control)
{
    return Canvas::CopyOf(gdi::ClientDcOf(control.Handle()).get(), control.ClientRect());
}
