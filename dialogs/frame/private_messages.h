// The messages that the dialogs post and send to themselves, numbered here so that no two of them meet.
#pragma once

#include "platform/window/message.h"

#include <windows.h>

// Asks for the preview to be played, after stopping the one that is playing.
inline constexpr UINT WM_PREVIEWREQUEST = WM_USER + 11;
// An edit of a number was left: its id comes in WParam.
inline constexpr UINT WM_LEFTEDIT = WM_USER + 12;

template <>
struct wnd::decode::Parameters<WM_LEFTEDIT> : As<WParam<int>> {
};
