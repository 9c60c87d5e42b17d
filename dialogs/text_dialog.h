// The Text dialog. It edits its record in place, so Cancel keeps what was changed; only the sample text waits
// for OK.
#pragma once

#include "dialogs/dialog_params.h"
#include "dialogs/frame/option_dialog.h"

#include <windows.h>

#include <string>

class CQXTextDlg final : public OptionDialog {
public:
    explicit CQXTextDlg(HWND parent);

    // RESULT_INVALID_PARAMETER without the buffer of a sample text on offer, and
    // RESULT_INVALID_BITMAP without the record of a foreground image on offer. The dialog deletes a font that
    // it replaces; the one in the record afterwards is the caller's, even if it had given none.
    int RunModal(TextDlgParams& params);

private:
    void LoadKitTexts() override;
    int InitControls() override;
    void ShowRecord() override;
    bool TakeHostChanges(std::span<const std::byte> before) override;
    bool HandleMessage(wnd::Message& message) override;
    void DrawPreview(HDC dc, const RECT& area) override;
    void StoreOnOK() override;
    void OnNumberChanged(int editId) override;

    void OnChangeSampleText();
    void OnSelChangeStyle();
    void OnSelChangeAlignment();
    void OnClickedWordWrap();
    void OnClickedFont();
    void OnClickedUseImage();
    void OnClickedBrowseImage();

    void FillControls();
    void EnableControls() const;
    // False, and no change, when the font cannot be made.
    bool ReplaceFont(LOGFONTA description);

    TextDlgParams* record_ = nullptr;
    LOGFONTA fontDescription_{};
    std::string sampleText_;
    // What the record's buffer held when the dialog last took the sample text from it.
    std::string hostSample_;
};
