/*
 * Fetches the kit's texts by number and checks which numbers exist, what selected texts say and
 * whether they suit the dialogs. Fetch does this in two steps, asking for the length and then for
 * the text, and returns an empty string for an unknown number. EffectName builds on it by turning
 * an effect style into a text number with the table of class sizes. Further tests look for
 * clashing mnemonics, measure labels in the dialog font and check the names of colors.
 */
#include "libraries/dialog_kit/dialog_kit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>

namespace {

// Both ends belong to the range, so {11, 11} is a single number.
struct Numbers {
    UINT First;
    UINT Last;
};

// Empty for an unknown number. Also checks that the text fills exactly the length announced.
std::string Fetch(UINT id)
{
    int length = 0;
    if (DkGetStringLength(id, &length) != RESULT_SUCCESS) return {};
    // One extra byte is for the terminator and one is a guard. For a text of 5 characters the
    // buffer has 7 bytes: the zero must be at index 5 and the '#' at index 6 must survive.
    std::string buffer(length + 2, '#');
    EXPECT_EQ(DkGetString(id, buffer.data()), RESULT_SUCCESS) << id;
    EXPECT_EQ(buffer.find('\0'), static_cast<std::size_t>(length)) << id;
    EXPECT_EQ(buffer.back(), '#') << id;
    return buffer.substr(0, length);
}

// Names per effect class, in the order of their numbers. Both EffectName and the test of whole
// classes add these up, so a wrong size shifts every class after it.
constexpr UINT kEffectClassSizes[] = {2, 555, 6, 30, 264, 526, 264, 260, 2, 4, 7, 10, 8, 8, 36, 36};

// A style is its class times 1000 plus a place counted from 0. Style 5035 is place 35 of class 5,
// so the sizes of four classes, 2 + 555 + 6 + 30 = 593, are skipped and the number is 628 past the
// first.
std::string EffectName(UINT style)
{
    UINT id = IDS_EFFECT_STYLE_FIRST + style % 1000;
    // Adding 1 on the left, instead of subtracting it on the right, keeps the unsigned comparison
    // from wrapping for a class of 0.
    for (UINT earlier = 0; earlier + 1 < style / 1000; ++earlier)
        id += kEffectClassSizes[earlier];
    return Fetch(id);
}

TEST(KitTexts, AreThoseThatTheDialogsFetchAndNoOthers)
{
    // The gaps matter as much as the ranges: 1442, 1586 and 3650, for example, must have no text.
    constexpr Numbers kFetched[] = {{0, 2},       {11, 11},     {15, 21},     {24, 31},    {1441, 1441},
                                    {1443, 1585}, {1587, 3649}, {3651, 3695}, {4426, 4427}};
    std::set<UINT> fetched;
    for (const Numbers& numbers : kFetched)
        for (UINT id = numbers.First; id <= numbers.Last; ++id)
            fetched.insert(id);
    for (UINT id = 0; id < 5000; ++id)
        EXPECT_EQ(Fetch(id).empty(), !fetched.contains(id)) << id;
}

TEST(KitTexts, RefuseUnknownNumbersAndNullPointers)
{
    char buffer[] = "kept";
    EXPECT_EQ(DkGetString(UINT_MAX, buffer), RESULT_INVALID_PARAMETER);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(DkGetString(IDS_OK, nullptr), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(DkGetStringLength(IDS_OK, nullptr), RESULT_INVALID_PARAMETER);
}

TEST(KitTexts, ListsEndWhereTheDialogsExpect)
{
    // Numbers run on without names of their own, so an entry dropped from or added to a list shows
    // up as a wrong text at its end.
    const std::pair<UINT, const char*> kLastItems[] = {{1463, "&Y:"},
                                                       {1469, "Down"},
                                                       {1481, "Right angle, bottom right"},
                                                       {1486, "Line"},
                                                       {1498, "All but bottom right"},
                                                       {1504, "32 points"},
                                                       {1507, "Thick"},
                                                       {1518, "All four ways"},
                                                       {1529, "Arrow"},
                                                       {1534, "Translucent image"},
                                                       {1542, "Diagonal grid"},
                                                       {1548, "Dash dot dot"},
                                                       {1551, "Raised"},
                                                       {1566, "&Y:"},
                                                       {1578, "Outlined block"},
                                                       {1581, "Right"},
                                                       {1584, "Bottom"},
                                                       {1593, "&Transparent"},
                                                       {1609, "Ellipse"},
                                                       {3639, "&Wand:"},
                                                       {3647, "Gradient"},
                                                       {3654, "S&teps:"},
                                                       {3659, "Conical"},
                                                       {3675, "Falling diagonal to corners"},
                                                       {3683, "To top left"},
                                                       {3695, "From bottom right"}};
    for (const auto& [id, text] : kLastItems)
        EXPECT_EQ(Fetch(id), text) << id;
}

TEST(KitTexts, EffectNamesAreShortAndDifferWithinTheirClass)
{
    UINT id = IDS_EFFECT_STYLE_FIRST;
    for (const UINT size : kEffectClassSizes) {
        std::set<std::string> names;
        // The number is not reset between classes; each class starts where the one before it
        // ended.
        for (const UINT end = id + size; id < end; ++id) {
            const std::string name = Fetch(id);
            // Inserting a name that is already in the set gives false, which reveals a duplicate.
            // The set is new for each class, so classes may share names.
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_LE(name.size(), 34U) << name;
        }
    }
}

TEST(KitTexts, EffectNamesFollowEachFamilysDirections)
{
    // The four letters of a quarters name act as digits in base four, the first one weighing most,
    // with R 0, L 1, B 2 and T 3. Style 2121 is 78 past 2043, and 78 = 1 * 64 + 0 * 16 + 3 * 4 +
    // 2, hence L, R, T, B. The corners count the same way as BR 0, TR 1, BL 2 and TL 3.
    const std::pair<UINT, const char*> kNames[] = {{2000, "From left"},
                                                   {5000, "From right"},
                                                   {6000, "From right"},
                                                   {7000, "From left"},
                                                   {8000, "From left"},
                                                   {2005, "From bottom left"},
                                                   {6005, "From top right"},
                                                   {2042, "Bands inward"},
                                                   {2043, "Quarters from R, R, R, R"},
                                                   {2121, "Quarters from L, R, T, B"},
                                                   {2298, "Quarters from T, T, T, T"},
                                                   {2299, "Quarters from BR, BR, BR, BR"},
                                                   {2554, "Quarters from TL, TL, TL, TL"},
                                                   {5035, "Quarters from R, L, B, T"},
                                                   {6297, "Quarters from BR, TR, BL, TL"},
                                                   {7009, "Quarters from R, R, R, L"},
                                                   {8068, "Quarters from L, R, R, R"},
                                                   {4010, "Right fan upward"},
                                                   {15021, "Interlaced from right and back"},
                                                   {16035, "Close to top and bottom"}};
    for (const auto& [style, name] : kNames)
        EXPECT_EQ(EffectName(style), name) << style;
}

TEST(KitTexts, MnemonicsDifferWithinADialog)
{
    constexpr Numbers kDialogs[] = {{1441, 1463}, {1552, 1566}, {1585, 1593}, {3628, 3639}, {3648, 3654}};
    for (const Numbers& dialog : kDialogs) {
        // H counts as used from the start, so no label in these dialogs may claim it.
        std::set<int> taken = {'H'};
        for (UINT id = dialog.First; id <= dialog.Last; ++id) {
            const std::string text = Fetch(id);
            const auto mark = text.find('&');
            if (mark == std::string::npos) continue;
            // Mnemonics ignore case, so both cases are folded together before the comparison.
            EXPECT_TRUE(taken.insert(std::toupper(text[mark + 1])).second) << text;
        }
    }
}

TEST(KitTexts, NarrowLabelsFitTheirControls)
{
    // Widths are in horizontal dialog units and are turned into pixels below.
    const std::pair<UINT, int> kDialogUnits[] = {{IDS_SHAPE_FORE_COLOR, 35},   {IDS_SHAPE_BACK_COLOR, 44},
                                                 {IDS_SHAPE_INNER_HILITE, 37}, {IDS_SHAPE_INNER_SHADOW, 46},
                                                 {IDS_SHAPE_OUTER_STYLE, 37},  {IDS_SHAPE_OUTER_HILITE, 41},
                                                 {IDS_SHAPE_OUTER_SHADOW, 48}, {IDS_SHAPE_SHADOW_COLOR, 20},
                                                 {IDS_SHAPE_SHADOW_X, 9},      {IDS_SHAPE_SHADOW_Y, 8}};
    // Eight points at 96 dots per inch, where four dialog units are six pixels.
    const LOGFONTA description{.lfHeight = -11, .lfFaceName = "MS Sans Serif"};
    const gdi::Font font(CreateFontIndirectA(&description));
    const gdi::OwnedDc dc(CreateCompatibleDC(nullptr));
    // Locals are destroyed in reverse order, so the selection ends before the device context and
    // the font go away.
    const gdi::ScopedSelection selection(dc.get(), font.get());
    for (const auto& [id, units] : kDialogUnits) {
        RECT extent{};
        // DT_CALCRECT only measures and writes the size to the rectangle. Prefix handling stays
        // on, so an ampersand marking a mnemonic adds no width.
        DrawTextA(dc.get(), Fetch(id).c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        // A missing text or a failed measurement would leave zero, which would pass the upper
        // limit unnoticed.
        EXPECT_GT(extent.right, 0);
        // Integer division rounds down, so 35 units allow 52 pixels, not 52.5.
        EXPECT_LE(extent.right, units * 6 / 4) << Fetch(id);
    }
}

TEST(KitColorNames, BelongToExactColorsOnly)
{
    // Red one level off and the invalid color must both have no name, a length of 0 and a refusal.
    const std::pair<COLORREF, std::string> kNames[] = {
        {RGB(255, 0, 0), "Red"}, {RGB(0, 128, 0), "Green"},
        {RGB(0, 0, 0), "Black"}, {RGB(100, 149, 237), "Cornflower Blue"},
        {RGB(254, 0, 0), ""},    {CLR_INVALID, ""}};
    for (const auto& [color, name] : kNames) {
        // The buffer starts empty, so the last comparison also shows that a refused call wrote
        // nothing.
        char buffer[32] = "";
        EXPECT_EQ(DkGetColorNameLength(color), std::ssize(name));
        EXPECT_EQ(DkGetColorName(color, buffer), name.empty() ? RESULT_INVALID_PARAMETER : RESULT_SUCCESS);
        EXPECT_EQ(buffer, name);
    }
}

} // namespace
