// The captions, labels and list items of the dialogs. Some labels only just fit their controls, and no two of
// one dialog share a mnemonic.
#include "libraries/dialog_kit/dialog_kit.h"
#include "libraries/dialog_kit/text.h"

#include <span>

namespace {

// Turns a text id into the caption, label or list item that belongs to it. Single texts stand in
// one table with an id on each row, while a run of list items stores only its first id and numbers
// the rest by position. DialogText searches the single texts first and the runs second, both by
// bisection, so both tables must stay in ascending id order, which the compiler checks. An id that
// neither table covers gives a default Text. The tables are constants, so a lookup depends on
// nothing but its id.
struct Label {
    UINT Id;
    // Refers to a literal, which lives as long as the program, so the table owns no memory. An
    // ampersand makes the letter after it the mnemonic: "Pre&view" answers to Alt+V.
    std::string_view Text;
};

// Rows follow the numeric order of the ids, whatever the layout of a dialog. The shape labels
// already use 20 letters as mnemonics and Help takes H, so a further shape label can only choose
// from J, M, P, Q and Z.
constexpr Label kLabels[] = {
    {IDS_OK, "OK"},
    {IDS_CANCEL, "Cancel"},
    {IDS_HELP, "&Help"},
    {IDS_VIEWER_NO_IMAGE, "No image"},

    {IDS_MODEL_HSB_HUE, "HSB - Hue Based ( Default )"},
    {IDS_MODEL_HSB_WHEEL, "HSB - Wheel Based"},
    {IDS_MODEL_HSB_BRIGHTNESS, "HSB - Brightness Based"},
    {IDS_MODEL_RGB, "RGB - 3D Additive"},
    {IDS_MODEL_CMY, "CMY - 3D Subtractive"},
    {IDS_MODEL_CMYK, "CMYK - 3D Subtractive"},
    {IDS_MODEL_LAB, "Lab - Device Independent"},
    {IDS_PICKER_CAPTION, "Color Picker"},
    {IDS_PICKER_NAME, "&Name:"},
    {IDS_DISPLAY_RGB, "RGB"},
    {IDS_DISPLAY_HSB, "HSB"},
    {IDS_DISPLAY_HLS, "HLS"},
    {IDS_DISPLAY_CMY, "CMY"},
    {IDS_DISPLAY_CMYK, "CMYK"},
    {IDS_DISPLAY_LAB, "Lab"},

    {IDS_SHAPE_CAPTION, "Shape Options"},
    {IDS_SHAPE_STYLE, "&Shape style:"},
    {IDS_SHAPE_PREVIEW, "Pre&view"},
    {IDS_SHAPE_BACK_STYLE, "Back&ground:"},
    {IDS_SHAPE_FILL_STYLE, "Fi&ll style:"},
    {IDS_SHAPE_FORE_COLOR, "&Fore color:"},
    {IDS_SHAPE_BACK_COLOR, "Bac&k color:"},
    {IDS_SHAPE_BORDER_STYLE, "&Border style:"},
    {IDS_SHAPE_BORDER_COLOR, "Bo&rder color:"},
    {IDS_SHAPE_BORDER_WIDTH, "Border &width:"},
    {IDS_SHAPE_INNER_STYLE, "&Inner style:"},
    {IDS_SHAPE_INNER_HILITE, "I&nner light:"},
    {IDS_SHAPE_INNER_SHADOW, "Inner sh&adow:"},
    {IDS_SHAPE_INNER_WIDTH, "Inn&er width:"},
    {IDS_SHAPE_OUTER_STYLE, "&Outer style:"},
    {IDS_SHAPE_OUTER_HILITE, "O&uter light:"},
    {IDS_SHAPE_OUTER_SHADOW, "Ou&ter shadow:"},
    {IDS_SHAPE_OUTER_WIDTH, "Outer wi&dth:"},
    {IDS_SHAPE_SHADOW, "Shadow"},
    {IDS_SHAPE_SHADOW_COLOR, "&Color:"},
    {IDS_SHAPE_SHADOW_X, "&X:"},
    {IDS_SHAPE_SHADOW_Y, "&Y:"},
    {IDS_SHAPE_PLAIN, "Plain"},
    {IDS_SHAPE_ROUNDED, "Rounded"},

    {IDS_TEXT_CAPTION, "Text Options"},
    {IDS_TEXT_PREVIEW, "Pre&view"},
    {IDS_TEXT_SAMPLE, "Sample &text:"},
    {IDS_TEXT_STYLE, "&Style:"},
    {IDS_TEXT_COLOR, "Text &color:"},
    {IDS_TEXT_BORDER_COLOR, "&Border color:"},
    {IDS_TEXT_ALIGNMENT, "&Alignment:"},
    {IDS_TEXT_ANGLE, "A&ngle:"},
    {IDS_TEXT_WORD_WRAP, "&Word wrap"},
    {IDS_TEXT_FONT, "&Font..."},
    {IDS_TEXT_FOREGROUND_IMAGE, "Use foreground &image"},
    {IDS_TEXT_SHADOW, "Shadow"},
    {IDS_TEXT_SHADOW_COLOR, "C&olor:"},
    {IDS_TEXT_SHADOW_X, "&X:"},
    {IDS_TEXT_SHADOW_Y, "&Y:"},

    {IDS_EFFECT_CAPTION, "Paint Effect Options"},
    {IDS_EFFECT_STYLE, "&Effect style:"},
    {IDS_EFFECT_PREVIEW, "Pre&view"},
    {IDS_EFFECT_DELAY, "&Delay:"},
    {IDS_EFFECT_GRAIN, "&Grain:"},
    {IDS_EFFECT_PASSES, "P&asses:"},
    {IDS_EFFECT_WAND, "&Wand:"},
    {IDS_EFFECT_TRANSPARENT, "&Transparent"},

    {IDS_TRANSITION_CAPTION, "Transition Options"},
    {IDS_TRANSITION_PREVIEW, "Pre&view"},
    {IDS_TRANSITION_FILL_STYLE, "Transition fill &style:"},
    {IDS_TRANSITION_GRADIENT, "G&radient..."},
    {IDS_TRANSITION_FORE_COLOR, "&Fore color:"},
    {IDS_TRANSITION_BACK_COLOR, "&Back color:"},
    {IDS_TRANSITION_DELAY, "&Delay:"},
    {IDS_TRANSITION_GRAIN, "&Grain:"},
    {IDS_TRANSITION_EFFECT, "&Effect..."},
    {IDS_TRANSITION_TRANSPARENT, "&Transparent"},
    {IDS_TRANSITION_PASSES, "P&asses:"},
    {IDS_TRANSITION_WAND, "&Wand:"},

    {IDS_GRADIENT_CAPTION, "Gradient Options"},
    {IDS_GRADIENT_PREVIEW, "Pre&view"},
    {IDS_GRADIENT_STYLE, "&Gradient style:"},
    {IDS_GRADIENT_START_COLOR, "&Start color:"},
    {IDS_GRADIENT_END_COLOR, "&End color:"},
    {IDS_GRADIENT_STEPS, "S&teps:"},

    {IDS_OPEN_BACKGROUND_IMAGE, "Open Background Image"},
    {IDS_OPEN_FOREGROUND_IMAGE, "Open Foreground Image"},
};
// Bisection needs this order; without the check, a misplaced row could quietly lose its text.
// Equal ids pass, and the first of them would win.
static_assert(std::ranges::is_sorted(kLabels, {}, &Label::Id));

// Here and in the tables below, the position of a text is its offset from the first id that kLists
// gives the table, so IDS_SHAPE_DIRECTION_FIRST + 2 is "Up". A text inserted in the middle moves
// all later ones to other ids.
constexpr std::string_view kDirections[] = {"Left", "Right", "Up", "Down"};

// The right angles, at positions 8 to 11, go down the left side and then down the right one. The
// quarters in kPies follow the same order.
constexpr std::string_view kTriangles[] = {
    "Equilateral, left",      "Equilateral, right",
    "Equilateral, up",        "Equilateral, down",
    "Isosceles, left",        "Isosceles, right",
    "Isosceles, up",          "Isosceles, down",
    "Right angle, top left",  "Right angle, bottom left",
    "Right angle, top right", "Right angle, bottom right",
};

constexpr std::string_view kOtherShapes[] = {"Octagon", "Diamond", "Pentagon", "Hexagon", "Line"};

constexpr std::string_view kPies[] = {
    "Top left quarter", "Bottom left quarter", "Top right quarter", "Bottom right quarter",
    "Left half",        "Right half",          "Top half",          "Bottom half",
    "All but top left", "All but bottom left", "All but top right", "All but bottom right",
};

// The position is not the number of points: "8 points" is at position 2.
constexpr std::string_view kStars[] = {
    "4 points", "5 points", "8 points", "16 points", "24 points", "32 points",
};

constexpr std::string_view kCrosses[] = {"Thin", "Medium", "Thick"};

constexpr std::string_view kMultiArrows[] = {
    "Left and right",       "Up and down",       "Left and up",        "Left and down",
    "Right and up",         "Right and down",    "Left, right and up", "Up, down and right",
    "Left, right and down", "Up, down and left", "All four ways",
};

constexpr std::string_view kShapeClasses[] = {
    "Square", "Rectangle", "Parallelogram", "Trapezoid", "Triangle", "Other",
    "Circle", "Ellipse",   "Star",          "Cross",     "Arrow",
};

constexpr std::string_view kBackgrounds[] = {
    "Transparent", "Opaque", "Translucent", "Tiled image", "Translucent image",
};

constexpr std::string_view kShapeFills[] = {
    "Solid", "Hollow",        "Horizontal lines", "Vertical lines", "Falling diagonals", "Rising diagonals",
    "Grid",  "Diagonal grid",
};

constexpr std::string_view kBorders[] = {"None", "Solid", "Dash", "Dot", "Dash dot", "Dash dot dot"};

constexpr std::string_view kBevels[] = {"None", "Inset", "Raised"};

constexpr std::string_view kTextStyles[] = {
    "Plain",        "Inset",          "Extra inset",    "Inset, shaded",        "Extra inset, shaded",
    "Raised",       "Extra raised",   "Raised, shaded", "Extra raised, shaded", "Drop shadow",
    "Block shadow", "Outlined block",
};

constexpr std::string_view kHorizontalAlignments[] = {"Left", "Center", "Right"};

constexpr std::string_view kVerticalAlignments[] = {"Top", "Center", "Bottom"};

// Matches kClasses in effect_names.cpp entry by entry, 16 in both. Nothing compares the two, so a
// class that is added or moved here has to change there too.
constexpr std::string_view kEffectClasses[] = {
    "None", "Wipe", "Rectangular wipe", "Radial wipe", "Push",         "Slide",  "Roll",   "Rotate",
    "Zoom", "Drip", "Blinds",           "Dissolve",    "Checkerboard", "Blocks", "Circle", "Ellipse",
};

// Not interchangeable with kShapeFills, though both have 8 entries. There is no "Hollow" here, and
// the rising diagonals come before the falling ones: position 3 is "Rising diagonals" here and
// "Vertical lines" there.
constexpr std::string_view kTransitionFills[] = {
    "Solid", "Horizontal lines", "Vertical lines", "Rising diagonals", "Falling diagonals",
    "Grid",  "Diagonal grid",    "Gradient",
};

// The groups in kGradientStyles follow this order, with 16, 8, 2, 2 and 8 styles. The first
// conical style is therefore at position 28.
constexpr std::string_view kGradientClasses[] = {
    "Linear", "Angular", "Rectangular", "Elliptical", "Conical",
};

// Each name follows the way from the start colour to the end colour.
constexpr std::string_view kGradientStyles[] = {
    // Linear
    "Left to right", "Right to left", "Top to bottom", "Bottom to top", "Top left to bottom right",
    "Bottom left to top right", "Top right to bottom left", "Bottom right to top left", "Sides to center",
    "Center to sides", "Top and bottom to center", "Center to top and bottom", "Corners to rising diagonal",
    "Rising diagonal to corners", "Corners to falling diagonal", "Falling diagonal to corners",
    // Angular
    "From bottom right", "From top right", "From bottom left", "From top left", "To bottom right",
    "To top right", "To bottom left", "To top left",
    // Rectangular
    "Inward", "Outward",
    // Elliptical
    "Inward", "Outward",
    // Conical
    "From left", "From right", "From top", "From bottom", "From top left", "From bottom left",
    "From top right", "From bottom right"};

// A run of consecutive ids, one for each item. The items stay in their own table, and the span
// only refers to it.
struct List {
    UINT FirstId;
    std::span<const std::string_view> Items;

