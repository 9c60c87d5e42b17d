// The colour that the colour picker gives back on OK, against the one that its fields and its new-colour
// swatch showed as it closed.
#pragma once

#include "platform/unique_handle.h"
#include "platform/window/window_ref.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class PickedColors {
public:
    // Watches the thread's pickers while it lives.
    PickedColors();
    PickedColors(const PickedColors&) = delete;
    PickedColors& operator=(const PickedColors&) = delete;
    ~PickedColors();

    // Describes each colour given back since the last call that was not the one shown.
    std::vector<std::string> TakeDifferences() { return std::move(differences_); }
    // Those given back so far.
    int Count() const { return count_; }

private:
    struct Shown {
        COLORREF Swatch;
        // Before the picker handled its OK, which settles the fields; none while the mouse was held.
        std::optional<COLORREF> SwatchAtOk;
        // The host's colour as the picker reads it, without the flags of its high byte.
        std::optional<COLORREF> OldSwatch;
        // The fields show the RGB display, whose numbers are the colour itself.
        bool InRgb = false;
        // Those of the first three fields, when each is a level from 0 to 255.
        std::optional<COLORREF> Numbers;
        std::string Fields;
    };

    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnTakenMessage(int code, WPARAM wParam, LPARAM lParam);
    void OnOk(wnd::WindowRef window);
    void OnDestroy(wnd::WindowRef window);
    void OnColorChanged(const NMHDR& header);

    // From the picker's end until the button that opened it has told its dialog, or until the thread takes
    // its next message, which comes only after a Cancel.
    std::optional<Shown> closing_;
    std::optional<COLORREF> swatchAtOk_;
    std::vector<std::string> differences_;
    int count_ = 0;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> windowEvents_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> sentMessages_;
    UniqueHandle<HHOOK, UnhookWindowsHookEx> takenMessages_;
};
