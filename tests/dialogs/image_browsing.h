// Plays the user of the file-open dialog that a browse button opens.
#pragma once

#include "tests/support/dialog_driver.h"

#include <windows.h>

#include <string>

// Both choose a file made for the purpose. This one is a small picture in one colour; the answer is the title
// of the file-open dialog.
std::string BrowseToPicture(const DialogDriver& dialog, int buttonId, COLORREF color);
// The answer is the text of the error message that followed, if one did.
std::string BrowseToBrokenFile(const DialogDriver& dialog, int buttonId);

void CancelBrowsing(const DialogDriver& dialog, int buttonId);
