// How the colour picker opens: its controls are made, filled, and shown as its flags ask.
#include "dialogs/color_picker/picker_dialog.h"
#include "dialogs/kit/control_layout.h"
#include "dialogs/kit/kit_texts.h"
#include "platform/gdi/palettes.h"
#include "resources/color_picker_ids.h"

namespace {

constexpr ControlText kTexts[] = {{IDC_PICKER_NAME_LABEL, IDS_PICKER_NAME}};

struct OptionalPart {
    UINT Flags; // any one of them shows it
    int Id;
};

// The model button, the value fields and the help button are not listed, since ShowParts decides
// on them by other means than an item and its flags alone.
constexpr OptionalPart kOptionalParts[] = {
    {COLORPICKER_SHOW_OLDCOLOR, IDC_PICKER_OLD_COLOR}, {COLORPICKER_SHOW_NEWCOLOR, IDC_PICKER_NEW_COLOR},
    {COLORPICKER_SHOW_NAME, IDC_PICKER_NAME_LABEL},    {COLORPICKER_SHOW_NAME, IDC_PICKER_NAME},
    {COLORPICKER_ALL_MODELS, IDC_PICKER_MODEL_AREA},   {COLORPICKER_ALL_DISPLAYS, IDC_PICKER_DISPLAY},
};

} // namespace

void CQXColorPickerDlg::DoDataExchange(wnd::DataExchange& exchange)
{
    exchange.Control(IDC_PICKER_MODEL_BUTTON, ModelButton);
    exchange.Control(IDC_PICKER_OLD_COLOR, oldSwatch_);
    exchange.Control(IDC_PICKER_NEW_COLOR, newSwatch_);
    // The fields get their display and colour before they are bound.
    ValueFields.Preset(StartingDisplay(), CurrentColor());
    ValueFields.Bind(exchange);
}

// Unlike the option dialogs, the picker does not ask whether the kit is ready.
bool CQXColorPickerDlg::OnInitDialog()
{
    // Lasts until the function returns, so it covers the filling of the controls as well as their
    // creation.
    const auto quiet = IgnoreControls();
    SetKitTexts(*this, IDS_PICKER_CAPTION, kTexts);
    SetFontOnChildren(Handle(), DkGetDialogFont());
    // SetParams must have succeeded before the dialog opens. It also settles the choice here: a
    // palette with entries leads to the list, anything else to the models.
    if (!ParamsAccepted || !(ListPalette ? CreateColorList() : CreateModels())) {
        End(RESULT_COMMON_DIALOG_FAILED);
        return true;
    }

    ModelButton.SetSeparator(false);
    ModelButton.SetStyleFlags(BITMAPBUTTON_STYLE_DROPDOWN | BITMAPBUTTON_STYLE_ALTARROW, true);
    FillDisplayCombo();
    // In palette mode CurrentColor reads the list's selection, so the list must be filled by now.
    // In model mode it is still the colour that SetParams holds.
    ValueFields.SetDisplay(*this, StartingDisplay(), CurrentColor());
    // This is the colour as given, even in palette mode, where the new swatch shows the nearest
    // entry instead.
    oldSwatch_.SetColor(ColorRefOf(RgbOf(params_.Color)));
    UpdateNewColor();
    ShowParts();
    // Without a help callback the help button is hidden, and the other two take the middle.
    if (!GetHelpCallback()) RecenterButtons();
    return true;
}

bool CQXColorPickerDlg::CreateModels()
{
    const RECT area = Item(IDC_PICKER_MODEL_AREA).Bounds();
    // All models get the same area and lie on top of each other. CurrentModel points into models_,
    // so the vector must not grow or be reordered once it is set. With no models at all the loop
    // does nothing and the dialog still opens.
    for (const Model& model : models_) {
        // Those that do not show are made hidden: hiding each afterwards would cost a trip to the window
        // server.
        if (!model.Control->CreateCtrlWindow(area, Handle(), model.Kind->ControlId, params_.Color,
                                             &model == CurrentModel))
            return false;
    }
    return true;
}

bool CQXColorPickerDlg::CreateColorList()
{
    const RECT area = Item(IDC_PICKER_MODEL_AREA).Bounds();
    if (!ColorList.CreateCtrlWindow("Image Colors", area, Handle(), IDC_PICKER_LIST)) return false;
    ColorList.EnableDragReorder(false);
    ColorList.EnableMultiSelect(false);
    // Each colour is added at the end, so a place in the list equals the palette's index, which
    // the selection below relies on.
    for (const COLORREF color : gdi::ColorsOf(ListPalette.get()))
        ColorList.InsertColor(color, ColorList.GetColorCount());
    // The given colour need not be in the palette: with only black and white there, a dark grey
    // selects black.
    ColorList.SelectColor(static_cast<int>(GetNearestPaletteIndex(ListPalette.get(), params_.Color)));
    ValueFields.SetReadOnly();
    return true;
}

void CQXColorPickerDlg::FillDisplayCombo()
{
    const wnd::ComboBox list = DisplayCombo();
    // Each item carries its display's kind, by which it is later found and selected, so its
    // position does not matter when some displays are left out.
    for (const ValueDisplay& display : ValueDisplays())
        if (HasFlag(display.Flag))
            list.Add(DlgLoadKitString(display.StringId), static_cast<LPARAM>(display.Kind));
    if (HasFlag(COLORPICKER_ALL_DISPLAYS)) list.SelectData(static_cast<LPARAM>(StartingDisplay().Kind));
}

// The one asked for among those allowed, or else the first allowed; with none allowed, the starting model's.
const ValueDisplay& CQXColorPickerDlg::StartingDisplay() const
{
    if (!HasFlag(COLORPICKER_ALL_DISPLAYS)) return *startingDisplay_;
    const ValueDisplay* first = nullptr;
    for (const ValueDisplay& display : ValueDisplays()) {
        if (!HasFlag(display.Flag)) continue;
        if (display.Flag == params_.DisplayFlag) return display;
        if (!first) first = &display;
    }
    // Not null as long as every display flag has its entry in ValueDisplays; a new flag needs one
    // too.
    return *first;
}

void CQXColorPickerDlg::ShowParts()
{
    for (const OptionalPart& part : kOptionalParts)
        Item(part.Id).Show(HasFlag(part.Flags));
    // Palette mode has no current model, and so no use for the button, whatever the flags allow.
    ModelButton.Show(HasFlag(COLORPICKER_ALL_MODELS) && CurrentModel);
    ValueFields.Show(HasFlag(COLORPICKER_ALL_DISPLAYS));
    Item(IDHELP).Show(GetHelpCallback() != nullptr);
    SetExStyle(WS_EX_CONTEXTHELP, HasFlag(COLORPICKER_SHOW_CONTEXTHELP));
}

// Moves both buttons by one shift, which keeps the gap between them. In a client area 400 wide,
// with OK starting at 150 and Cancel ending at 390, the width is 240 and the shift 80 - 150 = -70,
// so they end up from 80 to 320.
void CQXColorPickerDlg::RecenterButtons()
{
    const int left = Item(IDOK).Bounds().left;
    const int width = Item(IDCANCEL).Bounds().right - left;
    const int shift = (gdi::Width(ClientRect()) - width) / 2 - left;
    DlgMoveControl(*this, IDOK, shift, 0);
    DlgMoveControl(*this, IDCANCEL, shift, 0);
}
