// One pass between a dialog's members and its controls, in either direction.
#pragma once

#include "platform/window/controls.h"
#include "platform/window/window.h"

namespace wnd {

enum class Direction { ToControls, ToMembers };

class DataExchange {
public:
    DataExchange(WindowRef dialog, Direction direction) : dialog_(dialog), direction_(direction) {}

    // Subclasses the control on the first pass.
    void Control(int id, Window& control)
    {
        if (!control && !control.Subclass(dialog_.Item(id).Handle())) succeeded_ = false;
    }

    // A text that is no number of the range fails the pass; no member changes from there on.
    void Number(int id, int& value, Range range)
    {
        const auto edit = dialog_.Item<Edit>(id);
        if (direction_ == Direction::ToControls) {
            edit.SetSigned(value);
        } else if (succeeded_) {
            const auto entered = edit.NumberIn(range);
            succeeded_ = entered.has_value();
            value = entered.value_or(value);
        }
    }

    bool Succeeded() const { return succeeded_; }

private:
    WindowRef dialog_;
    Direction direction_;
    bool succeeded_ = true;
};

} // namespace wnd
