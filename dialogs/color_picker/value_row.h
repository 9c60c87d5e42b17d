// The picker's four value fields with their labels, which show a colour in one of the displays.
#pragma once

#include "dialogs/color_picker/value_displays.h"
#include "dialogs/color_picker/value_field.h"
#include "platform/window/data_exchange.h"
#include "platform/window/dialog.h"

#include <array>

// Only the user's changes are notified, and those made with a spin only at its release.
class ValueRow {
public:
    // Before Bind, the display that the row will start with, which saves each field a change of its text.
    void Preset(const ValueDisplay& display, const ColorRecord& color);
    void Bind(wnd::DataExchange& exchange);
    void Show(bool show) const;
    // The fields are disabled from the next display on.
    void SetReadOnly() { readOnly_ = true; }

    const ValueDisplay& Display() const { return *display_; }
    // The dialog is the fields' own, which disables those without a use.
    void SetDisplay(const wnd::Dialog& dialog, const ValueDisplay& display, const ColorRecord& color);

    // What leaving each field would make of its text: a number beyond its range is the nearer bound, and an
    // empty field the minimum.
    ColorRecord GetColor() const;
    void SetColor(const ColorRecord& color);
    // Puts each number typed beyond its range at the nearer bound, the minimum into an empty field and the
    // number read into any other, as leaving the field does. A number that moves is reported as a change.
    void SettleValues();

    // For MuteNotifications. The fields all carry the same flags.
    UINT GetNotifyFlags() const { return fields_.front().GetNotifyFlags(); }
    void SetNotifyFlags(UINT flags);

private:
    wnd::WindowRef Label(int index) const;
    [[nodiscard]] auto Mute();

    std::array<CQXValueCombo, kValueCount> fields_;
    const ValueDisplay* display_ = &ValueDisplays().front();
    bool readOnly_ = false;
};
