// Which handle of a colour cube a drag moves. Where several lie under the press, its direction decides.
#pragma once

#include "dialogs/color_picker/models/cube_geometry.h"

#include <windows.h>

#include <optional>

class CubeDrag {
public:
    CubeDrag() = default;
    CubeDrag(POINT pressPoint, const PerAxis<bool>& pressed) : PressPoint(pressPoint), candidates_(pressed) {}

    bool HasHandle() const;
    // Nothing while the movement has not told. The first answer stands.
    std::optional<int> AxisFor(POINT pointer);

private:
    POINT PressPoint{};
    PerAxis<bool> candidates_{};
};
