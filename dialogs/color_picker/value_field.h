// A number within a range, which the user types, steps or drags: a numeric edit with a spin button beside it.
#pragma once

#include "dialogs/color_picker/models/muted_notifications.h"
#include "dialogs/color_picker/numeric_edit.h"
#include "dialogs/color_picker/spin_button.h"
#include "dialogs/controls/value_notify.h"
#include "platform/gdi/handles.h"
#include "platform/window/controls.h"
#include "platform/window/window.h"

#include <windows.h>

// Notifications, each a ValueNotify.
inline constexpr UINT VALUECOMBO_CHANGE = 1;
inline constexpr UINT VALUECOMBO_EDITEND = 33; // the focus has left, and the value has been clamped

// The notification flags.
inline constexpr UINT VALUECOMBO_MUTED = NOTIFY_MUTED;
inline constexpr UINT VALUECOMBO_HOLD_WHILE_SPINNING = 0x2; // one change is reported, at the spin's release

// Either subclass a dialog's placeholder with it, or call CreateCtrlWindow.
class CQXValueCombo : public wnd::Window {
public:
    static constexpr int kEditId = 1000;
    static constexpr int kSpinId = 1001;

    CQXValueCombo() = default;
    CQXValueCombo(wnd::Range range, int initial) : range_(range), CurrentValue(initial) {}

    bool CreateCtrlWindow(HWND parent, const RECT& bounds, int id, UINT notifyFlags);

    // What is typed, in range or not. A text without digits is 0.
    int GetValue() const;
    // What leaving the edit would make of the text: the number clamped, and the minimum for an empty one. A
    // change of it is reported at once, while the text stays as typed.
    int SettledValue() const;
    void SetValue(int value);
    void SetValueRange(wnd::Range range);
    // Both at once, which changes the text once.
    void SetValueRange(wnd::Range range, int value);
    // Before the window is made: what it starts with, so that its edit is made with that number.
    void Preset(wnd::Range range, int value);
    void ClampValue();
    // What leaving the edit does: ClampValue, an empty edit shows the minimum, and any other text the number
    // that it reads as.
    void SettleValue();

    UINT GetNotifyFlags() const { return NotifyFlags; }
    void SetNotifyFlags(UINT flags) { NotifyFlags = flags; }

protected:
    bool HandleMessage(wnd::Message& message) override;
    void OnAttached() override;

private:
    LRESULT OnCreate();
    void OnDestroy();
    void OnSize(SIZE size);
    void OnEnable(bool enabled);
    void OnKillFocus();
    void OnEditChange();
    void OnEditKillFocus();
    void OnSpinRelease();
    void OnSpinSetFocus();
    LRESULT OnSpinStep();
    bool OnHelp(const HELPINFO& info);

    // The margin is left free to the right of the spin.
    bool CreateChildren(int margin);
    // All but the spin's position.
    void ApplyRange();
    void Notify(UINT code);
    // Even while the spin is pressed.
    void Report(UINT code);

    wnd::Range range_{};
    int CurrentValue = 0; // what leaving would make of the text, when it last changed
    UINT NotifyFlags = 0;
    bool changeHeldBack_ = false; // while the spin was pressed
    SIZE spinSize_{};
    gdi::Font EditFont;
    CQXEditCtrl NumberEdit;
    CQXSpinCtrl NumberSpin{true};
};
