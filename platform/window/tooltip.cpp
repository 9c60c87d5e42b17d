#include "platform/window/tooltip.h"

namespace wnd {

bool Tooltip::Create(HWND control)
{
    control_ = control;
    return Window::Create(TOOLTIPS_CLASSA, {.Parent = control, .Style = WS_POPUP});
}

void Tooltip::SetTool(UINT id, const RECT& area, const std::string& text) const
{
    RemoveTool(id);
    TTTOOLINFOA tool = Tool(id);
    tool.rect = area;
    tool.lpszText = const_cast<char*>(text.c_str());
    Send(TTM_ADDTOOLA, 0, &tool);
}

void Tooltip::SetToolArea(UINT id, const RECT& area) const
{
    TTTOOLINFOA tool = Tool(id);
    tool.rect = area;
    Send(TTM_NEWTOOLRECTA, 0, &tool);
}

void Tooltip::SetToolText(UINT id, const std::string& text) const
{
    TTTOOLINFOA tool = Tool(id);
    tool.lpszText = const_cast<char*>(text.c_str());
    Send(TTM_UPDATETIPTEXTA, 0, &tool);
}

void Tooltip::RemoveTool(UINT id) const
{
    const TTTOOLINFOA tool = Tool(id);
    Send(TTM_DELTOOLA, 0, &tool);
}

void Tooltip::Relay(const MSG& message) const
{
    if (!Handle()) return;
    Activate();
    Send(TTM_RELAYEVENT, 0, &message);
}

// A host without a manifest has the older common controls, which refuse the record's full size.
TTTOOLINFOA Tooltip::Tool(UINT id) const
{
    return {.cbSize = TTTOOLINFOA_V1_SIZE, .hwnd = control_, .uId = id};
}

} // namespace wnd
