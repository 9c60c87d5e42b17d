// The Text dialog's controls: their texts, the flags that show them and the styles that enable them.
#pragma once

#include "dialogs/kit/control_layout.h"
#include "dialogs/kit/kit_texts.h"
#include "dialogs/ui_flags.h"
#include "engine/text_painter.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "resources/text_dialog_ids.h"

#include <windows.h>

namespace text_controls {

// A control without a row here, such as the browse button, gets no text from this table.
inline constexpr ControlText kTexts[] = {
    {IDC_TEXT_SAMPLE_LABEL, IDS_TEXT_SAMPLE},
    {IDC_TEXT_STYLE_LABEL, IDS_TEXT_STYLE},
    {IDC_TEXT_COLOR_LABEL, IDS_TEXT_COLOR},
    {IDC_TEXT_BORDER_COLOR_LABEL, IDS_TEXT_BORDER_COLOR},
    {IDC_TEXT_ALIGNMENT_LABEL, IDS_TEXT_ALIGNMENT},
    {IDC_TEXT_WORD_WRAP, IDS_TEXT_WORD_WRAP},
    {IDC_TEXT_ANGLE_LABEL, IDS_TEXT_ANGLE},
    {IDC_TEXT_FONT, IDS_TEXT_FONT},
    {IDC_TEXT_USE_IMAGE, IDS_TEXT_FOREGROUND_IMAGE},
    {IDC_TEXT_SHADOW_BOX, IDS_TEXT_SHADOW},
    {IDC_TEXT_SHADOW_COLOR_LABEL, IDS_TEXT_SHADOW_COLOR},
    {IDC_TEXT_SHADOW_X_LABEL, IDS_TEXT_SHADOW_X},
    {IDC_TEXT_SHADOW_Y_LABEL, IDS_TEXT_SHADOW_Y},
    {IDC_TEXT_PREVIEW_BUTTON, IDS_TEXT_PREVIEW},
};

// The table serves twice: InitControls passes it with the host's flags to show controls, and
// EnableControls passes it with the flags that the current style needs. A change to a row in
// kStyleDependentGroups therefore touches both.
inline constexpr ControlGroup kGroups[] = {
    {TEXT_SAMPLETEXT, {IDC_TEXT_SAMPLE_LABEL, IDC_TEXT_SAMPLE}},
    {TEXT_STYLE, {IDC_TEXT_STYLE_LABEL, IDC_TEXT_STYLE}},
    {TEXT_COLOR, {IDC_TEXT_COLOR_LABEL, IDC_TEXT_COLOR}},
    {TEXT_BORDERCOLOR, {IDC_TEXT_BORDER_COLOR_LABEL, IDC_TEXT_BORDER_COLOR}},
    {TEXT_ALIGN, {IDC_TEXT_ALIGNMENT_LABEL, IDC_TEXT_HORIZONTAL, IDC_TEXT_VERTICAL}},
    {TEXT_WORDWRAP, {IDC_TEXT_WORD_WRAP}},
    {TEXT_ANGLE, {IDC_TEXT_ANGLE_LABEL, IDC_TEXT_ANGLE}},
    {TEXT_FONT, {IDC_TEXT_FONT}},
    {TEXT_FOREIMAGE, {IDC_TEXT_USE_IMAGE, IDC_TEXT_BROWSE}},
    {TEXT_SHADOWCOLOR | TEXT_SHADOW_X_Y, {IDC_TEXT_SHADOW_BOX}},
    {TEXT_SHADOWCOLOR, {IDC_TEXT_SHADOW_COLOR, IDC_TEXT_SHADOW_COLOR_LABEL}},
    {TEXT_SHADOW_X_Y,
     {IDC_TEXT_SHADOW_X_LABEL, IDC_TEXT_SHADOW_X, IDC_TEXT_SHADOW_Y_LABEL, IDC_TEXT_SHADOW_Y}},
};

// The groups whose controls a style may leave without a use.
inline constexpr UINT kStyleDependentGroups = TEXT_BORDERCOLOR | TEXT_SHADOWCOLOR | TEXT_SHADOW_X_Y;

// Each relief is followed by its deeper form.
inline constexpr StyleItem kStyleItems[] = {
    {IDS_TEXT_STYLE_FIRST, 0},      {IDS_TEXT_STYLE_FIRST + 1, 1},  {IDS_TEXT_STYLE_FIRST + 2, 8},
    {IDS_TEXT_STYLE_FIRST + 3, 2},  {IDS_TEXT_STYLE_FIRST + 4, 9},  {IDS_TEXT_STYLE_FIRST + 5, 3},
    {IDS_TEXT_STYLE_FIRST + 6, 10}, {IDS_TEXT_STYLE_FIRST + 7, 4},  {IDS_TEXT_STYLE_FIRST + 8, 11},
    {IDS_TEXT_STYLE_FIRST + 9, 5},  {IDS_TEXT_STYLE_FIRST + 10, 6}, {IDS_TEXT_STYLE_FIRST + 11, 7},
};

// These values and those of kVerticalItems lie under separate masks, so one choice from each can
// be joined with OR into a single alignment.
inline constexpr StyleItem kHorizontalItems[] = {
    {IDS_TEXT_HORIZONTAL_FIRST, EFX_TEXT_LEFT},
    {IDS_TEXT_HORIZONTAL_FIRST + 1, EFX_TEXT_HCENTER},
    {IDS_TEXT_HORIZONTAL_FIRST + 2, EFX_TEXT_RIGHT},
};

inline constexpr StyleItem kVerticalItems[] = {
    {IDS_TEXT_VERTICAL_FIRST, EFX_TEXT_TOP},
    {IDS_TEXT_VERTICAL_FIRST + 1, EFX_TEXT_VCENTER},
    {IDS_TEXT_VERTICAL_FIRST + 2, EFX_TEXT_BOTTOM},
};

// The settings that a style has a use for.
struct StyleNeeds {
    // The record's HiliteColor, which the dialog offers as the border colour.
    bool HiliteColor = false;
    bool ShadowColor = false;
    bool ShadowDepth = false;

    // Those of kStyleDependentGroups that show them.
    constexpr UINT Groups() const
    {
        // Style 9, for example, needs both colours but no offsets, which gives TEXT_BORDERCOLOR |
        // TEXT_SHADOWCOLOR.
        return (HiliteColor ? TEXT_BORDERCOLOR : 0) | (ShadowColor ? TEXT_SHADOWCOLOR : 0) |
               (ShadowDepth ? TEXT_SHADOW_X_Y : 0);
    }
};

// Takes the style number stored in the record, not the position in the list: the third entry of
// kStyleItems is style 8. The deeper form of a relief is its number plus 7 and needs the same
// settings, so 1 goes with 8 and 4 with 11.
constexpr StyleNeeds NeedsOf(int style)
{
    switch (style) {
    case 1:
    case 3:
    case 8:
    case 10: return {.HiliteColor = true};
    case 2:
    case 4:
    case 9:
    case 11: return {.HiliteColor = true, .ShadowColor = true};
    // A style with offsets has to have a shadow colour as well, because EnableControls lets the
    // shadow's box follow the colour. A new style with ShadowDepth alone would break that.
    case 5:
    case 6: return {.ShadowColor = true, .ShadowDepth = true};
    case 7: return {.HiliteColor = true, .ShadowColor = true, .ShadowDepth = true};
    // Style 0 and numbers outside 1 to 11 use none of the three settings, so Groups() answers 0
    // for them.
    default: return {};
    }
}

} // namespace text_controls
