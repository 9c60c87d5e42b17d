// Sizes in dialog units as pixels, for controls that size themselves before they have a dialog.
#pragma once

#include <windows.h>

// Turns a width and a height in dialog units into pixels, in place, for our templates' font on this display,
// and answers RESULT_SUCCESS. Each call makes a hidden dialog to measure with, so keep the answer, unless a
// DluMeasurement lives on the thread.
int DlgDluToPixels(int* x, int* y);

// While it lives, DlgDluToPixels on its thread answers from the one measurement that it made: a dialog that
// builds many controls of its own then makes one hidden dialog rather than one for each.
class DluMeasurement {
public:
    DluMeasurement();
    DluMeasurement(const DluMeasurement&) = delete;
    DluMeasurement& operator=(const DluMeasurement&) = delete;
    ~DluMeasurement();

    // Of a square of kProbeUnits.
    SIZE Pixels() const { return pixels_; }

    static constexpr int kProbeUnits = 50;

private:
    SIZE pixels_;
    DluMeasurement* outer_;
};
