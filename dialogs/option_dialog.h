// What the five option dialogs have in common: the modal run and its result, the start-up, the preview's
// place and button, colour buttons that edit a field, and the refusal of a typed number.
#pragma once

#include "dialogs/controls/base_dialog.h"
#include "dialogs/controls/color_button.h"
#include "libraries/result_codes.h"
#include "platform/window/controls.h"

#include <windows.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

// A dialog's own ids and flag bits for what each of them has.
struct OptionDialogTraits {
    int TemplateId;
    UINT DlgFrom;
    int PreviewId;
    int PreviewButtonId;
    UINT ContextHelpFlag;
    UINT ShowPreviewFlag;
    UINT AutoPreviewFlag;
};

class OptionDialog : public CQXBaseDialog {
protected:
    OptionDialog(const OptionDialogTraits& traits, HWND parent);

    // Runs the dialog with a settings record's flags and help, and with the kernel's status callback off.
    // Answers RESULT_DIALOG_OK, RESULT_DIALOG_CANCEL, the code given to Fail, or RESULT_COMMON_DIALOG_FAILED.
    template <typename Params>
    int Run(const Params& params)
    {
        SetHelpCallback(params.HelpProc);
        SetHelpUserData(params.HelpUserData);
        return RunWithFlags(params.UIFlags);
    }

    // Arranges and fills the controls, none of which is listened to meanwhile. Any answer but RESULT_SUCCESS
    // fails the dialog before it shows. The focus then goes to the first control that takes it.
    virtual int InitControls() = 0;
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
    virtual void OnClickedPreview() { RedrawPreview(); }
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

    // Beeps, and gives the edit the focus with its text selected. The control that loses the focus to it is
    // not told, so that one refusal does not lead to another.
    void Refuse(int editId);
    // Refuses what was typed into an edit for a whole number. The Shape dialog first puts back the number
    // held.
    virtual void RefuseNumber(int editId) { Refuse(editId); }
    // For EN_KILLFOCUS: refuses what the edit shows unless ShowsAcceptedText, once the input that took the
    // focus from it has been handled, so that the click on OK that does so is not taken as well. The user
    // remains free to turn to another window or to Cancel, and the edit may have taken the focus back.
    void RequireNumber(int editId);
    // Whether the edit shows a number of its range.
    virtual bool ShowsAcceptedText(int editId) const;
    // Makes the refusals that RequireNumber has left waiting at once: for what is about to disable the edits.
    void RequireNumbersNow();
    // Whether the focus has gone to a place from which an edit that was left is not to take it back.
    bool IsLeavingFor(HWND focus) const;

    // An edit that shows a whole number of the range, which the field holds.
    void BindNumberEdit(int editId, int& field, wnd::Range range) { numberEdits_[editId] = {&field, range}; }
    // Puts the number held into the edit, without reporting the change.
    void ShowHeldNumber(int editId);
    // For EN_CHANGE: the number of its range that the edit shows. Nothing for the start of a number, which is
    // not taken yet, and nothing, with a refusal, for any other text.
    std::optional<int> TypedNumber(int editId);
    // For OK, which is to give the host the numbers that the user sees. Each edit that is shown and holds a
    // number of its range has it stored; a disabled one that does not is given the number held, and the first
    // enabled one is refused, when the answer is false.
    virtual bool TakeShownNumbers();

    bool OnInitDialog() override;
    // Ends the dialog once TakeShownNumbers agrees.
    void OnOK() override;
    bool HandleMessage(wnd::Message& message) override;

private:
    struct BoundColorButton {
        CQXColorPickerCtrl Button;
        COLORREF* Field = nullptr;
    };

    struct BoundNumber {
        int* Field;
        wnd::Range Range;
    };

    int RunWithFlags(UINT uiFlags);
    void OnLeftEdit(int editId);
    // Refuses what the edit shows, or gives it the number held when it is disabled, as the user then cannot
    // put it right. Answers whether it refused.
    bool PutRight(int editId);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnColorNotify(const ValueNotify& notify);

    OptionDialogTraits traits_;
    UINT uiFlags_ = 0;
    int failure_ = RESULT_COMMON_DIALOG_FAILED;
    std::map<int, BoundColorButton> colorButtons_;
    std::map<int, BoundNumber> numberEdits_;
};
