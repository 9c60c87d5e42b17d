// Sizes in dialog units as pixels, for controls that size themselves before they have a dialog.
#pragma once

// Converts a horizontal and a vertical length in place, by the font of our templates on the present display,
// and answers RESULT_SUCCESS. Each call makes a hidden dialog to measure with, so keep the answer.
int DlgDluToPixels(int* x, int* y);
