// Lets a test act in the middle of an animated preview.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/window/window.h"
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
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

// Types into the edit of a dialog that plays a preview already, each key while a preview plays. Quickly, the
// keys come all at once; slowly, each comes once the one before has reached the edit and a preview plays
// again. Previews disable the edit.
inline void TypeDuringPreviews(const DialogDriver& dialog, int editId, std::string_view keys, Pace pace)
{
    const auto edit = dialog.Item<wnd::Edit>(editId);
    std::string expected = edit.Text();
    auto caret = static_cast<std::size_t>(edit.Selection().Max);
    std::size_t sent = 0;
    const QueuedAction typist([&] {
        if (edit.IsEnabled() || edit.Text() != expected) return false;
        const std::string_view next = keys.substr(sent, pace == Pace::Quick ? std::string_view::npos : 1);
        SendKeys(next);
        for (const char key : next)
            if (key >= ' ') expected.insert(caret++, 1, key);
        sent += next.size();
        return sent == keys.size();
    });
    dialog.WaitUntil([&] { return typist.IsDone(); });
    dialog.Settle();
}

// What a control shows, without the handling of messages that a driver's screenshot begins with.
inline Canvas Snapshot(wnd::WindowRef control)
{
    return Canvas::CopyOf(gdi::ClientDcOf(control.Handle()).get(), control.ClientRect());
}
