/*
 * Drives a file-open dialog to its end by choosing a scratch file or by cancelling. The two
 * functions that choose a file write it first and then share BrowseToScratchFile, which submits
 * its path and deletes it afterwards. An error box that follows is closed from a timer, which
 * leaves its text in errorText for BrowseToBrokenFile to hand out.
 */
#include "tests/dialogs/image_browsing.h"

#include "platform/scope_exit.h"

#include <commdlg.h>
#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace {

std::string errorText;

// A modal error box keeps the browsing call from returning, but its message loop still dispatches
// this timer. A tick that finds no active "Error" window does nothing, and the next one looks
// again.
void CALLBACK DismissError(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/)
{
    constexpr int kMessageTextId = 0xFFFF;
    const wnd::WindowRef box(GetActiveWindow());
    if (!box.IsShown() || box.Text() != "Error") return;
    errorText = box.Item(kMessageTextId).Text();
    box.Post(WM_CLOSE);
}

std::string ScratchPath()
{
    const std::string name = "browsed " + std::to_string(GetCurrentProcessId()) + ".png";
    return (std::filesystem::temp_directory_path() / name).string();
}

std::string BrowseToScratchFile(const DialogDriver& dialog, int buttonId)
{
    const std::string path = ScratchPath();
    // Without a window, SetTimer chooses the id itself, so KillTimer needs the returned one.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, DismissError);
    const ScopeExit cleanUp([&] {
        KillTimer(nullptr, timer);
        DeleteFileA(path.c_str());
    });
    std::string title;
    dialog.ClickAndDrive(buttonId, [&](DialogDriver& chooser) {
        title = chooser.Text();
        chooser.Send(CDM_SETCONTROLTEXT, cmb13, path.c_str());
        chooser.Post(WM_COMMAND, IDOK);
    });
    return title;
}

} // namespace

std::string BrowseToPicture(const DialogDriver& dialog, int buttonId, COLORREF color)
{
    Canvas({2, 1}, color).SavePng(ScratchPath());
    return BrowseToScratchFile(dialog, buttonId);
}

std::string BrowseToBrokenFile(const DialogDriver& dialog, int buttonId)
{
    std::ofstream(ScratchPath()) << "no picture";
    BrowseToScratchFile(dialog, buttonId);
    // Emptied as it is handed out, so that a later call without an error does not answer with this
    // text.
    return std::exchange(errorText, {});
}

void CancelBrowsing(const DialogDriver& dialog, int buttonId)
{
    dialog.ClickAndDrive(buttonId, [](DialogDriver& chooser) { chooser.Post(WM_COMMAND, IDCANCEL); });
}
