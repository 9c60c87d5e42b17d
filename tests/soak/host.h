// What a host lends the dialogs that the random user drives: images, files to browse and a clock.
#pragma once

#include "platform/library.h"
#include "tests/soak/dialog_kinds.h"
#include "tests/soak/dice.h"
#include "tests/support/canvas.h"
#include "tests/support/import_hook.h"

#include <string>
#include <vector>

// Pictures, and one file that is none.
std::vector<std::string> FilesToBrowse();

// The images that a host lends. Each is made again, and is missing now and then.
struct LentImages {
    // Describes them.
    std::string Lend(const Server& server, Dice& dice);

    HostImage Main{kRed};
    HostImage Fill{kBlue};
};

// While it lives, the server's previews run a thousand times as fast.
class HurriedClock {
public:
    HurriedClock();

private:
    const Library server_;
    const ScopedImportHook<QueryPerformanceFrequency> hook_;
};
