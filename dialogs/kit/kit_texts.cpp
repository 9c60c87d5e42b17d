#include "dialogs/kit/kit_texts.h"

#include "libraries/dialog_kit/dialog_kit.h"

#include <cstring>

namespace {

constexpr ControlText kStandardButtons[] = {{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}, {IDHELP, IDS_HELP}};

// A window's text is kept by the window server as well: writing it costs a trip there, and reading it does
// not. Most templates hold the kit's texts already.
void SetChangedText(wnd::WindowRef window, const std::string& text)
{
    if (window.Text() != text) window.SetText(text);
}

void SetControlTexts(wnd::WindowRef dialog, std::span<const ControlText> controls)
{
    for (const ControlText& control : controls)
        SetChangedText(dialog.Item(control.ControlId), DlgLoadKitString(control.StringId));
}

} // namespace

std::string DlgLoadKitString(UINT stringId)
{
    int length = 0;
    if (DkGetStringLength(stringId, &length) != RESULT_SUCCESS || length <= 0) return {};
    std::string text(length, '\0');
    if (DkGetString(stringId, text.data()) != RESULT_SUCCESS) return {};
    text.resize(std::strlen(text.c_str()));
    return text;
}

void SetKitTexts(wnd::WindowRef dialog, UINT captionId, std::span<const ControlText> controls)
{
    SetChangedText(dialog, DlgLoadKitString(captionId));
    SetControlTexts(dialog, kStandardButtons);
    SetControlTexts(dialog, controls);
}

void FillList(wnd::ComboBox list, std::span<const StyleItem> items)
{
    list.Clear();
    for (const StyleItem& item : items)
        list.Add(DlgLoadKitString(item.StringId), item.Value);
}
