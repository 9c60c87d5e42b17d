// The colour-curve library, QXRPR14N.dll: it builds tables of levels and maps a bitmap's channels through
// them. Each function answers RESULT_SUCCESS, or a failure code and has then changed nothing.
#pragma once

#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <windows.h>

// The length of a curve that can be applied: one entry for each level.
inline constexpr UINT PR_CURVE_LENGTH = 256;

// The shapes of a curve.
inline constexpr UINT PR_CURVE_LINEAR = 2;

inline constexpr UINT PR_CHANNEL_RED = 1;
inline constexpr UINT PR_CHANNEL_GREEN = 2;
inline constexpr UINT PR_CHANNEL_BLUE = 3;

extern "C" {

// Fills the entries between `first` and `last`, which the caller has set. A straight line has no use for
// the factor.
int WINAPI PrBuildCurve(int* curve, UINT length, UINT first, UINT last, int factor, UINT mode);

// Entries beyond 0 to 255 count as the nearer end. In a palette image it is the palette that changes.
int WINAPI PrApplyChannelCurve(KernelBitmap* bitmap, const int* curve, UINT length, UINT channel);

} // extern "C"
