// The host's use of the server: its first settings, and the five dialogs.
#pragma once

#include "QXRDE14N.h"
#include "platform/com/ptr.h"

#include <windows.h>

#include <string>

// `picture` is the handle of a BitmapWrapper.
com::Ptr<IVELMRasterDlgEfx> CreateServer(long picture);

// Each shows its dialog with every control on offer, and describes how it ended.
std::string AskForShape(IVELMRasterDlgEfx& server, HWND parent);
std::string AskForText(IVELMRasterDlgEfx& server, HWND parent);
std::string AskForEffect(IVELMRasterDlgEfx& server, HWND parent);
std::string AskForTransition(IVELMRasterDlgEfx& server, HWND parent);
std::string AskForGradient(IVELMRasterDlgEfx& server, HWND parent);
