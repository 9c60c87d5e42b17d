// The colour picker: a colour model or a palette, the colour's numbers, its name, and its old and new look.
#pragma once

#include "dialogs/color_picker/color_list.h"
#include "dialogs/color_picker/color_swatch.h"
#include "dialogs/color_picker/model_kinds.h"
#include "dialogs/color_picker/picker_params.h"
#include "dialogs/color_picker/value_row.h"
#include "dialogs/controls/bitmap_button.h"
#include "dialogs/kit/base_dialog.h"
#include "dialogs/kit/dialog_units.h"
#include "libraries/kernel/owners.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

// DoModal answers IDOK or IDCANCEL, or RESULT_COMMON_DIALOG_FAILED unless SetParams has succeeded.
class CQXColorPickerDlg final : public CQXBaseDialog {
public:
    explicit CQXColorPickerDlg(HWND parent);

    // RESULT_COLOR_NOT_READY when the flags ask for a model or a display that the dialog kit does not offer.
    int SetParams(const ColorPickerParams& params);
    // Writes the colour, the model and the display.
    void GetResult(ColorPickerParams& params) const;

private:
    struct Model {
        const ModelKind* Kind;
        std::unique_ptr<CQXColorModel> Control;
    };

    void DoDataExchange(wnd::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool CreateModels();
    bool CreateColorList();
    void FillDisplayCombo();
    const ValueDisplay& StartingDisplay() const;
    void ShowParts();
    void RecenterButtons();

    bool HandleMessage(wnd::Message& message) override;
    void OnColorPicked();
    void OnValueChanged();
    void OnSelChangeDisplay();
    void OnDisplayCommand(int command);
    void OnModelCommand(int command);
    void OnModelButton();
    void OnRButtonUp();
    void ShowContextMenu();

    ColorRecord CurrentColor() const;
    // The list, which cannot show a typed colour, is left without a selection.
    void SetModelColor(const ColorRecord& color);
    void ShowDisplay(const ValueDisplay& display);
    void UpdateNewColor();

    bool HasFlag(UINT flags) const { return (params_.Flags & flags) != 0; }
    UINT CurrentModelFlag() const { return CurrentModel ? CurrentModel->Kind->Flag : 0; }
    const ValueDisplay& SelectedDisplay() const;
    wnd::ComboBox DisplayCombo() const;

    // First, so that it outlasts the models.
    krn::ScopedNoProgress SavedStatusCallback;
    // The models and the value fields each size themselves in dialog units, and one hidden dialog takes
    // longer to make than a model to render.
    DluMeasurement dluMeasurement_;
    ColorPickerParams params_;
    bool ParamsAccepted = false;
    gdi::Palette ListPalette; // only in palette mode

    std::vector<Model> models_;
    const Model* CurrentModel = nullptr; // none in palette mode, or when the kit offers none
    // The colour as given or typed, which no model's own space may hold exactly, until a model or the list
    // picks another. Without a model or a list it is the only colour. A display only shows it: its numbers
    // become the colour when the user changes one of them.
    std::optional<ColorRecord> heldColor_;
    const ValueDisplay* startingDisplay_ = &ValueDisplays().front();

    CQXColorListCtrl ColorList;
    CQXBitmapButton ModelButton;
    ValueRow ValueFields;
    ColorSwatch oldSwatch_;
    ColorSwatch newSwatch_;
};
