// A button that shows a colour, and lets the user choose another when it is clicked.
#pragma once

#include "dialogs/controls/bitmap_button.h"
#include "dialogs/controls/value_notify.h"
#include "dialogs/kit/help_callback.h"

#include <windows.h>

// A ValueNotify with the new colour.
inline constexpr UINT COLORBUTTON_COLORCHANGED = 1;

class CQXColorPickerCtrl : public CQXBitmapButton {
public:
    // Leaves the swatch empty.
    static constexpr COLORREF kNoColor = CLR_INVALID;

    // The picker first opens with the RGB model and display.
    CQXColorPickerCtrl();

    COLORREF GetColor() const { return Color; }
    void SetColor(COLORREF color, bool redraw);
    void SetColorNotify(COLORREF color);

    // For the dialog in which the colour is chosen.
    void SetHelpInfo(bool contextHelp, HelpCallback helpProc, void* userData);

    // The parent's answer; 0 without one.
    LRESULT NotifyParent(UINT code) const;

protected:
    bool HandleMessage(wnd::Message& message) override;
    void OnAttached() override { SetStyle(WS_TABSTOP); }

    void PerformClick() override;
    void HandleDropDown() override;

    void PaintFace(HDC dc, UINT state, const RECT& rect) override;
    SIZE GetArrowPartSize() const override;

private:
    bool OnEraseBackground();
    void OnPaletteChanged(HWND changer);
    void OnChildColorChanged(const ValueNotify& notify) { SetColorNotify(notify.Value); }

    // The system's colour dialog stands in when the kit offers no model, or the picker cannot run.
    void RunColorPicker();
    void RunSystemColorDialog();
    void PaintSwatch(HDC dc, UINT state, RECT rect) const;

    COLORREF Color = kNoColor;
    bool contextHelp_ = false;
    HelpCallback HelpProc = nullptr;
    void* HelpUserData = nullptr;
    // The picker opens as it was last closed with OK.
    UINT ModelFlag;
    UINT DisplayFlag;
};
