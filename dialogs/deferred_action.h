// An action that a control's notification may ask for, but that must not run inside it. A message loop in the
// action may see the control destroyed, and some controls go on using their data after they have notified.
#pragma once

#include "platform/window/window.h"

#include <functional>
#include <list>
#include <utility>

class DeferredAction {
public:
    explicit DeferredAction(std::function<void()> action) : action_(std::move(action)) {}

    // Subclasses the control.
    void WaitFor(wnd::WindowRef control) { controls_.emplace_back(*this).Subclass(control.Handle()); }
    // At once, or as soon as the controls have finished with the message that they are handling.
    void Run();

private:
    class Control : public wnd::Window {
    public:
        explicit Control(DeferredAction& action) : action_(action) {}

    private:
        bool HandleMessage(wnd::Message& message) override;

        DeferredAction& action_;
    };

    std::function<void()> action_;
    bool insideControl_ = false;
    bool due_ = false;
    std::list<Control> controls_;
};
