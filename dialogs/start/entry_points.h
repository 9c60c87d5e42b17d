// Shows an option dialog modally over a parent window, which may be null. Each answers RESULT_DIALOG_OK,
// RESULT_DIALOG_CANCEL or a failure code.
#pragma once

#include "dialogs/dialog_params.h"
#include "libraries/result_codes.h"

#include <windows.h>

int DlgShowEffect(HWND parent, EffectDlgParams* params) noexcept;
int DlgShowGradient(HWND parent, GradientDlgParams* params) noexcept;
int DlgShowShape(HWND parent, ShapeDlgParams* params) noexcept;
int DlgShowText(HWND parent, TextDlgParams* params) noexcept;
int DlgShowTransition(HWND parent, TransitionDlgParams* params) noexcept;
