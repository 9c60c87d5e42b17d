/*
 * Filters what is typed or pasted into an edit control, letting through digits and, where allowed,
 * a minus sign. HandleMessage applies the filter only in numeric mode, but reports a lost focus to
 * the parent in either mode. Digits and accepted pastes go to the edit's own handling through
 * Default, while signs are worked into the text here.
 */
#include "dialogs/color_picker/numeric_edit.h"

#include "platform/window/clipboard.h"

#include <algorithm>

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;

bool IsDigit(UINT character) { return character >= '0' && character <= '9'; }

bool HasMinus(const std::string& text) { return text.find('-') != std::string::npos; }

std::string WithoutFirstMinus(std::string text)
{
    // Without the test, erase would throw for a text that has no minus.
    if (HasMinus(text)) text.erase(text.find('-'), 1);
    return text;
}

} // namespace

void CQXEditCtrl::SetAllowNegative(bool allow)
{
    AllowNegative = allow;
    if (!allow && HasMinus(Text())) ReplaceText(WithoutFirstMinus(Text()));
}

void CQXEditCtrl::SetIntValue(int value) const
{
    // When negative numbers are not allowed, -1 shows as 4294967295.
    ReplaceText(AllowNegative ? std::to_string(value) : std::to_string(static_cast<UINT>(value)));
}

void CQXEditCtrl::ReplaceText(const std::string& text) const
{
    SetText(text);
    PlaceCaret(static_cast<int>(text.size()));
}

bool CQXEditCtrl::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_KILLFOCUS>(&CQXEditCtrl::OnKillFocus)) ||
           (NumericOnly && wnd::Dispatch(*this, message, wnd::On<WM_CHAR>(&CQXEditCtrl::OnChar),
                                         wnd::On<WM_PASTE>(&CQXEditCtrl::OnPaste)));
}

void CQXEditCtrl::OnChar(UINT character)
{
    // Backspace and shortcuts such as Ctrl+C also arrive as WM_CHAR, and the edit must still get
    // them.
    if (character < ' ') {
        Default();
    } else if (IsDigit(character)) {
        TypeDigit();
    } else {
        const bool taken = character == '-' ? TypeMinus() : character == '+' && TypePlus();
        if (!taken) MessageBeep(kSimpleBeep);
    }
}

void CQXEditCtrl::OnPaste()
{
    if (AcceptsPaste(wnd::ClipboardText(Handle()))) Default();
}

void CQXEditCtrl::OnKillFocus()
{
    SendToParent(NotifyHeader(NUMEDIT_KILLFOCUS));
    Default();
}

void CQXEditCtrl::TypeDigit()
{
    constexpr int kAfterSignAndDigit = 2;

    // The digit goes in first and the sign is put right afterwards: 5 typed before the sign of -12
    // gives 5-12, which becomes -512 with the caret after the 5.
    Default();
    if (const std::string text = Text(); HasMinus(text) && !text.starts_with('-'))
        PutMinusFirst(kAfterSignAndDigit);
}

bool CQXEditCtrl::TypeMinus() const
{
    if (!AllowNegative) return false;
    // A selection gives way to the sign, which then moves to the front: with 23 selected in 1234,
    // the text becomes 1-4 and then -14.
    if (const wnd::Range selection = AsEdit().Selection(); selection.Min != selection.Max)
        Send(EM_REPLACESEL, FALSE, "-");
    else if (Text().starts_with('-') || Text() == "0")
        return false;
    if (!Text().starts_with('-')) PutMinusFirst(1);
    return true;
}

// A plus is never entered; it takes the minus away, so that -12 becomes 12.
bool CQXEditCtrl::TypePlus() const
{
    if (!Text().starts_with('-')) return false;
    ReplaceText(WithoutFirstMinus(Text()));
    return true;
}

void CQXEditCtrl::PutMinusFirst(int caret) const
{
    SetText('-' + WithoutFirstMinus(Text()));
    PlaceCaret(caret);
}

bool CQXEditCtrl::AcceptsPaste(const std::string& pasted) const
{
    // One minus is set aside before the test, so a second one fails it as a character that is no
    // digit.
    if (!std::ranges::all_of(WithoutFirstMinus(pasted), IsDigit)) return false;
    if (!HasMinus(pasted)) return true;
    const auto [start, end] = AsEdit().Selection();
    return AllowNegative && (start == end || !HasMinus(Text().erase(start, end - start)));
}

void CQXEditCtrl::PlaceCaret(int place) const
{
    AsEdit().Select(place, place);
    Send(EM_SCROLLCARET);
}
