// How a dialog passes the user's request for help on to its caller.
#pragma once

#include <windows.h>

// The dialog numbers.
inline constexpr UINT DLG_FROM_EFFECT = 8;
inline constexpr UINT DLG_FROM_SHAPE = 9;
inline constexpr UINT DLG_FROM_TEXT = 10;
inline constexpr UINT DLG_FROM_GRADIENT = 11;
inline constexpr UINT DLG_FROM_TRANSITION = 12;
inline constexpr UINT DLG_FROM_COLORPICKER = 54;

// In place of a control's id: the Help button asks about the dialog as a whole.
inline constexpr int kHelpOnDialog = -1;

using HelpCallback = void(CALLBACK*)(UINT dlgFrom, int controlId, void* userData);
