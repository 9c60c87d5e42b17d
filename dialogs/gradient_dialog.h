// The Gradient dialog. It edits its record in place, so Cancel keeps what was changed.
#pragma once

#include "dialogs/dialog_params.h"
#include "dialogs/frame/option_dialog.h"

#include <windows.h>

#include <commctrl.h>

class CQXGradientDlg final : public OptionDialog {
public:
    explicit CQXGradientDlg(HWND parent);

    // RESULT_INVALID_PARAMETER when its flags offer no class of gradients.
    int RunModal(GradientDlgParams& params);

private:
    void LoadKitTexts() override;
    int InitControls() override;
    void ShowRecord() override;
    bool HandleMessage(wnd::Message& message) override;
    void DrawPreview(HDC dc, const RECT& area) override;

    void OnSelChangedGradientTree(const NMTREEVIEWA& change);

    bool FillGradientTree();
    void BindControls();

    GradientDlgParams* record_ = nullptr;
};
