// The button that the dialogs use: its flat look is slightly raised, it leaves the foreground palette to the
// picture beside it, and it ignores input that arrives through a message loop inside its own click.
#pragma once

#include "dialogs/controls/button_base.h"

class CQXBitmapButton : public CQXButtonBase {
protected:
    void OnKeyDown(UINT key) override;
    void OnKeyUp(UINT key) override;
    void ToggleForClick() override;
    void HandleClick() final;
    // The click itself, inside the guard.
    virtual void PerformClick() { CQXButtonBase::HandleClick(); }

    gdi::ScopedPalette SelectButtonPalette(HDC dc) const override;
    void PaintFlatBackground(HDC dc, const RECT& rect) const override;

private:
    bool handlingClick_ = false;
};
