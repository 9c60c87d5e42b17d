// The Shape dialog. It edits a copy of its record, which only OK writes back.
#pragma once

#include "dialogs/dialog_params.h"
#include "dialogs/frame/option_dialog.h"
#include "libraries/kernel/owners.h"

#include <windows.h>

#include <commctrl.h>

class CQXShapeDlg final : public OptionDialog {
public:
    explicit CQXShapeDlg(HWND parent);

    // RESULT_INVALID_PARAMETER when its flags ask for a tree but offer no class.
    int RunModal(ShapeDlgParams& params);

private:
    void LoadKitTexts() override;
    int InitControls() override;
    void ShowRecord() override;
    bool TakeHostChanges(std::span<const std::byte> before) override;
    bool HandleMessage(wnd::Message& message) override;
    void DrawPreview(HDC dc, const RECT& area) override;
    void StoreOnOK() override;

    void OnSelChangedShapeTree(const NMTREEVIEWA& change);
    void OnSelChangeList(int id);
    void OnClickedBrowseImage();

    bool FillShapeTree();
    void WriteBackShown() const;
    void BindControls();
    void EnableControls() const;
    bool HasTiledBackground() const;
    KernelBitmap& BackgroundImage();

    ShapeDlgParams* record_ = nullptr;
    ShapeDlgParams settings_{};
    krn::OwnedBitmap browsedImage_;
    krn::OwnedBitmap standIn_;
};
