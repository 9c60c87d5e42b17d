// The numbers that a dialog's edits showed as the user closed it, against those that the host then reads.
#pragma once

#include "platform/unique_handle.h"
#include "platform/window/window_ref.h"
#include "tests/soak/dialog_kinds.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class ShownNumbers {
public:
    // Watches, while it lives, for the end of the thread's dialog of that kind that the window owns.
    ShownNumbers(const DialogKind& kind, HWND owner);
    ShownNumbers(const ShownNumbers&) = delete;
    ShownNumbers& operator=(const ShownNumbers&) = delete;
    ~ShownNumbers();

    // Describes each edit that was shown at the end, and whose text is not the number of the property that
    // the dialog's settings object holds now.
    std::vector<std::string> DifferencesFrom(IDispatch* settings) const;
    // Those shown at the end, if it came.
    int Count() const { return shown_ ? static_cast<int>(shown_->size()) : 0; }

private:
    struct Shown {
        const NumberEdit* Edit;
        std::string Text;
    };

    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);
    void OnDestroy(wnd::WindowRef window) noexcept;

    const DialogKind& kind_;
    HWND owner_;
    std::optional<std::vector<Shown>> shown_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_;
};
