// What goes into the colour picker and comes out, and how its parts stay in step. Its layout has a file of
// its own.
#include "dialogs/color_picker/picker_dialog.h"

#include "dialogs/color_picker/models/muted_notifications.h"
#include "dialogs/color_picker/picker_menus.h"
#include "platform/gdi/palettes.h"
#include "resources/color_picker_ids.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr wnd::IdRange kModelIds{IDC_PICKER_HSB_HUE, IDC_PICKER_LAB};
constexpr wnd::IdRange kFieldIds{IDC_PICKER_FIELD_1, IDC_PICKER_FIELD_4};

// Empty for a colour without a name; nothing when the kit fails to give it.
std::optional<std::string> NameOf(COLORREF color)
{
    std::string name(std::max(DkGetColorNameLength(color), 0), '\0');
    if (!name.empty() && DkGetColorName(color, name.data()) != RESULT_SUCCESS) return std::nullopt;
    return name;
}

} // namespace

CQXColorPickerDlg::CQXColorPickerDlg(HWND parent) : CQXBaseDialog(IDD_PICKER, parent, DLG_FROM_COLORPICKER)
{
    const UINT offered = OfferedPickerFlags();
    for (const ModelKind& kind : ModelKinds())
        if (offered & kind.Flag) models_.push_back({&kind, kind.Make()});
    if (models_.empty()) return;
    CurrentModel = &models_.back();
    startingDisplay_ = &DisplayWith(&ValueDisplay::Flag, CurrentModel->Kind->DisplayFlag);
}

int CQXColorPickerDlg::SetParams(const ColorPickerParams& params)
{
    const UINT requested = params.Flags & (COLORPICKER_ALL_MODELS | COLORPICKER_ALL_DISPLAYS);
    ParamsAccepted = (requested & ~OfferedPickerFlags()) == 0;
    if (!ParamsAccepted) return RESULT_COLOR_NOT_READY;

    params_ = params;
    heldColor_ = RgbOf(params.Color);
    const UINT starting = StartingModel(params.ModelFlag, params.Flags);
    for (const Model& model : models_)
        if (model.Kind->Flag == starting) CurrentModel = &model;
    if (const auto colors = gdi::ColorsOf(params.Palette); !colors.empty()) {
        ListPalette = gdi::PaletteOf(colors);
        if (ListPalette) {
            CurrentModel = nullptr;
            heldColor_.reset();
        }
    }
    return RESULT_SUCCESS;
}

void CQXColorPickerDlg::GetResult(ColorPickerParams& params) const
{
    // The picker reads only the low three bytes of the host's colour, so one that still reads the same goes
    // back as the host gave it, with any flag in its high byte such as that of a palette's index.
    const COLORREF shown = ColorRefOf(CurrentColor());
    params.Color = shown == ColorRefOf(RgbOf(params_.Color)) ? params_.Color : shown;
    params.DisplayFlag = ValueFields.Display().Flag;
    if (CurrentModel)
        params.ModelFlag = CurrentModelFlag();
    else
        params.ModelFlag = ListPalette ? COLORPICKER_FROM_PALETTE : params_.ModelFlag;
}

bool CQXColorPickerDlg::HandleMessage(wnd::Message& message)
{
    // Enter and OK end the dialog without the field being typed in losing the focus, which would have clamped
    // its number: that is done first. A menu's command leaves the text as typed until the field is left,
    // since the colour that it works on is already the one that leaving will give.
    if (message.Id == WM_COMMAND && LOWORD(message.WParam) == IDOK) ValueFields.SettleValues();

    using Picker = CQXColorPickerDlg;
    return wnd::Dispatch(
               *this, message, wnd::OnNotify(kModelIds, COLORMODEL_COLORCHANGE, &Picker::OnColorPicked),
               wnd::OnNotify(IDC_PICKER_LIST, COLORLIST_SELCHANGE, &Picker::OnColorPicked),
               wnd::OnNotify(kFieldIds, VALUECOMBO_CHANGE, &Picker::OnValueChanged),
               wnd::OnCommand(IDC_PICKER_DISPLAY, CBN_SELCHANGE, &Picker::OnSelChangeDisplay),
               wnd::OnClicked({IDM_DISPLAY_RGB, IDM_DISPLAY_HLS}, &Picker::OnDisplayCommand),
               wnd::OnClicked({IDM_MODEL_HSB_HUE, IDM_MODEL_LAB}, &Picker::OnModelCommand),
               wnd::OnClicked({IDM_CONTEXT_HSB_HUE, IDM_CONTEXT_LAB}, &Picker::OnModelCommand),
               wnd::OnNotify(IDC_PICKER_MODEL_BUTTON, BITMAPBUTTON_DROPDOWN, &Picker::OnModelButton),
               wnd::OnNotify(kModelIds, COLORMODEL_RBUTTONUP, &Picker::ShowContextMenu),
               wnd::OnNotify(IDC_PICKER_LIST, COLORLIST_RBUTTONUP, &Picker::ShowContextMenu),
               wnd::On<WM_RBUTTONUP>(&Picker::OnRButtonUp)) ||
           CQXBaseDialog::HandleMessage(message);
}

