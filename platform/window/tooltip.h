// A tooltip window for areas of one control, which relays its queued messages to it.
#pragma once

#include "platform/window/window.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace wnd {

class Tooltip : public Window {
public:
    bool Create(HWND control);

    // Replaces the tool of that id, if there is one. The area is in the control's client coordinates.
    void SetTool(UINT id, const RECT& area, const std::string& text) const;
    void SetToolArea(UINT id, const RECT& area) const;
    void SetToolText(UINT id, const std::string& text) const;
    void RemoveTool(UINT id) const;
    void Activate(bool active = true) const { Send(TTM_ACTIVATE, active); }

    // For the control's PreTranslateMessage. Does nothing without a window.
    void Relay(const MSG& message) const;

private:
    TTTOOLINFOA Tool(UINT id) const;

    HWND control_ = nullptr;
};

} // namespace wnd
