// The Paint Effect dialog. It edits its record in place, so Cancel keeps what was changed.
#pragma once

#include "dialogs/controls/image_viewer.h"
#include "dialogs/dialog_params.h"
#include "dialogs/preview/animated_dialog.h"
#include "engine/bitmap_object.h"

#include <windows.h>

#include <commctrl.h>

// EFFECT_CLASS_NONE to EFFECT_CLASS_ELLIPSE.
inline constexpr UINT kAllEffectClasses = 2 * EFFECT_CLASS_ELLIPSE - EFFECT_CLASS_NONE;

class CQXEffectDlg final : public AnimatedDialog {
public:
    explicit CQXEffectDlg(HWND parent);

    // RESULT_INVALID_BITMAP for a preview without an image, and RESULT_COMMON_DIALOG_FAILED when the flags
    // offer no class of effects.
    int RunModal(EffectDlgParams& params);

private:
    void LoadKitTexts() override;
    int InitControls() override;
    void ShowRecord() override;
    bool HandleMessage(wnd::Message& message) override;
    void EnableEffectControls(bool enable) override;
    void OnColorChanged(int id) override;
    void ShowStartPicture() override;
    AnimatedPreview::Passes EffectPasses() override;
    void PutPictureBack() override;

    void OnShowWindow(bool showing);
    void OnSelChangedEffectTree(const NMTREEVIEWA& change);

    bool FillEffectTree();
    void FillControls();
    bool CreateViewer();
    void ArrangeControls();
    void ArrangeWithViewer();
    void ArrangeWithoutViewer();
    void ShowInViewer(bool blank);
    const KernelBitmap* ShownPicture(HDC dc, const KernelBitmap& image, SIZE size);

    EffectDlgParams* record_ = nullptr;
    CQXBitmap StartPicture; // what an effect is played over, as large as the viewer shows the image
    bool startShown_ = false;
    CQXImageViewer Viewer;
};
