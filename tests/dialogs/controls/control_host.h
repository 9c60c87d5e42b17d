// A showing window that is the parent of the controls under test and keeps their notifications.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/window/module.h"
#include "platform/window/window.h"
#include "tests/support/canvas.h"

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <vector>

class ControlHost : public wnd::Window {
public:
    // It lies away from the middle of the screen, where the pointer rests.
    ControlHost()
    {
        static const wnd::WindowClass kClass("ControlHost", 0, COLOR_BTNFACE);
        if (!wnd::Start(GetModuleHandleA(nullptr)) ||
            !Create(kClass, {.Bounds = {20, 20, 420, 320}, .Style = WS_POPUP | WS_VISIBLE}))
            throw std::runtime_error("The host window could not be made");
        UpdateWindow(Handle());
    }

    // What a control shows once it has caught up with its painting.
    Canvas Screenshot(wnd::WindowRef control) const
    {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return Canvas::CopyOf(gdi::WholeWindowDcOf(control.Handle()).get(),
                              gdi::RectOf(gdi::SizeOf(control.Bounds())));
    }

    std::vector<UINT> Codes;
    std::function<LRESULT(const NMHDR&)> Answer = [](const NMHDR&) { return 0; };

private:
    bool HandleMessage(wnd::Message& message) override
    {
        if (message.Id != WM_NOTIFY) return false;
        const auto& header = wnd::decode::Record<const NMHDR>(message);
        Codes.push_back(header.code);
        message.Result = Answer(header);
        return true;
    }
};
