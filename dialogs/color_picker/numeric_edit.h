// An edit control that can be told to take only digits and a minus sign, typed or pasted.
#pragma once

#include "platform/window/controls.h"
#include "platform/window/window.h"

#include <windows.h>

#include <string>

// A bare header, sent before the edit's own handling of the loss.
inline constexpr UINT NUMEDIT_KILLFOCUS = 1;

// Create it with the system's class WC_EDITA.
class CQXEditCtrl : public wnd::Window {
public:
    void SetNumericOnly(bool numericOnly) { NumericOnly = numericOnly; }
    // Forbidding the sign takes it off the present text.
    void SetAllowNegative(bool allow);
    // As an unsigned number unless negative ones are allowed.
    void SetIntValue(int value) const;
    // Leaves the caret after it.
    void ReplaceText(const std::string& text) const;
    // With nothing selected, and in view.
    void PlaceCaret(int place) const;

    wnd::Edit AsEdit() const { return static_cast<wnd::Edit>(Handle()); }

protected:
    bool HandleMessage(wnd::Message& message) override;

private:
    void OnChar(UINT character);
    void OnPaste();
    void OnKillFocus();

    void TypeDigit();
    // These two answer false for a sign that has no use.
    bool TypeMinus() const;
    bool TypePlus() const;
    // Moves the text's minus sign to its front, or adds one there.
    void PutMinusFirst(int caret) const;
    bool AcceptsPaste(const std::string& pasted) const;

    bool NumericOnly = false;
    bool AllowNegative = false;
};
