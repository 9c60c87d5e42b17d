// What the controls of a dialog showed as it closed. The thread hears of its end while its windows still
// stand, after the dialog has stored what it took from them.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <map>
#include <optional>
#include <string>

class ClosingTexts {
public:
    // Watches, while it lives, for the end of each of the thread's dialogs that the window owns.
    explicit ClosingTexts(HWND owner);
    ClosingTexts(const ClosingTexts&) = delete;
    ClosingTexts& operator=(const ClosingTexts&) = delete;
    ~ClosingTexts();

    // The text of each shown control by its id, as the last of those dialogs closed; nothing before one has.
    const std::optional<std::map<int, std::string>>& Last() const { return last_; }
    // That of one control, or a note that it was not shown.
    std::string Of(int id) const;

private:
    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);
    void OnDestroy(HWND window);

    HWND owner_;
    std::optional<std::map<int, std::string>> last_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_;
};
