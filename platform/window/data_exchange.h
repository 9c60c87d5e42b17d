// Binds a dialog's members to the controls of its template.
#pragma once

#include "platform/window/window.h"

namespace wnd {

class DataExchange {
public:
    explicit DataExchange(WindowRef dialog) : dialog_(dialog) {}

    void Control(int id, Window& control)
    {
        if (!control.Subclass(dialog_.Item(id).Handle())) succeeded_ = false;
    }

    bool Succeeded() const { return succeeded_; }

private:
    WindowRef dialog_;
    bool succeeded_ = true;
};

} // namespace wnd
