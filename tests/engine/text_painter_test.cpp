/*
 * Checks EfxDrawText for upright and turned text against pictures put together from TextOutA
 * calls. Stamp lays copies of the text on a canvas in painting order, and PictureOf gives the
 * painter's own result for the same font. Positions are worked out from the measured extent of the
 * text, so the tests hold whatever size the font turns out to have. Later tests add a foreground
 * picture, refused arguments and failing allocations.
 */
#include "engine/text_painter.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "tests/engine/painter_checks.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/canvas.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kFace = kBlack;
constexpr COLORREF kShade = kBlue;
constexpr COLORREF kHilite = kGreen;
constexpr SIZE kSize{130, 110};
// Its centre is that of the canvas, (65, 55), so the tests can centre text with 130 and 110 alone.
constexpr RECT kRect{10, 6, 120, 104};
constexpr UINT kCentred = EFX_TEXT_HCENTER | EFX_TEXT_VCENTER;

// Describes one call to the painter. The defaults give a plain upright "FL" at the top left, and
// the order of the fields counts, since one test fills them in by position.
struct Text {
    const char* String = "FL";
    int Angle = 0;
    UINT Flags = 0;
    POINT Depth{};
    RECT Rect = kRect;
    HDC Foreground = nullptr;
};

// The expected pictures are drawn by GDI with the same font, whichever the system has, and unsmoothed.
class TextPainter : public testing::Test {
protected:
    static gdi::Font MakeFont(int angle)
    {
        // Angles are in tenths of a degree, so 900 is a quarter turn counterclockwise. Without
        // smoothing each text pixel has exactly the colour asked for, and BoundsOf and Count
        // depend on that.
        const LOGFONTA font{.lfHeight = -20,
                            .lfEscapement = angle,
                            .lfOrientation = angle,
                            .lfOutPrecision = OUT_TT_ONLY_PRECIS,
                            .lfQuality = NONANTIALIASED_QUALITY,
                            .lfFaceName = "Tahoma"};
        return gdi::Font(CreateFontIndirectA(&font));
    }

    static int Draw(HDC dc, const Text& text, HFONT font)
    {
        return EfxDrawText(dc, text.String, &text.Rect, text.Angle, text.Flags, text.Depth.x, text.Depth.y,
                           kFace, kShade, kHilite, font, text.Foreground);
    }

    Canvas PictureOf(const Text& text) const
    {
        Canvas canvas(kSize);
        EXPECT_EQ(Draw(canvas.Dc(), text, font_.get()), RESULT_SUCCESS);
        return canvas;
    }

    SIZE ExtentOf(const char* text) const
    {
        const Canvas canvas({1, 1});
        const gdi::ScopedSelection selection(canvas.Dc(), font_.get());
        SIZE extent{};
        GetTextExtentPoint32A(canvas.Dc(), text, lstrlenA(text), &extent);
        return extent;
    }

    // Upright text is placed by its top left corner, turned text by the middle of its top edge.
    // The background is transparent, or each stamp would wipe out the copies beneath it.
    static void Stamp(const Canvas& canvas, const char* text, POINT at, COLORREF color, int angle = 0)
    {
        const gdi::Font font = MakeFont(angle);
        const gdi::ScopedSelection selection(canvas.Dc(), font.get());
        SetBkMode(canvas.Dc(), TRANSPARENT);
        SetTextColor(canvas.Dc(), color);
        SetTextAlign(canvas.Dc(), angle == 0 ? TA_LEFT : TA_CENTER);
        TextOutA(canvas.Dc(), at.x, at.y, text, lstrlenA(text));
    }

    const gdi::Font font_ = MakeFont(0);
};

