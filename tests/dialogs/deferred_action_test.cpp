/*
 * Checks that an action asked for twice inside a control's notification runs once, after the
 * control has finished, and that it runs at once when no notification is under way.
 */
#include "dialogs/deferred_action.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// Asks for the action twice whenever its edit reports a change.
class Parent : public wnd::Window {
public:
    std::vector<std::string> Events;
    DeferredAction Action{[this] { Events.emplace_back("action"); }};

private:
    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message, wnd::OnCommand(wnd::kAnyId, EN_CHANGE, &Parent::OnChange));
    }

    void OnChange()
    {
        Action.Run();
        Action.Run();
        Events.emplace_back("notified");
    }
};

TEST(DeferredAction, RunsOnceWhenTheControlThatAskedForItHasFinished)
{
    Parent parent;
    ASSERT_TRUE(parent.Create("Static", {.Style = WS_POPUP}));
    const wnd::WindowRef edit(
        CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 50, 20, parent.Handle(), nullptr, nullptr, nullptr));
    parent.Action.WaitFor(edit);

    // The edit sends EN_CHANGE to its parent from within this call, so the order of events shows
    // that the action waited for the handler to return.
    edit.SetText("7");
    EXPECT_THAT(parent.Events, testing::ElementsAre("notified", "action"));
    parent.Events.clear();
    parent.Action.Run();
    EXPECT_THAT(parent.Events, testing::ElementsAre("action"));
}

} // namespace
