// What the five option dialogs have in common: the modal run and its result, the start-up, the preview's
// place and button, and colour buttons and number edits that edit a field.
#pragma once

#include "dialogs/color_picker/color_button.h"
#include "dialogs/frame/number_edits.h"
#include "dialogs/frame/preview_picture.h"
#include "dialogs/kit/base_dialog.h"
#include "libraries/result_codes.h"
#include "platform/window/controls.h"

#include <windows.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// A dialog's own ids and flag bits for what each of them has.
struct OptionDialogTraits {
    int TemplateId;
    UINT DlgFrom;
    int PreviewId;
    int PreviewButtonId;
    UINT ContextHelpFlag;
    UINT ShowPreviewFlag;
    UINT AutoPreviewFlag;
    // The host's image is painted as it is stored while the dialog runs, whatever adjustments it has.
    bool PaintsNeutral = false;
};

class OptionDialog : public CQXBaseDialog {
protected:
    OptionDialog(const OptionDialogTraits& traits, HWND parent);

    // Runs the dialog with a settings record's flags and help, with the kernel's status callback off and, by
    // the traits, the record's image painted neutrally.
    // Answers RESULT_DIALOG_OK, RESULT_DIALOG_CANCEL, the code given to Fail, or RESULT_COMMON_DIALOG_FAILED.
    template <typename Params>
    int Run(Params& params)
    {
        SetHelpCallback(params.HelpProc);
        SetHelpUserData(params.HelpUserData);
        record_ = std::as_bytes(std::span(&params, 1));
        return RunWithFlags(params.UIFlags, params.Bitmap);
    }

    // Arranges and fills the controls, none of which is listened to meanwhile. Any answer but RESULT_SUCCESS
    // fails the dialog before it shows. ShowRecord follows, and the focus then goes to the first control that
    // takes it.
    virtual int InitControls() = 0;
    // Makes every control show what the record holds for it, and enables those that it leaves of use. This
    // is done as the dialog opens and again after a help handler has changed the record, with the controls
    // not listened to. A value that a shown control cannot show gives way to one that it does, as when the
    // dialog opens; the fields of hidden controls stay as the host has left them.
    virtual void ShowRecord() = 0;
    // Called once a help handler has returned, with the record as it was before. Answers whether the host
    // has changed anything that the dialog is to show again. A dialog that edits a copy takes the host's
    // changes into it here.
    virtual bool TakeHostChanges(std::span<const std::byte> before);
    std::span<const std::byte> Record() const { return record_; }
    void Fail(int code);

    UINT UiFlags() const { return uiFlags_; }
    bool HasFlag(UINT flag) const { return (uiFlags_ & flag) != 0; }
    bool HasPreview() const { return HasFlag(traits_.ShowPreviewFlag); }
    bool HasAutoPreview() const { return HasPreview() && HasFlag(traits_.AutoPreviewFlag); }

    // Shows the preview, and its button unless it is automatic. Without a preview the dialog gives up that
    // width instead, and the listed controls keep their distance from its right edge.
    void ArrangePreview(std::initializer_list<int> rightAlignedIds = {});
    // For a preview that is an owner-drawn control. Not called once the dialog has ended.
    virtual void DrawPreview(HDC /*dc*/, const RECT& /*area*/) {}
    void RedrawPreview() const;
    // The host's image at the size that the preview shows it.
    PreviewPicture& Picture() { return picture_; }
    // Only once every edit shows a number, as for OK.
    virtual void OnClickedPreview();
    // A setting has changed. This one redraws an automatic preview.
    virtual void RequestPreview();

    template <typename Field>
    void Change(Field& field, std::type_identity_t<Field> value)
    {
        if (std::exchange(field, value) != value) RequestPreview();
    }

    // Makes a control a colour button that shows the field and stores the user's choice in it.
    void BindColorButton(int id, COLORREF& field);
    CQXColorPickerCtrl& ColorButton(int id) { return colorButtons_.at(id).Button; }
    // After the fields were changed by other means.
    void ReloadColorButtons();
    // The field has the new colour already.
    virtual void OnColorChanged(int /*id*/) { RequestPreview(); }

    NumberEdits& Numbers() { return numbers_; }
    // The user's typing has changed the field that the edit shows. This one redraws an automatic preview.
    virtual void OnNumberChanged(int /*editId*/) { RequestPreview(); }

    bool OnInitDialog() override;
    // These end the dialog with what the edits show stored; OK only once every edit shows a number, and then
    // after StoreOnOK.
    void OnOK() final;
    void OnCancel() override;
    // What waits for OK to be stored: the edits' numbers are in their fields already.
    virtual void StoreOnOK() {}
    bool HandleMessage(wnd::Message& message) override;
    bool IgnoresControls() const override { return numbers_.IsBusy() || CQXBaseDialog::IgnoresControls(); }
    // The host reads the record while the dialog waits, and what it puts there is then shown.
    void AskForHelp(UINT dlgFrom, int controlId) override;

private:
    struct BoundColorButton {
        CQXColorPickerCtrl Button;
        COLORREF* Field = nullptr;
    };

    int RunWithFlags(UINT uiFlags, KernelBitmap* image);
    // Shows what the host has changed since `before`, which then becomes the record as it is. Answers whether
    // there was anything.
    bool ShowHostChanges(std::vector<std::byte>& before);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnColorNotify(const ValueNotify& notify);

    OptionDialogTraits traits_;
    UINT uiFlags_ = 0;
    std::span<const std::byte> record_;
    // The record as it was before the help handler that is running, if one is.
    std::vector<std::byte>* beforeHelp_ = nullptr;
    int failure_ = RESULT_COMMON_DIALOG_FAILED;
    std::map<int, BoundColorButton> colorButtons_;
    PreviewPicture picture_;
    NumberEdits numbers_{*this, [this](int editId) { OnNumberChanged(editId); }};
};