// Every style is checked at the top left and at the bottom right, because the copies need room on
// different sides of the face. Margins holds that room: a depth of {-3, 4} in style 5 keeps the
// face 3 from the left and 4 from the bottom.
TEST_F(TextPainter, EachStyleLaysItsCopiesUnderTheFace)
{
    struct Copy {
        POINT Offset;
        COLORREF Color;
    };
    // Copies are listed in painting order, so later ones cover earlier ones. Style 6 walks from
    // the full depth back to the face: for {4, 2} the rows at x = 3, 2 and 1 are 1.5, 1 and 0.5,
    // with halves rounded up. With {4, 0} the room is still set aside but no copy is drawn.
    const struct {
        UINT Style;
        POINT Depth;
        RECT Margins;
        std::vector<Copy> Copies;
    } cases[] = {
        {0, {5, 5}, {}, {}},
        {1, {5, 5}, {0, 0, 1, 1}, {{{1, 1}, kHilite}}},
        {2, {}, {1, 1, 1, 1}, {{{-1, -1}, kShade}, {{1, 1}, kHilite}}},
        {3, {}, {1, 1, 0, 0}, {{{-1, -1}, kHilite}}},
        {4, {}, {1, 1, 1, 1}, {{{-1, -1}, kHilite}, {{1, 1}, kShade}}},
        {5, {-3, 4}, {3, 0, 0, 4}, {{{-3, 4}, kShade}}},
        {6, {4, 2}, {0, 0, 4, 2}, {{{4, 2}, kShade}, {{3, 2}, kShade}, {{2, 1}, kShade}, {{1, 1}, kShade}}},
        {6, {-1, -3}, {1, 3, 0, 0}, {{{-1, -3}, kShade}, {{-1, -2}, kShade}, {{-1, -1}, kShade}}},
        {6, {4, 0}, {0, 0, 4, 0}, {}},
        {7,
         {0, -1},
         {1, 2, 1, 1},
         {{{1, -2}, kShade},
          {{1, -1}, kShade},
          {{-1, 0}, kHilite},
          {{1, 0}, kHilite},
          {{0, -1}, kHilite},
          {{0, 1}, kHilite}}},
        {8, {}, {0, 0, 2, 2}, {{{2, 2}, kHilite}}},
        {9, {}, {2, 2, 2, 2}, {{{-2, -2}, kShade}, {{2, 2}, kHilite}}},
        {10, {}, {2, 2, 0, 0}, {{{-2, -2}, kHilite}}},
        {11, {}, {2, 2, 2, 2}, {{{-2, -2}, kHilite}, {{2, 2}, kShade}}},
    };
    const SIZE extent = ExtentOf("FL");
    for (const auto& [style, depth, margins, copies] : cases) {
        const std::pair<UINT, POINT> corners[] = {
            {0, {kRect.left + margins.left, kRect.top + margins.top}},
            {EFX_TEXT_RIGHT | EFX_TEXT_BOTTOM,
             {kRect.right - margins.right - extent.cx, kRect.bottom - margins.bottom - extent.cy}}};
        for (const auto& [alignment, face] : corners) {
            SCOPED_TRACE(testing::Message() << "style " << style << " at " << face);
            const Canvas expected(kSize);
            for (const Copy& copy : copies)
                Stamp(expected, "FL", face + copy.Offset, copy.Color);
            Stamp(expected, "FL", face, kFace);
            ExpectSamePicture(PictureOf({.Flags = style | alignment, .Depth = depth}), expected);
        }
    }
}

TEST_F(TextPainter, UprightTextIsWrappedAndCentredAsABlock)
{
    const SIZE word = ExtentOf("FE&LE");
    // The rectangle is 8 pixels wider than one word, so the second wraps and each line starts 4
    // pixels in, at 14. The ampersand has to appear as it is and not as an underline.
    const RECT rect{10, 6, 10 + word.cx + 8, 104};
    const int top = (110 - 2 * word.cy) / 2;
    const Canvas expected(kSize);
    Stamp(expected, "FE&LE", {14, top}, kFace);
    Stamp(expected, "FE&LE", {14, top + word.cy}, kFace);
    ExpectSamePicture(
        PictureOf({.String = "FE&LE FE&LE", .Flags = kCentred | EFX_TEXT_WORD_WRAP, .Rect = rect}), expected);
    // Without the wrap flag the same text stays on one line.
    EXPECT_LE(gdi::Height(BoundsOf(PictureOf({.String = "FE&LE FE&LE", .Rect = rect}), kFace)), word.cy);
}

// The block is as wide as "FEEL" and two lines high. The pair \r\n begins the second line, while
// the lone \n does not go further down: "T" and "O" are expected on the same spot.
TEST_F(TextPainter, RotatedLinesTurnAboutTheCentreOfTheirBlock)
{
    const auto [width, height] = ExtentOf("FEEL");
    const struct {
        UINT Flags;
        // The flags 0x0330 put the turned block at the top left corner. Upright text with 0x30 or
        // 0x300 is refused, as the test of bad arguments shows.
        POINT Corner;
    } cases[] = {{kCentred, {(130 - width) / 2, (110 - 2 * height) / 2}},
                 {0x0330, {10, 6}},
                 {EFX_TEXT_RIGHT | EFX_TEXT_BOTTOM, {120 - width, 104 - 2 * height}}};
    for (const auto& [flags, corner] : cases) {
        // The block's centre is `corner` plus half the width and one line height. A quarter turn
        // carries the first line's top edge from `height` above that centre to the left of it, and
        // the short sine makes it height - 1.
        SCOPED_TRACE(flags);
        // 22/7 makes the sine of a right angle a little less than 1 and its cosine a little less than 0.
        const POINT first = corner + POINT{width / 2 - (height - 1), height};
        const POINT second = first + POINT{height - 1 + width % 2, -1};
        const Canvas expected(kSize);
        // Turned text is cut off at the rectangle, so the stamps have to be as well.
        IntersectClipRect(expected.Dc(), kRect.left, kRect.top, kRect.right, kRect.bottom);
        Stamp(expected, "FEEL", first, kFace, 900);
        Stamp(expected, "T", second, kFace, 900);
        Stamp(expected, "O", second, kFace, 900);
        ExpectSamePicture(PictureOf({.String = "FEEL\r\nT\nO", .Angle = 900, .Flags = flags}), expected);
    }
}

