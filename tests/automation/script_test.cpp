/*
 * Runs the client script in VBScript and JScript under cscript and expects 42 as the exit code of
 * both.
 */
#include "tests/automation/client.h"

namespace {

void PressOkIn(DWORD process)
{
    for (HWND dialog = nullptr; (dialog = FindWindowExA(nullptr, dialog, WC_DIALOG, nullptr));) {
        DWORD owner = 0;
        GetWindowThreadProcessId(dialog, &owner);
        // Posted rather than sent, so that a busy dialog cannot hold up the test. Hidden dialogs
        // and those of other processes are left alone.
        if (owner == process && IsWindowVisible(dialog)) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
}

// Each script sets properties, catches an error and may show a dialog.
TEST(Script, InEachLanguageSeesWhatTheDocumentsSay)
{
    for (const char* language : {".vbs", ".js"}) {
        char script[MAX_PATH]{};
        GetFullPathNameA((CLIENT_SCRIPTS + std::string(language)).c_str(), MAX_PATH, script, nullptr);
        EXPECT_EQ(RunProgram("cscript //nologo \"" + std::string(script) + '"', PressOkIn), 42U) << language;
    }
}

} // namespace