    // Inclusive: a first id of 100 with 4 items gives 103. An empty list would end one below its
    // first id, so a list needs at least one item.
    constexpr UINT LastId() const { return FirstId + Items.size() - 1; }
};

constexpr List kLists[] = {
    {IDS_SHAPE_DIRECTION_FIRST, kDirections},
    {IDS_SHAPE_TRIANGLE_FIRST, kTriangles},
    {IDS_SHAPE_OTHER_FIRST, kOtherShapes},
    {IDS_SHAPE_PIE_FIRST, kPies},
    {IDS_SHAPE_STAR_FIRST, kStars},
    {IDS_SHAPE_CROSS_FIRST, kCrosses},
    {IDS_SHAPE_MULTI_ARROW_FIRST, kMultiArrows},
    {IDS_SHAPE_CLASS_FIRST, kShapeClasses},
    {IDS_SHAPE_BACKGROUND_FIRST, kBackgrounds},
    {IDS_SHAPE_FILL_FIRST, kShapeFills},
    {IDS_SHAPE_BORDER_FIRST, kBorders},
    {IDS_SHAPE_BEVEL_FIRST, kBevels},
    {IDS_TEXT_STYLE_FIRST, kTextStyles},
    {IDS_TEXT_HORIZONTAL_FIRST, kHorizontalAlignments},
    {IDS_TEXT_VERTICAL_FIRST, kVerticalAlignments},
    {IDS_EFFECT_CLASS_FIRST, kEffectClasses},
    {IDS_TRANSITION_FILL_FIRST, kTransitionFills},
    {IDS_GRADIENT_CLASS_FIRST, kGradientClasses},
    {IDS_GRADIENT_STYLE_FIRST, kGradientStyles},
};
// The search goes by last ids, which ascend together with the first ids as long as no run reaches
// into the next. This check looks at first ids alone. A list that grows beyond the following
// FirstId would hide the first items of that next list, so leave room in the id numbers.
static_assert(std::ranges::is_sorted(kLists, {}, &List::FirstId));

} // namespace

// If kDirections began at 100, id 102 would match no label, find the run from 100 to 103 and
// return its item 2, "Up".
kit::Text kit::DialogText(UINT id)
{
    const auto* label = std::ranges::lower_bound(kLabels, id, {}, &Label::Id);
    // The search stops at the first row whose id is not below the wanted one. That may be the row
    // of a higher id, or the end of the table, so both have to be ruled out.
    if (label != std::end(kLabels) && label->Id == id) return Text(label->Text);

    // Finds the first run that ends at or after the id. No other run can hold it, because earlier
    // ones end before it and later ones start beyond this one.
    const auto* list = std::ranges::lower_bound(kLists, id, {}, &List::LastId);
    // An id in a gap between two runs arrives at the run after the gap, whose FirstId is above it.
    // Without that test the unsigned subtraction would wrap around and index far outside the
    // items.
    if (list != std::end(kLists) && list->FirstId <= id) return Text(list->Items[id - list->FirstId]);
    return {};
}
