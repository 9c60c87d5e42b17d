// The arithmetic of a spin button. Shapes are those of a vertical one; a horizontal one transposes them.
#pragma once

#include "platform/window/controls.h"

#include <windows.h>

#include <vector>

// The borders between the three parts, along the button.
struct SpinLayout {
    int FirstArrowEnd;
    int SecondArrowStart;
};

SpinLayout LayOutSpin(int length, bool dragArea);

enum class ArrowTip { Up, Down };

// The triangle on an arrow's part, as lines of one pixel's height.
std::vector<RECT> ArrowLines(const RECT& part, ArrowTip tip);

// Where a drag began. Distances count in the direction that raises the value.
struct SpinDrag {
    wnd::Range Range;
    int StartValue;
    int RoomToRaise; // pixels from there to the screen's edges
    int RoomToLower;
};

// One unit a pixel.
int DraggedValue(const SpinDrag& drag, int offset);
// Fast enough for either end of the range to be reached before the screen's edge.
int ScaledDraggedValue(const SpinDrag& drag, int offset);

// From one end of the range to the other, and from anywhere else to the nearer.
int DoubleClickedValue(wnd::Range range, int value);

// The wait before the next step of a held arrow, after so many ticks of its timer.
UINT RepeatIntervalMs(int ticks);