// The depth is measured on the page and does not turn with the text: at 45 degrees the shade is
// still exactly 30 to the right and 20 up. In the second picture the shade of a long line has to
// stop at 84, a depth of 20 above the rectangle's bottom.
TEST_F(TextPainter, RotatedCopiesAreMovedOnThePageAndClippedToTheFace)
{
    const Canvas small = PictureOf({.String = "T", .Angle = 450, .Flags = kCentred | 5, .Depth = {30, -20}});
    EXPECT_EQ(BoundsOf(small, kShade), gdi::Moved(BoundsOf(small, kFace), {30, -20}));
    const Canvas large =
        PictureOf({.String = "HHHHHHHHHHHHHHHHHH", .Angle = 900, .Flags = kCentred | 5, .Depth = {0, 20}});
    EXPECT_LE(BoundsOf(large, kShade).bottom, kRect.bottom - 20);
    EXPECT_GT(large.Count(kShade), 0);
}

TEST_F(TextPainter, FaceShowsTheForegroundFromTheCornerOfTheRectangle)
{
    Canvas foreground(kSize);
    // Each pixel carries its coordinates, and the blue of 99 keeps it apart from the face, shade
    // and highlight colours.
    foreground.Paint([](int x, int y) { return RGB(x, y, 99); });
    for (const int angle : {0, 300}) {
        Text text{.Angle = angle, .Flags = kCentred | 11};
        const Canvas colored = PictureOf(text);
        ASSERT_GT(colored.Count(kFace), 0);
        Canvas expected(kSize);
        expected.Paint([&](int x, int y) {
            // The foreground's pixel (0, 0) belongs at the corner of kRect, so the face at (30,
            // 26) shows foreground pixel (20, 20). Copies under the face keep their colours.
            return colored.Pixel(x, y) == kFace ? RGB(x - kRect.left, y - kRect.top, 99)
                                                : colored.Pixel(x, y);
        });
        text.Foreground = foreground.Dc();
        ExpectSamePicture(PictureOf(text), expected);

        const Canvas withOwnFont(kSize);
        // With a null font the painter must use the one already selected, and the picture has to
        // come out the same.
        const gdi::ScopedSelection selection(withOwnFont.Dc(), font_.get());
        Draw(withOwnFont.Dc(), text, nullptr);
        ExpectSamePicture(withOwnFont, expected);
    }
}

TEST_F(TextPainter, BadArgumentsAndShadowsWithoutRoomDrawNothing)
{
    const Canvas canvas(kSize);
    // Style 12 is one past the last, tried upright and turned. The other flags ask for an
    // alignment that upright text does not accept.
    const Text refused[] = {
        {.String = nullptr}, {.Flags = 12}, {.Angle = 1, .Flags = 12}, {.Flags = 0x30}, {.Flags = 0x300}};
    for (const Text& text : refused)
        EXPECT_EQ(Draw(canvas.Dc(), text, nullptr), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(Draw(nullptr, {}, nullptr), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(EfxDrawTextUpright(canvas.Dc(), "A", nullptr, 0, 0, 0, 0, 0, 0, nullptr, nullptr),
              RESULT_INVALID_PARAMETER);
    for (const int angle : {0, 900})
        for (const POINT depth : {POINT{2, 110}, {-115, 2}, {INT_MIN, INT_MAX}})
            EXPECT_EQ(Draw(canvas.Dc(), {.Angle = angle, .Flags = 7, .Depth = depth}, nullptr),
                      RESULT_SUCCESS);
    ExpectSamePicture(canvas, Canvas(kSize));
}

TEST_F(TextPainter, RespectsTheContextAndSurvivesFailures)
{
    const Canvas foreground(kSize, kRed);
    // The foreground is a single colour, so the picture does not depend on which of its pixels are
    // read.
    for (const HDC face : {HDC{}, foreground.Dc()}) {
        for (const int angle : {0, 200}) {
            SCOPED_TRACE(testing::Message() << angle << (face ? " with a foreground" : ""));
            const Text text{"Left to right", angle, kCentred | 7, {2, 3}, kRect, face};
            const Painting paint = [&](HDC dc) { return Draw(dc, text, font_.get()); };
            ExpectRespectForTheContext(kSize, paint);
            // Part of the picture may remain after a failure here, so only the result, the context
            // and the number of objects are compared then.
            if (face && angle == 0) ExpectSoundFailures(kSize, OnFailure::PartlyPainted, paint);
        }
    }
}

TEST_F(TextPainter, TextIsDrawnUnturnedWhenTheTurnedFontCannotBeMade)
{
    const Canvas canvas(kSize);
    const gdi::ScopedSelection selection(canvas.Dc(), font_.get());
    // The first allocation is the turned font. When it fails, the font selected in the context has
    // to do, and the call still reports success.
    EXPECT_EQ(AllocationFailure::During(0, [&] { return Draw(canvas.Dc(), {.Angle = 900}, nullptr); }),
              RESULT_SUCCESS);
    // Sizes are compared and not positions, so the check rests on the text being upright and not
    // on where it lands.
    EXPECT_EQ(gdi::SizeOf(BoundsOf(canvas, kFace)), gdi::SizeOf(BoundsOf(PictureOf({}), kFace)));
}

} // namespace
