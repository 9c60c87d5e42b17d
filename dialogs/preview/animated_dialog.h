// What the Paint Effect and Transition dialogs have in common: the controls for an effect's numbers, wand and
// transparency, and a preview that plays the effect.
#pragma once

#include "dialogs/frame/option_dialog.h"
#include "dialogs/frame/private_messages.h"
#include "dialogs/kit/control_layout.h"
#include "dialogs/preview/animated_preview.h"
#include "dialogs/preview/effect_fields.h"
#include "libraries/kernel/owners.h"

#include <windows.h>

#include <vector>

// An edit and a scroll bar for the same number.
struct ValueControls {
    int EditId;
    int BarId;
};

struct AnimatedDialogTraits {
    OptionDialogTraits Dialog;
    int StyleId; // the tree or list in which the style is chosen
    ValueControls Delay;
    ValueControls Grain;
    ValueControls Passes;
    ValueControls Wand;
    ControlGroup WandRow;
    int TransparentId;
    int TransparentColorId;
};

// The dialog that derives from it gives the stage's EffectPasses and PutPictureBack.
class AnimatedDialog : public OptionDialog, protected AnimatedPreview::Stage {
protected:
    struct ValueRow {
        ValueControls Controls;
        EffectNumber Number;
        int* Field;
    };

    AnimatedDialog(const AnimatedDialogTraits& traits, RequestDuringPlay duringPlay, HWND parent);

    // As Run, with the record's effect settings behind the controls. RESULT_INVALID_BITMAP when its flags ask
    // for a preview and it has no image.
    template <typename Params>
    int RunOnEffect(Params& params)
    {
        if ((params.UIFlags & traits_.Dialog.ShowPreviewFlag) && !krn::HasPixels(params.Bitmap))
            return RESULT_INVALID_BITMAP;
        RepairEffectFields(params);
        rows_ = {{traits_.Delay, kDelayNumber, &params.Delay},
                 {traits_.Grain, kGrainNumber, &params.Grain},
                 {traits_.Wand, kWandNumber, &params.WandThickness},
                 {traits_.Passes, kPassesNumber, &params.MaxPass}};
        for (const ValueRow& row : rows_)
            Numbers().Bind(row.Controls.EditId, *row.Field, row.Number.Range);
        effectStyle_ = &params.EffectStyle;
        transparent_ = &params.Transparent;
        return Run(params);
    }

    // Shows the record's numbers and transparency. A shown number out of its range gives way to the one that
    // it would have had as the dialog opened.
    void LoadEffectValues();
    // Enables the wand's controls and the transparent colour where the record's settings use them.
    void UpdateEffectControls();

    // The steps of the set-up that differ: the controls disabled, and the picture that the effect starts
    // from.
    virtual void ShowStartPicture() = 0;
    virtual void EnableEffectControls(bool enable) = 0;
    bool IsPlaying() const { return preview_.IsPlaying(); }

    bool OnInitDialog() override;
    void OnClickedPreview() override;
    void RequestPreview() override;
    void OnCancel() override;
    void OnNumberChanged(int editId) override;
    bool HandleMessage(wnd::Message& message) override;
    void WantPreviewSoon() { preview_.WantSoon(); }

private:
    void OnHScroll(const wnd::ScrollRequest& request);
    void OnClickedTransparent();
    void OnPreviewRequest() { preview_.OnRequest(); }

    void SetUp() override;
    void GiveControlsBack() override;
    bool HoldsControl() const override;

    const ValueRow* RowWith(int ValueControls::*control, int id) const;

    AnimatedDialogTraits traits_;
    std::vector<ValueRow> rows_;
    const int* effectStyle_ = nullptr;
    BOOL* transparent_ = nullptr;
    WindowRef focusedBeforePlay_;
    AnimatedPreview preview_;
};