void CQXColorPickerDlg::OnColorPicked()
{
    heldColor_.reset();
    ValueFields.SetColor(CurrentColor());
    UpdateNewColor();
}

void CQXColorPickerDlg::OnValueChanged()
{
    const ColorRecord typed = ValueFields.GetColor();
    SetModelColor(typed);
    heldColor_ = typed;
    UpdateNewColor();
}

void CQXColorPickerDlg::OnSelChangeDisplay() { ShowDisplay(SelectedDisplay()); }

// The list has no item for a display that the caller did not allow, and then keeps its selection.
void CQXColorPickerDlg::OnDisplayCommand(int command)
{
    const ValueDisplay& display = DisplayWith(&ValueDisplay::Command, command);
    DisplayCombo().SelectData(static_cast<LPARAM>(display.Kind));
    ShowDisplay(display);
}

void CQXColorPickerDlg::OnModelCommand(int command)
{
    const auto chosen = std::ranges::find_if(models_, [command](const Model& model) {
        return model.Kind->ButtonCommand == command || model.Kind->ContextCommand == command;
    });
    if (!CurrentModel || chosen == models_.end()) return;
    // The colour stays, whatever the new model's space makes of it, and whatever the display shows of it.
    const ColorRecord color = CurrentColor();
    CurrentModel->Control->Show(false);
    CurrentModel = &*chosen;
    SetModelColor(color);
    heldColor_ = color;
    CurrentModel->Control->Show();
}

void CQXColorPickerDlg::OnModelButton()
{
    const RECT button = ModelButton.ScreenRect();
    ModelButtonMenu(params_.Flags, CurrentModelFlag()).Track(Handle(), {button.right, button.top});
}

void CQXColorPickerDlg::OnRButtonUp()
{
    ShowContextMenu();
    Default();
}

void CQXColorPickerDlg::ShowContextMenu()
{
    POINT pointer{};
    GetCursorPos(&pointer);
    ContextMenu(CurrentModelFlag(), ValueFields.Display().Flag).Track(Handle(), pointer);
}

ColorRecord CQXColorPickerDlg::CurrentColor() const
{
    if (heldColor_) return *heldColor_;
    if (CurrentModel) return CurrentModel->Control->GetColor();
    const std::vector<int>& selection = ColorList.GetSelection();
    return selection.empty() ? RgbColor{} : RgbOf(*ColorList.GetColorAt(selection.front()));
}

void CQXColorPickerDlg::SetModelColor(const ColorRecord& color)
{
    if (CurrentModel) {
        // Its report would overwrite the colour held, with what has been through two conversions.
        CQXColorModel& model = *CurrentModel->Control;
        const auto muted = MuteNotifications(model);
        model.SetColor(color);
    } else if (ListPalette) {
        ColorList.SelectColor(CQXColorListCtrl::kNoSelection);
    }
}

void CQXColorPickerDlg::ShowDisplay(const ValueDisplay& display)
{
    if (&display != &ValueFields.Display()) ValueFields.SetDisplay(*this, display, CurrentColor());
}

void CQXColorPickerDlg::UpdateNewColor()
{
    const COLORREF color = ColorRefOf(CurrentColor());
    newSwatch_.SetColor(color);
    if (const auto name = NameOf(color)) Item(IDC_PICKER_NAME).SetText(*name);
}

const ValueDisplay& CQXColorPickerDlg::SelectedDisplay() const
{
    return DisplayWith(&ValueDisplay::Kind, static_cast<DisplayKind>(DisplayCombo().SelectedData()));
}

wnd::ComboBox CQXColorPickerDlg::DisplayCombo() const { return Item<wnd::ComboBox>(IDC_PICKER_DISPLAY); }
