// The Transition dialog: a fill, and the paint effect that brings it onto the picture. It edits its record in
// place, so Cancel keeps what was changed.
#pragma once

#include "dialogs/dialog_params.h"
#include "dialogs/preview/animated_dialog.h"

#include <windows.h>

class CQXTransitionDlg final : public AnimatedDialog {
public:
    explicit CQXTransitionDlg(HWND parent);

    // RESULT_INVALID_BITMAP for a preview without an image, and the kernel's code when it cannot make the
    // sample of the fill that the Paint Effect dialog is given.
    int RunModal(TransitionDlgParams& params);

private:
    void LoadKitTexts() override;
    int InitControls() override;
    void ShowRecord() override { LoadControlValues(); }
    bool HandleMessage(wnd::Message& message) override;
    void EnableEffectControls(bool enable) override;
    void DrawPreview(HDC dc, const RECT& area) override;
    void ShowStartPicture() override { RedrawPreview(); }
    AnimatedPreview::Passes EffectPasses() override;
    void PutPictureBack() override { RedrawPreview(); }

    void OnSelChangeFill();
    void OnClickedEffect();
    void OnClickedGradient();
    template <typename Nested>
    void EditInNested(typename Nested::Params nested);

    void FillControls();
    void LoadControlValues();
    bool HasGradientFill() const;
    int MakeSwatch(krn::OwnedBitmap& swatch) const;

    TransitionDlgParams* record_ = nullptr;
};
