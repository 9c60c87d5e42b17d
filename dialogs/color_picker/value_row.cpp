/*
 * Shows one colour in four number fields and reads it back from them, through the conversion
 * functions of the current display. Preset can supply the numbers before the fields have windows,
 * and Bind ties the fields to the dialog's controls. SetDisplay stores the display that GetColor
 * and SetColor then use. Changes made by the program are muted, so that the parent does not take
 * them for the user's.
 */
#include "dialogs/color_picker/value_row.h"

#include "resources/color_picker_ids.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kLabelIds[kValueCount] = {IDC_PICKER_LABEL_1, IDC_PICKER_LABEL_2, IDC_PICKER_LABEL_3,
                                        IDC_PICKER_LABEL_4};

} // namespace

// The return type is deduced, so this definition must stay above the functions that call it.
auto ValueRow::Mute() { return MuteNotifications(*this); }

void ValueRow::Preset(const ValueDisplay& display, const ColorRecord& color)
{
    // Must run before the fields get their windows, as a field with a window ignores Preset. The
    // display is not stored here.
    const ColorValues values = display.ValuesOf(color);
    for (int index = 0; index < kValueCount; ++index)
        fields_[index].Preset(display.Components[index].Range(), values[index]);
}

void ValueRow::Bind(wnd::DataExchange& exchange)
{
    // The field ids must be consecutive, here and in SetDisplay.
    for (int index = 0; index < kValueCount; ++index)
        exchange.Control(IDC_PICKER_FIELD_1 + index, fields_[index]);
}

void ValueRow::Show(bool show) const
{
    for (int index = 0; index < kValueCount; ++index) {
        Label(index).Show(show);
        fields_[index].Show(show);
    }
}

void ValueRow::SetDisplay(const wnd::Dialog& dialog, const ValueDisplay& display, const ColorRecord& color)
{
    display_ = &display;
    // While the loop below runs, some fields still hold numbers of the old display; a parent that
    // answered a change with GetColor would get a mixture.
    const auto muted = Mute();
    std::vector<int> unused;
    std::vector<int> used;
    for (int index = 0; index < kValueCount; ++index)
        (display.Components[index].Label && !readOnly_ ? used : unused).push_back(IDC_PICKER_FIELD_1 + index);
    dialog.EnableGroup(unused, false);
    dialog.EnableGroup(used, true);
    const ColorValues values = display.ValuesOf(color);
    for (int index = 0; index < kValueCount; ++index) {
        const DisplayComponent& component = display.Components[index];
        fields_[index].SetValueRange(component.Range(), values[index]);
        Label(index).SetText(component.Label ? component.Label : "");
    }
}

ColorRecord ValueRow::GetColor() const
{
    ColorValues values{};
    // Takes the settled numbers, not the typed ones, because ColorOf needs values in range: 300
    // typed in a field of 0 to 255 counts as 255, and an empty one as its minimum.
    std::ranges::transform(fields_, values.begin(), &CQXValueCombo::SettledValue);
    return display_->ColorOf(values);
}

void ValueRow::SetColor(const ColorRecord& color)
{
    const auto muted = Mute();
    const ColorValues values = display_->ValuesOf(color);
    for (int index = 0; index < kValueCount; ++index)
        fields_[index].SetValue(values[index]);
}

void ValueRow::SettleValues()
{
    // Nothing is muted here, so a field whose number changes in settling can report it.
    for (CQXValueCombo& field : fields_)
        field.SettleValue();
}

wnd::WindowRef ValueRow::Label(int index) const { return fields_[index].Parent().Item(kLabelIds[index]); }

void ValueRow::SetNotifyFlags(UINT flags)
{
    // Replaces all of a field's flags, so the caller must pass those that are to stay.
    for (CQXValueCombo& field : fields_)
        field.SetNotifyFlags(flags);
}
