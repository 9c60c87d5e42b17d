// The names of the paint effect styles, short enough for a narrow tree that shows their class above them.
#include "libraries/dialog_kit/dialog_kit.h"
#include "libraries/dialog_kit/text.h"

#include <span>

namespace {

// Gives each paint effect style its name from a single run of consecutive ids. The run is divided
// by class, and within a class the styles with listed names come first, followed by quadrant
// styles whose names are put together on demand. kFirstIds holds the class boundaries, computed at
// compile time from the sizes of the name tables. EffectStyleName uses them to find the class and
// the position in it, then reads the table or calls QuadrantName. The order inside every table is
// thus part of the numbering, and a change of length shifts all later classes.
constexpr std::string_view kNone[] = {"Show at once", "Draw nothing"};

// 43 names. The corners go down the left side and then down the right, unlike kSlides, where they
// go along the top and then along the bottom.
constexpr std::string_view kWipes[] = {
    "From left",
    "From right",
    "From top",
    "From bottom",
    "From top left",
    "From bottom left",
    "From top right",
    "From bottom right",
    "Alternate rows from left",
    "Alternate columns from top",
    "Alternate rows, left then right",
    "Alternate columns, top then bottom",
    "Interlaced from left",
    "Interlaced from right",
    "Interlaced from top",
    "Interlaced from bottom",
    "Interlaced from left and back",
    "Interlaced from right and back",
    "Interlaced from top and back",
    "Interlaced from bottom and back",
    "Rows from left and right",
    "Columns from top and bottom",
    "Interlaced columns in",
    "Interlaced columns out",
    "Interlaced rows in",
    "Interlaced rows out",
    "Interlaced columns in, then out",
    "Interlaced columns out, then in",
    "Interlaced rows in, then out",
    "Interlaced rows out, then in",
    "From top left and bottom right",
    "From bottom left and top right",
    "To top left and bottom right",
    "To bottom left and top right",
    "From bottom corners",
    "From top corners",
    "From right corners",
    "From left corners",
    "Left from top, right from bottom",
    "Top from left, bottom from right",
    "Cross outward",
    "Bands outward",
    "Bands inward",
};

constexpr std::string_view kRectangularWipes[] = {
    "Inward",
    "Outward",
    "Interlaced inward",
    "Interlaced outward",
    "Interlaced in, then out",
    "Interlaced out, then in",
};

// Styles come in pairs of opposite movement. In the first eight and in the blades that turn,
// clockwise stands at the even position.
constexpr std::string_view kRadialWipes[] = {
    "Clockwise from left",
    "Counterclockwise from left",
    "Clockwise from right",
    "Counterclockwise from right",
    "Clockwise from top",
    "Counterclockwise from top",
    "Clockwise from bottom",
    "Counterclockwise from bottom",
    "Left fan upward",
    "Left fan downward",
    "Right fan upward",
    "Right fan downward",
    "Top fan rightward",
    "Top fan leftward",
    "Bottom fan rightward",
    "Bottom fan leftward",
    "Level blades clockwise",
    "Level blades counterclockwise",
    "Upright blades clockwise",
    "Upright blades counterclockwise",
    "Left blades closing",
    "Left blades opening",
    "Right blades closing",
    "Right blades opening",
    "Top blades closing",
    "Top blades opening",
    "Bottom blades closing",
    "Bottom blades opening",
    "Four blades, level to upright",
    "Four blades, upright to level",
};

// Starts with right, left, bottom, top, the order of kOrigins. kWipes, kRolls and kRotations start
// with left, right, top, bottom instead, so the same position means the opposite side there.
constexpr std::string_view kPushes[] = {
    "From right",
    "From left",
    "From bottom",
    "From top",
    "Top from right, bottom from left",
    "Top from left, bottom from right",
    "Left from bottom, right from top",
    "Left from top, right from bottom",
};

constexpr std::string_view kSlides[] = {
    "From right",
    "From left",
    "From bottom",
    "From top",
    "From top left",
    "From top right",
    "From bottom left",
    "From bottom right",
    "Rows from left and right",
    "Columns from top and bottom",
    "Top from right, bottom from left",
    "Top from left, bottom from right",
    "Left from bottom, right from top",
    "Left from top, right from bottom",
};

constexpr std::string_view kRolls[] = {
    "From left",
    "From right",
    "From top",
    "From bottom",
    "Top from right, bottom from left",
    "Top from left, bottom from right",
    "Left from bottom, right from top",
    "Left from top, right from bottom",
};

constexpr std::string_view kRotations[] = {"From left", "From right", "From top", "From bottom"};

constexpr std::string_view kZooms[] = {"Shrink the old picture", "Grow the new picture"};

constexpr std::string_view kDrips[] = {"Downward", "Upward", "Rightward", "Leftward"};

constexpr std::string_view kBlinds[] = {
    "Horizontal",
    "Vertical",
    "Staggered from left",
    "Staggered from right",
    "Staggered from top",
    "Staggered from bottom",
    "Horizontal and vertical",
};

constexpr std::string_view kDissolves[] = {
    "Bars from right", "Bars from left",   "Bars from bottom", "Bars from top",     "Columns and rows",
    "Cells",           "Cells from right", "Cells from left",  "Cells from bottom", "Cells from top",
};

constexpr std::string_view kCheckerboards[] = {
    "Twice from top",    "Twice from bottom",    "Twice from left",    "Twice from right",
    "From top and back", "From bottom and back", "From left and back", "From right and back",
};

constexpr std::string_view kBlocks[] = {
    "Snake from top",
    "Snake from bottom",
    "Snake from left",
    "Snake from right",
    "Spiral in, clockwise",
    "Spiral out, clockwise",
    "Spiral in, counterclockwise",
    "Spiral out, counterclockwise",
};

// Serves two classes, Circle and Ellipse, so a changed name shows in both and an added one
// lengthens the run by two ids. The first ten alternate between close and open, but the last four
// put open first.
constexpr std::string_view kCirclesAndEllipses[] = {
    "Close to center",
    "Open from center",
    "Close to left",
    "Open from left",
    "Close to right",
    "Open from right",
    "Close to top",
    "Open from top",
    "Close to bottom",
    "Open from bottom",
    "Interlaced to center",
    "Interlaced from center",
    "Interlaced to center and back",
    "Interlaced from center and back",
    "Interlaced to left",
    "Interlaced from left",
    "Interlaced to left and back",
    "Interlaced from left and back",
    "Interlaced to right",
    "Interlaced from right",
    "Interlaced to right and back",
    "Interlaced from right and back",
    "Interlaced to top",
    "Interlaced from top",
    "Interlaced to top and back",
    "Interlaced from top and back",
    "Interlaced to bottom",
    "Interlaced from bottom",
    "Interlaced to bottom and back",
    "Interlaced from bottom and back",
    "Interlaced from both sides",
    "Interlaced from top and bottom",
    "Open from both sides",
    "Close to both sides",
    "Open from top and bottom",
    "Close to top and bottom",
};

// Where a quadrant's movement starts, by direction number: the four edges, then the four corners.
constexpr std::string_view kOrigins[] = {"R", "L", "B", "T", "BR", "TR", "BL", "TL"};

// A range of quadrant styles counts through four base-4 digits, one for each quadrant in reading order.
constexpr UINT kDirectionsPerRange = 4;
// Four quadrants with four directions each give 4 * 4 * 4 * 4 = 256 combinations.
constexpr UINT kQuadrantRange = 256;
constexpr UINT kFromEdges = kQuadrantRange;
// The second range repeats the count with the four corners. One style therefore never mixes edges
// and corners.
constexpr UINT kFromEdgesAndCorners = 2 * kQuadrantRange;

// The styles with a name of their own come first in a class, its quadrant styles after them.
struct EffectClass {
    std::span<const std::string_view> Names;
    // Either 0, kFromEdges or kFromEdgesAndCorners. QuadrantName has directions for two ranges, so
    // a larger count would run past the end of kOrigins.
    UINT QuadrantStyles = 0;
};

// The position is the class number, in the order of kEffectClasses in dialog_texts.cpp.
constexpr EffectClass kClasses[] = {
    {kNone},
    {kWipes, kFromEdgesAndCorners},
    {kRectangularWipes},
    {kRadialWipes},
    {kPushes, kFromEdges},
    {kSlides, kFromEdgesAndCorners},
    {kRolls, kFromEdges},
    {kRotations, kFromEdges},
    {kZooms},
    {kDrips},
    {kBlinds},
    {kDissolves},
    {kCheckerboards},
    {kBlocks},
    {kCirclesAndEllipses},
    {kCirclesAndEllipses},
};

// The first text number of each class, and the one after the last class.
constexpr auto kFirstIds = [] {
    // One entry more than there are classes, so that the last class has an upper boundary too.
    // With 2 names in the first class and 43 + 512 styles in the second, the offsets begin 0, 2,
    // 557.
    std::array<UINT, std::size(kClasses) + 1> ids{IDS_EFFECT_STYLE_FIRST};
    for (std::size_t i = 0; i < std::size(kClasses); ++i)
        ids[i + 1] = ids[i] + kClasses[i].Names.size() + kClasses[i].QuadrantStyles;
    return ids;
}();
// The styles fill 2018 ids without a gap, 226 from the tables and 1792 for quadrants, right up to
// the first transition text. Whoever adds a name must move IDS_TRANSITION_CAPTION by as much, or
// the build stops here.
static_assert(kFirstIds.back() == IDS_TRANSITION_CAPTION);

// Expects an index below 512. Index 27 has the base-4 digits 0, 1, 2, 3 and gives "Quarters from
// R, L, B, T"; index 283, which is 256 more, gives "Quarters from BR, TR, BL, TL".
kit::Text QuadrantName(UINT index)
{
    // The division has to come first: it drops the remainder, so the result is exactly 0 for the
    // edges or 4 for the corners.
    const UINT firstDirection = index / kQuadrantRange * kDirectionsPerRange;
    kit::Text name("Quarters from ");
    // The place values are 64, 16, 4 and 1, so the top left quadrant comes from the highest digit.
    // The remainder below also removes the range, as 256 / 64 is 4.
    for (UINT place = kQuadrantRange / kDirectionsPerRange; place > 0; place /= kDirectionsPerRange) {
        name.Append(kOrigins[firstDirection + index / place % kDirectionsPerRange]);
        if (place > 1) name.Append(", ");
    }
    return name;
}

} // namespace

kit::Text kit::EffectStyleName(UINT id)
{
    // Outside these bounds the search below would give a class number of -1 or one past the last
    // class.
    if (id < kFirstIds.front() || id >= kFirstIds.back()) return {};
    // The first boundary above the id belongs to the next class, hence the step back by one. An id
    // equal to a boundary counts as the start of the new class.
    const auto classIndex = std::ranges::upper_bound(kFirstIds, id) - kFirstIds.begin() - 1;
    const auto names = kClasses[classIndex].Names;
    const UINT index = id - kFirstIds[classIndex];
    // At offset 72 the class is Wipe and the index 70. That is past its 43 names, so quadrant
    // style 27 is meant. A class without quadrant styles never gets that far.
    return index < names.size() ? Text(names[index]) : QuadrantName(index - names.size());
}
