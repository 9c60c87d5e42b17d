#include "dialogs/controls/bitmap_button.h"

#include "platform/gdi/frames.h"
#include "platform/scoped_value.h"

void CQXBitmapButton::OnKeyDown(UINT key)
{
    if (handlingClick_) return;
    if (key == VK_RETURN || (key == VK_SPACE && !IsDown())) ToggleState();
    Default();
}

void CQXBitmapButton::OnKeyUp(UINT key)
{
    if (handlingClick_) return;
    Default();
    if (key == VK_SPACE && IsDropDownStyle() && IsDown() && Send(BM_GETSTATE) != BST_PUSHED)
        SetPushState(0, true);
    EndHover();
}

void CQXBitmapButton::ToggleForClick()
{
    if (!handlingClick_) ToggleState();
}

void CQXBitmapButton::HandleClick()
{
    if (handlingClick_) return;
    const ScopedValue handling(handlingClick_, true);
    PerformClick();
}

gdi::ScopedPalette CQXBitmapButton::SelectButtonPalette(HDC dc) const
{
    return {dc, Palette(), gdi::PaletteRole::Background};
}

void CQXBitmapButton::PaintFlatBackground(HDC dc, const RECT& rect) const
{
    CQXButtonBase::PaintFlatBackground(dc, rect);
    gdi::Frame3d(dc, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}
