// The Shape dialog's controls: their texts, the flags that show them and the settings that they edit.
#pragma once

#include "dialogs/dialog_params.h"
#include "dialogs/frame/style_tree.h"
#include "dialogs/kit/control_layout.h"
#include "dialogs/kit/kit_texts.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "resources/shape_dialog_ids.h"

#include <windows.h>

#include <span>

namespace shape_controls {

// LoadKitTexts hands these pairs of control and string ids to SetKitTexts. The tree, the lists,
// the number fields, the colour buttons and the browse button have no row, so their texts do not
// come from here.
inline constexpr ControlText kTexts[] = {
    {IDC_SHAPE_TREE_LABEL, IDS_SHAPE_STYLE},
    {IDC_SHAPE_BACK_STYLE_LABEL, IDS_SHAPE_BACK_STYLE},
    {IDC_SHAPE_FILL_STYLE_LABEL, IDS_SHAPE_FILL_STYLE},
    {IDC_SHAPE_FORE_COLOR_LABEL, IDS_SHAPE_FORE_COLOR},
    {IDC_SHAPE_BACK_COLOR_LABEL, IDS_SHAPE_BACK_COLOR},
    {IDC_SHAPE_BORDER_STYLE_LABEL, IDS_SHAPE_BORDER_STYLE},
    {IDC_SHAPE_BORDER_COLOR_LABEL, IDS_SHAPE_BORDER_COLOR},
    {IDC_SHAPE_BORDER_WIDTH_LABEL, IDS_SHAPE_BORDER_WIDTH},
    {IDC_SHAPE_INNER_STYLE_LABEL, IDS_SHAPE_INNER_STYLE},
    {IDC_SHAPE_INNER_HILITE_LABEL, IDS_SHAPE_INNER_HILITE},
    {IDC_SHAPE_INNER_SHADOW_LABEL, IDS_SHAPE_INNER_SHADOW},
    {IDC_SHAPE_INNER_WIDTH_LABEL, IDS_SHAPE_INNER_WIDTH},
    {IDC_SHAPE_OUTER_STYLE_LABEL, IDS_SHAPE_OUTER_STYLE},
    {IDC_SHAPE_OUTER_HILITE_LABEL, IDS_SHAPE_OUTER_HILITE},
    {IDC_SHAPE_OUTER_SHADOW_LABEL, IDS_SHAPE_OUTER_SHADOW},
    {IDC_SHAPE_OUTER_WIDTH_LABEL, IDS_SHAPE_OUTER_WIDTH},
    {IDC_SHAPE_SHADOW_BOX, IDS_SHAPE_SHADOW},
    {IDC_SHAPE_SHADOW_COLOR_LABEL, IDS_SHAPE_SHADOW_COLOR},
    {IDC_SHAPE_SHADOW_X_LABEL, IDS_SHAPE_SHADOW_X},
    {IDC_SHAPE_SHADOW_Y_LABEL, IDS_SHAPE_SHADOW_Y},
    {IDC_SHAPE_PREVIEW_BUTTON, IDS_SHAPE_PREVIEW},
};

// Each row names a flag and the controls that go with it, a label before its control. More than
// looks hangs on a row: WriteBackShown copies a setting to the host's record only while its
// control is shown, so moving a control to another flag also changes when the host gets its value.
// The browse button is in no row, because InitControls shows it on a condition of its own.
inline constexpr ControlGroup kGroups[] = {
    {SHAPE_BACKSTYLE, {IDC_SHAPE_BACK_STYLE_LABEL, IDC_SHAPE_BACK_STYLE}},
    {SHAPE_FILLSTYLE, {IDC_SHAPE_FILL_STYLE_LABEL, IDC_SHAPE_FILL_STYLE}},
    {SHAPE_FORE_BACK_COLOR,
     {IDC_SHAPE_FORE_COLOR_LABEL, IDC_SHAPE_FORE_COLOR, IDC_SHAPE_BACK_COLOR_LABEL, IDC_SHAPE_BACK_COLOR}},
    {SHAPE_BORDERSTYLE, {IDC_SHAPE_BORDER_STYLE_LABEL, IDC_SHAPE_BORDER_STYLE}},
    {SHAPE_BORDERCOLOR, {IDC_SHAPE_BORDER_COLOR_LABEL, IDC_SHAPE_BORDER_COLOR}},
    {SHAPE_BORDERWIDTH, {IDC_SHAPE_BORDER_WIDTH_LABEL, IDC_SHAPE_BORDER_WIDTH}},
    {SHAPE_INNERSTYLE, {IDC_SHAPE_INNER_STYLE_LABEL, IDC_SHAPE_INNER_STYLE}},
    {SHAPE_INNER_HILITE_SHADOW,
     {IDC_SHAPE_INNER_HILITE_LABEL, IDC_SHAPE_INNER_HILITE, IDC_SHAPE_INNER_SHADOW_LABEL,
      IDC_SHAPE_INNER_SHADOW}},
    {SHAPE_INNERWIDTH, {IDC_SHAPE_INNER_WIDTH_LABEL, IDC_SHAPE_INNER_WIDTH}},
    {SHAPE_OUTERSTYLE, {IDC_SHAPE_OUTER_STYLE_LABEL, IDC_SHAPE_OUTER_STYLE}},
    {SHAPE_OUTER_HILITE_SHADOW,
     {IDC_SHAPE_OUTER_HILITE_LABEL, IDC_SHAPE_OUTER_HILITE, IDC_SHAPE_OUTER_SHADOW_LABEL,
      IDC_SHAPE_OUTER_SHADOW}},
    {SHAPE_OUTERWIDTH, {IDC_SHAPE_OUTER_WIDTH_LABEL, IDC_SHAPE_OUTER_WIDTH}},
    // These two start at their common box, so nothing moves within it.
    {SHAPE_SHADOWCOLOR, {IDC_SHAPE_SHADOW_BOX, IDC_SHAPE_SHADOW_COLOR_LABEL, IDC_SHAPE_SHADOW_COLOR}},
    {SHAPE_SHADOW_X_Y,
     {IDC_SHAPE_SHADOW_BOX, IDC_SHAPE_SHADOW_X_LABEL, IDC_SHAPE_SHADOW_X, IDC_SHAPE_SHADOW_Y_LABEL,
      IDC_SHAPE_SHADOW_Y}},
};

// A row holds a class's text, its flag, its first and last style number and the text that its
// styles start from. The ranges do not overlap, and each starts at a thousand times the row's
// place, counted from one: 5003 lies in 5000 to 5011 and so belongs to the fifth row, the
// triangles. Three rows add a second text and the style it starts at: the circle is plain at 7000,
// and its pie texts begin at 7001.
inline constexpr ClassTableEntry ShapeClassTable[] = {
    {IDS_SHAPE_CLASS_FIRST, SHAPE_CLASS_SQUARE, 1000, 1001, IDS_SHAPE_PLAIN},
    {IDS_SHAPE_CLASS_FIRST + 1, SHAPE_CLASS_RECTANGLE, 2000, 2001, IDS_SHAPE_PLAIN},
    {IDS_SHAPE_CLASS_FIRST + 2, SHAPE_CLASS_PARALLELOGRAM, 3000, 3003, IDS_SHAPE_DIRECTION_FIRST},
    {IDS_SHAPE_CLASS_FIRST + 3, SHAPE_CLASS_TRAPEZOID, 4000, 4003, IDS_SHAPE_DIRECTION_FIRST},
    {IDS_SHAPE_CLASS_FIRST + 4, SHAPE_CLASS_TRIANGLE, 5000, 5011, IDS_SHAPE_TRIANGLE_FIRST},
    {IDS_SHAPE_CLASS_FIRST + 5, SHAPE_CLASS_OTHER, 6000, 6004, IDS_SHAPE_OTHER_FIRST},
    {IDS_SHAPE_CLASS_FIRST + 6, SHAPE_CLASS_CIRCLE, 7000, 7012, IDS_SHAPE_PLAIN,
     StyleItem{IDS_SHAPE_PIE_FIRST, 7001}},
    {IDS_SHAPE_CLASS_FIRST + 7, SHAPE_CLASS_ELLIPSE, 8000, 8012, IDS_SHAPE_PLAIN,
     StyleItem{IDS_SHAPE_PIE_FIRST, 8001}},
    {IDS_SHAPE_CLASS_FIRST + 8, SHAPE_CLASS_STAR, 9000, 9005, IDS_SHAPE_STAR_FIRST},
    {IDS_SHAPE_CLASS_FIRST + 9, SHAPE_CLASS_CROSS, 10000, 10002, IDS_SHAPE_CROSS_FIRST},
    {IDS_SHAPE_CLASS_FIRST + 10, SHAPE_CLASS_ARROW, 11000, 11014, IDS_SHAPE_DIRECTION_FIRST,
     StyleItem{IDS_SHAPE_MULTI_ARROW_FIRST, 11004}},
};

// Without a record for the image, BindControls cuts this list with SHAPE_BACK_TILED as the count,
// so the items must stay in the order of their style numbers.
inline constexpr auto ShapeBackgroundStyleItems = NumberedItems<5>(IDS_SHAPE_BACKGROUND_FIRST);
inline constexpr auto ShapeFillStyleItems = NumberedItems<8>(IDS_SHAPE_FILL_FIRST);
inline constexpr auto ShapeBorderStyleItems = NumberedItems<6>(IDS_SHAPE_BORDER_FIRST);
// One set serves two lists, the inner and the outer bevel.
inline constexpr auto ShapeBevelStyleItems = NumberedItems<3>(IDS_SHAPE_BEVEL_FIRST);

// Ties a combo box to the setting that it edits. Through the pointer to member, one row reaches
// the field both in the dialog's copy and in the host's record.
struct List {
    int Id;
    int ShapeDlgParams::*Field;
    // Only a view, so the items must outlive it, as the constant arrays above do.
    std::span<const StyleItem> Items;
};

// A combo box without a row here is not filled, selected or written back by the dialog's loops,
// and OnSelChangeList passes over its changes.
inline constexpr List kLists[] = {
    {IDC_SHAPE_BACK_STYLE, &ShapeDlgParams::BackgroundStyle, ShapeBackgroundStyleItems},
    {IDC_SHAPE_FILL_STYLE, &ShapeDlgParams::FillStyle, ShapeFillStyleItems},
    {IDC_SHAPE_BORDER_STYLE, &ShapeDlgParams::BorderStyle, ShapeBorderStyleItems},
    {IDC_SHAPE_INNER_STYLE, &ShapeDlgParams::InnerStyle, ShapeBevelStyleItems},
    {IDC_SHAPE_OUTER_STYLE, &ShapeDlgParams::OuterStyle, ShapeBevelStyleItems},
};

struct Number {
    int Id;
    int ShapeDlgParams::*Field;
    wnd::Range Range;
};

inline constexpr wnd::Range kWidths{0, 5000};
// A depth may be negative, unlike a width.
inline constexpr wnd::Range kShadowDepths{-5000, 5000};

inline constexpr Number kNumbers[] = {
    {IDC_SHAPE_BORDER_WIDTH, &ShapeDlgParams::BorderThickness, kWidths},
    {IDC_SHAPE_INNER_WIDTH, &ShapeDlgParams::InnerThickness, kWidths},
    {IDC_SHAPE_OUTER_WIDTH, &ShapeDlgParams::OuterThickness, kWidths},
    {IDC_SHAPE_SHADOW_X, &ShapeDlgParams::ShadowXDepth, kShadowDepths},
    {IDC_SHAPE_SHADOW_Y, &ShapeDlgParams::ShadowYDepth, kShadowDepths},
};

// A type of its own, since a pointer to a COLORREF member does not convert to a pointer to an int
// member.
struct Color {
    int Id;
    COLORREF ShapeDlgParams::*Field;
};

inline constexpr Color kColors[] = {
    {IDC_SHAPE_FORE_COLOR, &ShapeDlgParams::ForeColor},
    {IDC_SHAPE_BACK_COLOR, &ShapeDlgParams::BackColor},
    {IDC_SHAPE_BORDER_COLOR, &ShapeDlgParams::BorderColor},
    {IDC_SHAPE_INNER_HILITE, &ShapeDlgParams::InnerHiliteColor},
    {IDC_SHAPE_INNER_SHADOW, &ShapeDlgParams::InnerShadowColor},
    {IDC_SHAPE_OUTER_HILITE, &ShapeDlgParams::OuterHiliteColor},
    {IDC_SHAPE_OUTER_SHADOW, &ShapeDlgParams::OuterShadowColor},
    {IDC_SHAPE_SHADOW_COLOR, &ShapeDlgParams::ShadowColor},
};

} // namespace shape_controls
