// The numbers that a dialog's edits showed as the user closed it, against those that the host then reads.
#pragma once

#include "tests/soak/dialog_kinds.h"
#include "tests/support/closing_texts.h"

#include <windows.h>

#include <string>
#include <vector>

class ShownNumbers {
public:
    // Watches, while it lives, for the end of the thread's dialog of that kind that the window owns.
    ShownNumbers(const DialogKind& kind, HWND owner);

    // Describes each edit that was shown at the end, and whose text is not the number of the property that
    // the dialog's settings object holds now.
    std::vector<std::string> DifferencesFrom(IDispatch* settings) const;
    // Those shown at the end, if it came.
    int Count() const;

private:
    const DialogKind& kind_;
    ClosingTexts closing_;
};
