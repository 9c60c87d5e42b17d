// Works another program's dialogs from outside. Every wait is for a condition, and throws after a time limit.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <string>

class OtherProgram {
public:
    explicit OtherProgram(std::string commandLine);
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    // Ends the program if it still runs.
    ~OtherProgram();

    DWORD WaitForExitCode() const;

private:
    UniqueHandle<HANDLE, CloseHandle> process_;
};

HWND WaitForDialog(const std::string& caption);
void WaitForText(HWND control, const std::string& part);

// Returns at once, since the button may open a modal dialog.
void Press(HWND dialog, int button);
void CloseWith(HWND dialog, int button);

// Saves the window as the screen shows it, once it is painted and any animation has ended.
void SavePicture(HWND window, const std::string& path);
