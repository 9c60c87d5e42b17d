#include "tests/automation/client.h"

namespace {

void PressOkIn(DWORD process)
{
    for (HWND dialog = nullptr; (dialog = FindWindowExA(nullptr, dialog, WC_DIALOG, nullptr));) {
        DWORD owner = 0;
        GetWindowThreadProcessId(dialog, &owner);
        if (owner == process && IsWindowVisible(dialog)) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
}

TEST(Script, SetsPropertiesCatchesAnErrorAndShowsADialog)
{
    char script[MAX_PATH]{};
    GetFullPathNameA(CLIENT_SCRIPT, MAX_PATH, script, nullptr);
    EXPECT_EQ(RunProgram("cscript //nologo \"" + std::string(script) + '"', PressOkIn), 42U);
}

} // namespace
