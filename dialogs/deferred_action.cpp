#include "dialogs/deferred_action.h"

#include "platform/scoped_value.h"

void DeferredAction::Run()
{
    due_ = insideControl_;
    if (!due_) action_();
}

bool DeferredAction::Control::HandleMessage(wnd::Message& message)
{
    if (message.Reflected) return false;
    {
        const ScopedValue inside(action_.insideControl_, true);
        message.Result = Default();
    }
    if (action_.due_) action_.Run();
    return true;
}
