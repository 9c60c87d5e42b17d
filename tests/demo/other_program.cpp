/*
 * Starts a program and works its dialogs through window messages, as a user would with the mouse.
 * The waiting functions go through WaitUntil, which polls a condition and throws once the time
 * limit has passed. Questions to a window go through Send, which has the same limit, while button
 * presses are posted and not waited for.
 */
#include "tests/demo/other_program.h"

#include "platform/gdi/handles.h"
#include "tests/support/canvas.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr DWORD kTimeLimit = 90'000;
constexpr DWORD kPollInterval = 20;

template <typename Condition>
void WaitUntil(const std::string& what, Condition condition)
{
    // The condition is tested before the first sleep, so a state already reached costs no time.
    // The unsigned difference stays right when GetTickCount wraps to 0.
    for (const DWORD start = GetTickCount(); !condition(); Sleep(kPollInterval))
        if (GetTickCount() - start > kTimeLimit) throw std::runtime_error("gave up waiting for " + what);
}

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kTimeLimit, &answer))
        throw std::runtime_error("a window does not answer");
    return static_cast<LRESULT>(answer);
}

std::string TextOf(HWND control)
{
    // WM_GETTEXT counts the terminating null in the size it is given but not in its answer, so the
    // buffer has one character more and the resize cuts it off.
    std::string text(Send(control, WM_GETTEXTLENGTH) + 1, '\0');
    text.resize(Send(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

} // namespace

OtherProgram::OtherProgram(std::string commandLine)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        throw std::runtime_error("cannot start " + commandLine);
    process_.reset(started.hProcess);
    // Nothing uses the thread handle, so it is closed on leaving the constructor. The process
    // handle stays for the exit code and the destructor.
    const UniqueHandle<HANDLE, CloseHandle> thread(started.hThread);
}

OtherProgram::~OtherProgram() { TerminateProcess(process_.get(), EXIT_FAILURE); }

DWORD OtherProgram::WaitForExitCode() const
{
    DWORD code = STILL_ACTIVE;
    WaitUntil("the program to end",
              [&] { return GetExitCodeProcess(process_.get(), &code) && code != STILL_ACTIVE; });
    return code;
}

HWND WaitForDialog(const std::string& caption)
{
    HWND dialog = nullptr;
    WaitUntil("the window \"" + caption + '"', [&] {
        dialog = FindWindowA(WC_DIALOG, caption.c_str());
        // A dialog not yet found is null and counts as not visible, so the wait goes on.
        return IsWindowVisible(dialog) && IsWindowEnabled(dialog);
    });
    return dialog;
}

void WaitForText(HWND control, const std::string& part)
{
    WaitUntil("the text \"" + part + '"', [&] { return TextOf(control).find(part) != std::string::npos; });
}

void Press(HWND dialog, int button)
{
    const HWND control = GetDlgItem(dialog, button);
    WaitUntil("button " + std::to_string(button),
              [&] { return IsWindowVisible(control) && IsWindowEnabled(control); });
    // Both messages go to the queue of the dialog's thread, so the focus moves before the click.
    PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    PostMessageA(control, BM_CLICK, 0, 0);
}

void CloseWith(HWND dialog, int button)
{
    // Read first, because a closed window can no longer give its caption.
    const std::string caption = TextOf(dialog);
    Press(dialog, button);
    WaitUntil('"' + caption + "\" to close", [&] { return !IsWindow(dialog); });
}

void SavePicture(HWND window, const std::string& path)
{
    // A look follows an answer from the window's thread, so a slow machine does not pass for a still picture.
    constexpr int kEqualLooks = 10;

    RECT frame{};
    GetWindowRect(window, &frame);
    const auto look = [&] { return Canvas::CopyOf(gdi::ScreenDc().get(), frame); };
    std::vector<COLORREF> last;
    int equalLooks = 0;
    WaitUntil("a still picture for " + path, [&] {
        Send(window, WM_NULL);
        const auto before = std::exchange(last, look().Pixels());
        // The first look is compared with an empty list and counts as a change. Ten equal looks in
        // a row are needed, and one that differs starts the count again at 0.
        equalLooks = before == last ? equalLooks + 1 : 0;
        return equalLooks == kEqualLooks;
    });
    look().SavePng(path);
}
