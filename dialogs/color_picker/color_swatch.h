// A static control that is filled with a colour inside a black frame.
#pragma once

#include "platform/window/window.h"

#include <windows.h>

class ColorSwatch : public wnd::Window {
public:
    // Shows at once, so that it keeps up with a drag.
    void SetColor(COLORREF color);

private:
    bool HandleMessage(wnd::Message& message) override;
    void OnPaint();

    COLORREF color_ = 0;
};
